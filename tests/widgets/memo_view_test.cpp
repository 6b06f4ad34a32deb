// The memo view: greedy word wrap as a text box does it, paragraphs on lines of
// their own, the same lines after prepends as for the whole text laid out anew,
// and text actually drawn.
#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <QImage>
#include <QRandomGenerator>
#include <QScrollBar>
#include <QTextBoundaryFinder>
#include <QTest>

#include "qt/convert.h"
#include "qt/memo_view.h"
#include "window/fonts.h"
#include "window/main_window.h"

namespace {

// The view's line width: the viewport less the text box's margin of 4 on each side.
qreal textWidth(const qt::MemoView& v) { return v.viewport()->width() - 8; }

QString trimmedEnd(QString s) {
    while (!s.isEmpty() && s.back().isSpace()) s.chop(1);
    return s;
}

struct ShownView {
    qt::MemoView view;
    explicit ShownView(const ui::Font& font = window::fonts::S13, bool scrollBar = true) {
        view.setFont(qt::toQFont(font));
        view.setVerticalScrollBarPolicy(scrollBar ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
        view.resize(529, 313);
        view.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&view));
    }
};

// The lines cover the text in order; a paragraph break is a '\n' between lines;
// each line fits unless it is one word; the next line's first word (up to a break
// opportunity) would not have fitted.
void checkWrapping(qt::MemoView& view) {
    const QString& text = view.text();
    const QFontMetricsF fm(view.font());
    const qreal width = textWidth(view);
    const int count = view.lineCount();
    qsizetype at = 0;
    for (int i = 0; i < count; ++i) {
        SCOPED_TRACE(i);
        const QString line = view.lineText(i);
        ASSERT_EQ(text.mid(at, line.size()), line);
        at += line.size();
        const bool paragraphEnd = at == text.size() || text[at] == QLatin1Char('\n');
        if (at < text.size() && text[at] == QLatin1Char('\n')) ++at;
        const QString shown = trimmedEnd(line);
        if (shown.contains(QLatin1Char(' '))) {
            EXPECT_LE(fm.horizontalAdvance(shown), width + 1) << line.toStdString();
        }
        if (!paragraphEnd && i + 1 < count) {
            // Up to its first break opportunity, as Qt finds them.
            const QString next = view.lineText(i + 1);
            QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, next);
            const QString word = next.left(breaks.toNextBoundary());
            EXPECT_GT(fm.horizontalAdvance(line + trimmedEnd(word)), width - 1)
                << line.toStdString() << " | " << word.toStdString();
        }
    }
    EXPECT_EQ(at, text.size());
}

// Log entries as the battle writes them: no line breaks, a blank at the end.
QString entry(QRandomGenerator& rng) {
    static const QStringList parts{"Аня", "ударила", "в", "голову", "и", "нанесла", "12", "едениц",
                                   "урона", "сжег(ла)4", "маны", "противника", "промахнулась",
                                   "сотворил", "магию", "\"Струя", "воды\"", "Вооооооооооооооот-так"};
    QString e;
    const int words = 3 + static_cast<int>(rng.bounded(10));
    for (int k = 0; k < words; ++k) e += parts[static_cast<qsizetype>(rng.bounded(parts.size()))] + ' ';
    return e;
}

TEST(MemoView, WrapsParagraphsAtWordsAndCutsWordsWiderThanALine) {
    ShownView v;
    QRandomGenerator rng(5);
    QString log;
    for (int i = 0; i < 200; ++i) log += entry(rng);
    const QString tooWide(300, QChar(0x0416));  // Ж, far wider than the box
    v.view.setText(log + '\n' + '\n' + tooWide + " хвост\nпоследняя строка\n");
    checkWrapping(v.view);
    // The empty paragraph and the one after the final '\n' take a line each.
    const int n = v.view.lineCount();
    EXPECT_EQ(v.view.lineText(n - 1), "");
    EXPECT_EQ(v.view.lineText(n - 2), "последняя строка");
    // Laid out in full, the scroll range is exact.
    const int visible = v.view.verticalScrollBar()->pageStep();
    EXPECT_EQ(v.view.verticalScrollBar()->maximum(), n - visible);

    // Without the scroll bar the lines are longer, and with it back shorter again.
    for (const auto policy : {Qt::ScrollBarAlwaysOff, Qt::ScrollBarAlwaysOn}) {
        v.view.setVerticalScrollBarPolicy(policy);
        checkWrapping(v.view);
    }

    // The information texts keep their lines, wrapped where they are long.
    const window::MainWindow window;
    for (const ui::Memo* memo : {&window.Memo2, &window.Memo3, &window.Memo4}) {
        SCOPED_TRACE(memo->name());
        const std::string& text = memo->text();
        ShownView info(memo->font(), memo->scrollBar());
        info.view.resize(memo->bounds().width, memo->bounds().height);
        info.view.setText(QString::fromStdString(text));
        checkWrapping(info.view);
        EXPECT_GE(info.view.lineCount(), QString::fromStdString(text).count('\n') + 1);
    }
}

TEST(MemoView, PrependsGiveTheLinesOfTheWholeTextLaidOutAnew) {
    for (const int scrolledTo : {0, 120}) {
        SCOPED_TRACE(scrolledTo);
        ShownView v;
        QRandomGenerator rng(11);
        QString start = "старое начало\nвторой абзац ";
        for (int i = 0; i < 400; ++i) start += entry(rng);
        v.view.setText(start);
        v.view.lineCount();  // all of it laid out, as after scrolling to the end
        v.view.verticalScrollBar()->setValue(scrolledTo);
        for (int i = 0; i < 300; ++i) {
            v.view.prependText(i % 50 == 49 ? QStringLiteral("абзац\n") : entry(rng));
            if (i % 7 == 0) QTest::qWait(0);  // paints in between, now and then
        }
        ShownView fresh;
        fresh.view.setText(v.view.text());
        const int n = fresh.view.lineCount();
        ASSERT_EQ(v.view.lineCount(), n);
        for (int i = 0; i < n; ++i) ASSERT_EQ(v.view.lineText(i), fresh.view.lineText(i)) << "line " << i;
        EXPECT_EQ(v.view.topLine(), scrolledTo);
    }
}

TEST(MemoView, LaysOutOnlyWhatItShowsAndDrawsIt) {
    ShownView v;
    QRandomGenerator rng(3);
    QString log;
    for (int i = 0; i < 3000; ++i) log += entry(rng);
    v.view.setText(log);
    QTest::qWait(0);
    const int visible = v.view.verticalScrollBar()->pageStep();
    EXPECT_LE(v.view.laidOutLines(), visible + 8);
    EXPECT_GT(v.view.verticalScrollBar()->maximum(), 100);  // an estimate of the whole

    // Dark text on the light background, in the first line's band and none when empty.
    const auto darkPixels = [&] {
        const QImage shot = v.view.viewport()->grab().toImage();
        int dark = 0;
        for (int y = 4; y < 4 + QFontMetricsF(v.view.font()).height(); ++y)
            for (int x = 0; x < shot.width(); ++x) dark += qGray(shot.pixel(x, y)) < 96;
        return dark;
    };
    EXPECT_GT(darkPixels(), 100);
    v.view.setText("");
    EXPECT_EQ(v.view.lineCount(), 1);
    EXPECT_EQ(darkPixels(), 0);
}

}  // namespace
