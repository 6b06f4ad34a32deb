// Whatever a player types as a name reaches every caption, title and log entry
// literally, in the form and in the widgets: no rich text, no mnemonics, no cuts
// but the name fields' own, after 32 code points.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "qt/convert.h"
#include "support.h"

namespace {

using widget_tests::GameWindow;

// Pastes the text into the edit as a user would (typing 10,000 characters one by
// one would test nothing more).
void paste(QLineEdit* edit, const std::string& text) {
    edit->setFocus();
    widget_tests::clearByKeys(edit);
    QApplication::clipboard()->setText(qt::toQString(text));
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
}

QString labelText(const GameWindow& g, const ui::Control& c) { return g.widget<QLabel>(c)->text(); }

TEST(OddNames, ReachEveryCaptionTitleAndLogEntryLiterally) {
    const std::string names[] = {
        "",
        "x",
        std::string(10000, 'W'),
        "Лучник 🏹👑",
        "שלום עולם",
        "e\u0301a\u0308\u0327",
        "<b>x</b>",
        "&Аня",
        "100% %s %1",
        "\"кавычки\" 'и' \\слеши\\",
    };
    for (const std::string& pasted : names) {
        SCOPED_TRACE(pasted.substr(0, 40));
        GameWindow g;
        auto& w = g.w;
        g.random.fallback(7);
        g.click(w.Newgame);
        g.click(w.gold400);
        paste(g.widget<QLineEdit>(w.EditName1), pasted);
        paste(g.widget<QLineEdit>(w.EditName2), pasted + "2");
        // Only the 10,000 W are longer than a name field holds.
        const std::string name = ui::firstCodePoints(pasted, window::kNameLength);
        const std::string name2 = ui::firstCodePoints(pasted + "2", window::kNameLength);
        ASSERT_EQ(w.EditName1.text(), name);
        ASSERT_EQ(w.EditName2.text(), name2);
        EXPECT_EQ(g.widget<QLineEdit>(w.EditName1)->text(), qt::toQString(name));
        g.click(w.Savenames);
        EXPECT_EQ(g.session.game.s.hero1.name, name);
        EXPECT_EQ(g.session.game.s.hero2.name, name2);

        // A group title shows '&' itself, so the widget holds it doubled.
        const auto* group = g.widget<QGroupBox>(w.ChooseHero1);
        EXPECT_EQ(group->title(), qt::noMnemonic(qt::toQString("Выберите героя " + name)));
        g.click(w.Saveclases);
        EXPECT_EQ(labelText(g, w.NameProkachka1),
                  qt::toQString("Распределите ваши очки обучения " + name));
        EXPECT_EQ(labelText(g, w.NameProkachka2),
                  qt::toQString("Распределите ваши очки обучения " + name2));
        EXPECT_EQ(g.widget<QLabel>(w.NameProkachka1)->textFormat(), Qt::PlainText);

        for (int i = 0; i < 20; ++i) {
            g.click(w.SilaProkachka1);
            g.click(w.LovkProkachka2);
        }
        g.click(w.KonecProkachka);
        EXPECT_EQ(labelText(g, w.ArtChoise), qt::toQString("Выбор артефактов " + name));
        g.click(w.KonecShop1);
        EXPECT_EQ(labelText(g, w.ArtChoise), qt::toQString("Выбор артефактов " + name2));
        g.click(w.KonecShop1);
        EXPECT_EQ(labelText(g, w.hodit), qt::toQString("Ходит " + name));
        EXPECT_EQ(labelText(g, w.HarName1), qt::toQString(name));
        EXPECT_EQ(labelText(g, w.HarName2), qt::toQString(name2));

        g.click(w.Nogi);
        EXPECT_EQ(w.Memo1.text().rfind(name + " ударил(а) по ногам ", 0), 0u);
        EXPECT_EQ(labelText(g, w.hodit), qt::toQString("ходит " + name2));

        // Player 2 falls to the next strike: the winner's message names player 1.
        g.session.game.s.hero2.hp = 1;
        g.session.game.s.hero2.hpreg = 0;
        g.session.game.s.hero2.bron = 0;
        g.session.game.s.hitChance[0] = 100;
        g.click(w.Golova);  // player 2's move first, then player 1's head strike
        g.click(w.Golova);
        ASSERT_TRUE(w.Label5.visible());
        EXPECT_EQ(labelText(g, w.Label5),
                  qt::toQString(name + " выиграл! Поздравляем его со славной победой!"));
    }
}

}  // namespace
