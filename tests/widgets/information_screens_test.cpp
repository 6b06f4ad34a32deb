// The tutorial, the version history and the credits in the real window: every
// page shown whole, and the hints of the main menu readable.
#include <gtest/gtest.h>

#include "qt/memo_view.h"
#include <QScrollBar>

#include "support.h"

namespace {

using widget_tests::expectShowsForm;
using widget_tests::expectTextsWhole;
using widget_tests::GameWindow;
using widget_tests::screenshot;

void checkScreen(GameWindow& g, const QString& name) {
    expectShowsForm(g);
    expectTextsWhole(g);
    screenshot(g.window, name);
}

// A memo without a scroll bar must hold its whole text: nothing could bring the rest into view.
void expectFitsWithoutScrolling(const GameWindow& g, const ui::Memo& memo) {
    auto* box = g.widget<qt::MemoView>(memo);
    ASSERT_NE(box, nullptr);
    const int lines = box->lineCount();  // lays out the whole text
    EXPECT_LE(lines * QFontMetrics(box->font()).lineSpacing(), box->viewport()->height())
        << memo.name() << ": " << lines << " lines: " << memo.text();
}

TEST(InformationScreens, TutorialPagesVersionsAndCreditsShowWhole) {
    GameWindow g;
    g.click(g.w.Button3);
    EXPECT_EQ(g.shown(), (std::set<std::string>{"Memo2", "Nazad", "Dalse", "Button6", "Image3", "Image4"}));
    expectFitsWithoutScrolling(g, g.w.Memo2);
    checkScreen(g, "tutorial_opening");
    for (int page = 1; page <= 8; ++page) {
        SCOPED_TRACE(page);
        g.click(g.w.Dalse);
        EXPECT_EQ(g.session.game.s.tutorStep, page);
        expectFitsWithoutScrolling(g, g.w.Memo2);
        checkScreen(g, QStringLiteral("tutorial_page_%1").arg(page));
    }
    g.click(g.w.Dalse);  // after the last page: back to the main menu
    EXPECT_TRUE(g.widget(g.w.Newgame)->isVisible());
    EXPECT_FALSE(g.widget(g.w.Memo2)->isVisible());

    g.click(g.w.Button4);
    EXPECT_EQ(g.shown(), (std::set<std::string>{"Memo3", "Button5", "StaticText1", "StaticText2", "Button6", "Image3", "Image4"}));
    checkScreen(g, "versions");
    g.click(g.w.Button5);

    g.click(g.w.Button2);
    EXPECT_EQ(g.shown(), (std::set<std::string>{"Memo4", "Button5", "Button6", "Image3", "Image4"}));
    expectFitsWithoutScrolling(g, g.w.Memo4);
    checkScreen(g, "credits");
    g.click(g.w.Button5);
    EXPECT_TRUE(g.widget(g.w.Newgame)->isVisible());
}

TEST(InformationScreens, TheTitleHintShowsAsATooltip) {
    GameWindow g;
    EXPECT_EQ(widget_tests::toolTipOf(g.widget(g.w.Label3)), QString::fromUtf8(window::kTitleHint));
    widget_tests::tooltipScreenshot(g.widget(g.w.Label3), "tooltip_title");
}

}  // namespace
