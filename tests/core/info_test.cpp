// The information screens off the main menu: what each shows, the way back,
// the two links, exit and Esc.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/settings.h"
#include "support/fixture.h"

using testing_support::GameFixture;

namespace {

using testing_support::kMainMenu;
using testing_support::Names;

// One row per information screen, and the screen tests loop over these rows. The controls are
// given as functions of the window because each pass builds a fresh GameFixture, so there is no
// control to refer to until that window exists. The list in shown is the exact visible set: a
// control too many fails as surely as one missing.
struct InfoScreen {
    const char* name;
    ui::Control& (*opener)(window::MainWindow&);
    ui::Control& (*back)(window::MainWindow&);
    Names shown;
};

// The way back differs: Nazad for the tutorial, Button5 for the other two. Button6 stands in every
// row's visible set, so the main menu test can click it without a column of its own.
const InfoScreen kScreens[] = {
    {"tutorial",
     [](window::MainWindow& w) -> ui::Control& { return w.Button3; },
     [](window::MainWindow& w) -> ui::Control& { return w.Nazad; },
     {"Button6", "Dalse", "Image3", "Image4", "Memo2", "Nazad"}},
    {"versions",
     [](window::MainWindow& w) -> ui::Control& { return w.Button4; },
     [](window::MainWindow& w) -> ui::Control& { return w.Button5; },
     {"Button5", "Button6", "Image3", "Image4", "Memo3", "StaticText1", "StaticText2"}},
    {"credits",
     [](window::MainWindow& w) -> ui::Control& { return w.Button2; },
     [](window::MainWindow& w) -> ui::Control& { return w.Button5; },
     {"Button5", "Button6", "Image3", "Image4", "Memo4"}},
};

// Gives one element more than the text has newlines. getline reports nothing after a final
// newline, so one is added first: "a\n" then gives "a" and "", and an empty memo gives a single
// "".
std::vector<std::string> memoLines(const ui::Memo& m) {
    std::vector<std::string> lines;
    std::istringstream in(m.text() + "\n");
    for (std::string l; std::getline(in, l);) lines.push_back(l);
    return lines;
}

}  // namespace

TEST(InfoScreens, EachShowsItsControlsAndItsBackButtonReturnsToTheMainMenu) {
    for (const auto& screen : kScreens) {
        GameFixture f;
        // Fixes the starting point, so that the later comparison with kMainMenu proves a return
        // and not a screen that never changed.
        ASSERT_EQ(f.visible(), kMainMenu);
        ASSERT_TRUE(f.click(screen.opener(f.w))) << screen.name;
        EXPECT_EQ(f.visible(), screen.shown) << screen.name;
        ASSERT_TRUE(f.click(screen.back(f.w))) << screen.name;
        EXPECT_EQ(f.visible(), kMainMenu) << screen.name;
        EXPECT_FALSE(f.g.w.closed());
    }
}

TEST(InfoScreens, TheWinnersMessageGoesAndDoesNotComeBack) {
    for (const auto& screen : kScreens) {
        GameFixture f;
        // As the end of a battle leaves the main menu.
        f.w.Label5.setCaption("Победил Player1");
        // The message is put up by hand, which spares playing a battle to its end. It must be gone
        // both on the opened screen and after the way back.
        f.w.Label5.setVisible(true);
        ASSERT_TRUE(f.click(screen.opener(f.w))) << screen.name;
        EXPECT_FALSE(f.w.Label5.visible()) << screen.name;
        ASSERT_TRUE(f.click(screen.back(f.w))) << screen.name;
        EXPECT_FALSE(f.w.Label5.visible()) << screen.name;
        EXPECT_EQ(f.visible(), kMainMenu) << screen.name;
    }
}

TEST(InfoScreens, MainMenuButtonLeavesEachOfThem) {
    for (const auto& screen : kScreens) {
        GameFixture f;
        ASSERT_TRUE(f.click(screen.opener(f.w))) << screen.name;
        ASSERT_TRUE(f.click(f.w.Button6)) << screen.name;
        EXPECT_EQ(f.visible(), kMainMenu) << screen.name;
    }
}

