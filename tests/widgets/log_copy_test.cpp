// Copying the battle log gives one entry a line; the log itself stays one paragraph.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QTimer>

#include "support.h"

namespace {

using widget_tests::GameWindow;

// A one-player battle: each of player 1's moves puts two entries in front of the
// log in one refresh (his and the computer's). Returns the entries, newest first.
std::vector<std::string> playMoves(GameWindow& g, int moves) {
    g.random.fallback(11);
    g.click(g.w.MulGame);
    g.click(g.w.gold500);
    g.click(g.w.Savenames);
    g.click(g.w.Saveclases);
    for (int i = 0; i < 20; ++i) g.click(g.w.SilaProkachka1);
    g.click(g.w.KonecProkachka);
    g.click(g.w.KonecShop1);
    std::vector<std::string> entries;
    const ui::Button* strikes[] = {&g.w.Golova, &g.w.Grud, &g.w.Zivot, &g.w.Ruki, &g.w.Nogi};
    for (int i = 0; i < moves && g.w.Memo1.visible(); ++i) {
        const std::string before = g.w.Memo1.text();
        const std::size_t count = g.w.Memo1.entryTails().size();
        g.click(*strikes[i % 5]);
        const std::string after = g.w.Memo1.text();
        EXPECT_EQ(after.substr(after.size() - before.size()), before) << "the log grows at its front";
        // The new entries, split where the log says each began.
        const auto& tails = g.w.Memo1.entryTails();
        std::vector<std::string> added;
        for (std::size_t k = count; k < tails.size(); ++k) {
            const std::size_t end = after.size() - (k == count ? before.size() : tails[k - 1]);
            added.push_back(after.substr(after.size() - tails[k], end - (after.size() - tails[k])));
        }
        entries.insert(entries.begin(), added.rbegin(), added.rend());
    }
    return entries;
}

// The entries as a copy gives them: one a line, without the blank that parts them.
QString asLines(const std::vector<std::string>& entries) {
    QStringList lines;
    for (const std::string& e : entries) {
        EXPECT_EQ(e.back(), ' ') << "an entry ends with its blank";
        lines << widget_tests::q(e.substr(0, e.size() - 1));
    }
    return lines.join(QLatin1Char('\n'));
}

TEST(LogCopy, CtrlCAndTheMenuCopyOneEntryALine) {
    for (const text::Language language : text::kLanguages) {
        SCOPED_TRACE(text::code(language));
        GameWindow g(language);
        const std::vector<std::string> entries = playMoves(g, 6);
        ASSERT_GE(entries.size(), 6u);
        const QString expected = asLines(entries);
        auto* log = g.widget<qt::MemoView>(g.w.Memo1);
        ASSERT_NE(log, nullptr);
        // The box shows the log as the rules wrote it, one paragraph.
        EXPECT_EQ(log->text(), widget_tests::q(g.w.Memo1.text()));
        EXPECT_FALSE(log->text().contains(QLatin1Char('\n')));

        log->setFocus();
        QTest::keyClick(log, Qt::Key_A, Qt::ControlModifier);
        QApplication::clipboard()->clear();
        QTest::keyClick(log, Qt::Key_C, Qt::ControlModifier);
        EXPECT_EQ(QApplication::clipboard()->text(), expected);
        EXPECT_EQ(QApplication::clipboard()->text().count(QLatin1Char('\n')),
                  static_cast<qsizetype>(entries.size() - 1));

        // The context menu's first item copies the same.
        QApplication::clipboard()->clear();
        bool triggered = false;
        QTimer::singleShot(0, [&triggered] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (menu == nullptr) return;
            const QList<QAction*> actions = menu->actions();
            if (!actions.isEmpty() && actions.front()->isEnabled()) {
                actions.front()->trigger();
                triggered = true;
            }
            menu->close();
        });
        const QPoint at = log->viewport()->rect().center();
        QContextMenuEvent menuEvent(QContextMenuEvent::Keyboard, at, log->viewport()->mapToGlobal(at));
        QApplication::sendEvent(log, &menuEvent);
        EXPECT_TRUE(triggered);
        EXPECT_EQ(QApplication::clipboard()->text(), expected);
        // Copying changed nothing shown.
        EXPECT_EQ(log->text(), widget_tests::q(g.w.Memo1.text()));
    }
}

// A text of lines with no entries (an information box) is copied as it is.
TEST(LogCopy, TextWithoutEntriesIsCopiedAsItIs) {
    qt::MemoView box;
    box.resize(300, 200);
    const QString text = QStringLiteral("строка одна \nстрока две ");
    box.setText(text);
    box.selectAll();
    EXPECT_EQ(box.copiedText(), text);
    // Marks past the text are ignored; one within it breaks the line there.
    box.markEntryStart(text.size() + 5);
    box.markEntryStart(QStringLiteral("две ").size());
    EXPECT_EQ(box.copiedText(), QStringLiteral("строка одна \nстрока\nдве"));
}

}  // namespace