TEST(InfoScreens, TheLinksHandTheTwoAddressesToTheShell) {
    GameFixture f;
    ASSERT_TRUE(f.click(f.w.Button4));
    const Names versions = f.visible();
    ASSERT_TRUE(f.click(f.w.StaticText1));
    ASSERT_TRUE(f.click(f.w.StaticText2));

    const auto& r = f.shell.requests();
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[0].address, std::string(app::kDownloadUrl));
    EXPECT_EQ(r[0].show, platform::ShowCommand::Show);
    // The subject is passed as it is: not percent-encoded.
    std::string mailto = "mailto:";
    mailto.append(app::kMailAddress).append("?x-priority=normal&subject=Тема_письма");
    EXPECT_EQ(r[1].address, mailto);
    EXPECT_EQ(r[1].show, platform::ShowCommand::ShowNormal);
    EXPECT_EQ(f.visible(), versions);
    EXPECT_FALSE(f.w.closed());
}

TEST(InfoScreens, TheVersionHistoryNamesTheTwoAddresses) {
    GameFixture f;
    const auto lines = memoLines(f.w.Memo3);
    // The count must hold before lines are picked by index, the last being 23. Trailing blanks in
    // the expected texts below are part of the memo's lines.
    ASSERT_EQ(lines.size(), 24u);
    EXPECT_EQ(lines[0], "Версия 2.00");
    EXPECT_EQ(lines[6], "4.*Максимальный и минимальный шансы ");
    EXPECT_EQ(lines[9], "");
    EXPECT_EQ(lines[14], "");
    // Compared with the same constants the links use, so an address changed in only one of the two
    // places fails here.
    EXPECT_EQ(lines[16], std::string(app::kDownloadUrl));
    EXPECT_EQ(lines[18], std::string(app::kMailAddress));
    EXPECT_EQ(lines[19], "Если вы нашли баги,глюки,надоработки или ");
    EXPECT_EQ(lines[21], "у вас есть идея  по поводу игры ");
    EXPECT_EQ(lines[22], "ОБЯЗАТЕЛЬНО ");
    EXPECT_EQ(lines[23], "напишите нам письмо.");
    EXPECT_EQ(memoLines(f.w.Memo4).size(), 4u);
}

TEST(Exit, TheExitButtonAndEscOnTheMainMenuCloseTheWindow) {
    GameFixture byButton;
    ASSERT_TRUE(byButton.click(byButton.w.Button1));
    EXPECT_TRUE(byButton.w.closed());

    // A second fixture, since the button has already closed the first window.
    GameFixture byEsc;
    byEsc.w.pressEscape();
    EXPECT_TRUE(byEsc.w.closed());
}

TEST(Exit, EscAwayFromTheMainMenuDoesNothing) {
    // A named route from the main menu to one screen; the name says in a failure which route it
    // was.
    struct Walk {
        const char* name;
        std::function<void(GameFixture&)> go;
    };
    const Walk walks[] = {
        {"tutorial", [](GameFixture& f) { f.click(f.w.Button3); }},
        {"tutorial step 1",
         [](GameFixture& f) {
             f.click(f.w.Button3);
             f.click(f.w.Dalse);
         }},
        {"versions", [](GameFixture& f) { f.click(f.w.Button4); }},
        {"credits", [](GameFixture& f) { f.click(f.w.Button2); }},
        {"gold", [](GameFixture& f) { f.click(f.w.Newgame); }},
        {"names",
         [](GameFixture& f) {
             f.click(f.w.MulGame);
             f.click(f.w.gold400);
         }},
        {"classes",
         [](GameFixture& f) {
             f.click(f.w.Newgame);
             f.click(f.w.gold500);
             f.click(f.w.Savenames);
         }},
    };
    for (const auto& walk : walks) {
        GameFixture f;
        walk.go(f);
        const Names before = f.visible();
        // The routes ignore what their clicks return, so this check catches one that never left
        // the main menu, where Esc would rightly close the window.
        ASSERT_NE(before, kMainMenu) << walk.name;
        // Esc must neither advance nor reset the tutorial, so its step is compared as well as the
        // visible controls.
        const auto tutorStep = f.s.tutorStep;
        f.w.pressEscape();
        EXPECT_FALSE(f.w.closed()) << walk.name;
        EXPECT_EQ(f.visible(), before) << walk.name;
        EXPECT_EQ(f.s.tutorStep, tutorStep) << walk.name;
    }
}
