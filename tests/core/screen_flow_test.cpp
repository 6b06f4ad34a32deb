// The state at program start, the start of a game in both modes, gold, names
// and the way back to the main menu.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "game/screens.h"
#include "support/fixture.h"

namespace {

using testing_support::GameFixture;
using testing_support::kMainMenu;
using testing_support::Names;
using testing_support::with;

// Pins the state before any click. Tests that start from a new GameFixture build on these values,
// so a default changed here may shift them too.
TEST(StartValues, StateAtProgramStart) {
    GameFixture f;
    for (const game::chel* h : {&f.s.hero1, &f.s.hero2}) {
        EXPECT_EQ(h->name, "");
        EXPECT_EQ(h->clas, 0);
        EXPECT_EQ(h->hpMax, 0);
        EXPECT_EQ(h->mpMax, 0);
        EXPECT_EQ(h->dengi, 0);
        EXPECT_EQ(h->artCount, 0);
        EXPECT_EQ(h->arts, (std::array<std::int32_t, 6>{}));
    }
    // NewGameResetsOnlyWhatItOwns expects the same 20, 20 and shopPlayer 1 after a new game, so
    // the start values and the reset have to change together.
    EXPECT_EQ(f.s.ochki1, 20);
    EXPECT_EQ(f.s.ochki2, 20);
    EXPECT_EQ(f.s.hod, 1);
    EXPECT_EQ(f.s.shopPlayer, 1);
    EXPECT_EQ(f.s.singleGame, 0);
    EXPECT_EQ(f.s.tutorStep, 0);
    EXPECT_EQ(f.s.clasText1, "");
    EXPECT_EQ(f.s.hitChance, (std::array<std::int32_t, 10>{}));
    EXPECT_EQ(f.visible(), kMainMenu);
    EXPECT_EQ(f.w.caption(), "Quillor-Torvel");
    EXPECT_EQ(f.w.clientWidth(), 805);
    EXPECT_EQ(f.w.clientHeight(), 620);
    EXPECT_TRUE(f.w.stayOnTop());
    // Compared by address: the cancel button must be this window's own Button1.
    EXPECT_EQ(f.w.cancelButton(), &f.w.Button1);
}

// Every screen reached by the flow shows exactly its controls.
TEST(ScreenFlow, EachScreenShowsExactlyItsControls) {
    struct Case {
        const char* start;
        // The sets expected after the start button, after a gold button and after Savenames, in
        // that order.
        Names gold, names, classes;
    };
    const Names gold{"howmany", "gold400", "gold500", "gold650", "Button6"};
    // The single-player class screen is the base; the two-player case adds ChooseHero2 and
    // Saveclases2 to it.
    const Names classSingle{"Chooseclasslabel", "ChooseHero1", "MagOgnya", "TancSKlinkami",
                            "Palladin", "Shaman", "MagVetra", "UbivVzglyadom", "Druid",
                            "Saveclases", "Button6"};
    const Case cases[] = {
        {"Newgame", gold, {"p1name", "EditName1", "p2name", "EditName2", "Savenames", "Button6"},
         with(classSingle, {"ChooseHero2", "Saveclases2"})},
        {"MulGame", gold, {"p1name", "EditName1", "Savenames", "Button6"}, classSingle},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.start);
        GameFixture f;
        // ASSERT, not EXPECT: the sets that follow make sense only if this click was accepted.
        ASSERT_TRUE(f.click(*f.w.find(c.start)));
        // The whole set of visible names is compared, so a control left over from the previous
        // screen fails just as a missing one does.
        EXPECT_EQ(f.visible(), c.gold);
        ASSERT_TRUE(f.click(f.w.gold500));
        EXPECT_EQ(f.visible(), c.names);
        ASSERT_TRUE(f.click(f.w.Savenames));
        EXPECT_EQ(f.visible(), c.classes);
    }
}

// Drives one game of each kind side by side, so a difference shows at the step where it arises:
// the flag at the start, then the second hero's gold source, then the second name and its caption.
TEST(ScreenFlow, ModesDifferOnlyInWhatLaterStepsDo) {
    GameFixture two, one;
    two.click(two.w.Newgame);
    one.click(one.w.MulGame);
    EXPECT_EQ(two.s.singleGame, 0);
    EXPECT_EQ(one.s.singleGame, 1);

    two.click(two.w.gold650);
    one.click(one.w.gold400);
    EXPECT_EQ(two.s.hero1.dengi, 650);
    EXPECT_EQ(two.s.hero2.dengi, 650);
    EXPECT_EQ(one.s.hero2.dengi, 400);  // the computer gets the player's gold
    EXPECT_EQ(one.s.hero1.dengiText, "");  // texts are filled later

    two.w.EditName1.setText("Аня");
    two.w.EditName2.setText("Борис");
    one.w.EditName1.setText("Аня");
    one.w.EditName2.setText("Не компьютер");  // hidden in a single-player game, ignored
    two.click(two.w.Savenames);
    one.click(one.w.Savenames);
    EXPECT_EQ(two.s.hero2.name, "Борис");
    EXPECT_EQ(two.w.ChooseHero2.caption(), "Выберите героя Борис");
    EXPECT_EQ(one.s.hero1.name, "Аня");
    EXPECT_EQ(one.s.hero2.name, "Компьютер");
    EXPECT_EQ(one.w.ChooseHero1.caption(), "Выберите героя Аня");
    EXPECT_EQ(one.w.ChooseHero2.caption(), "");
}

TEST(ScreenFlow, NewGameResetsOnlyWhatItOwns) {
    GameFixture f;
    // Each value set here differs from what a reset gives, so a field that was reset and a field
    // left alone cannot look alike.
    f.s.hero1.name = "old";
    f.s.hero1.dengi = 7;
    f.s.hero1.arts = {1, 2, 3, 0, 0, 0};
    f.s.hero1.lastMagic = 3;
    f.s.hero1.artCount = 3;
    f.s.hero1.hp = 900;
    f.s.hero1.hpMax = 1000;
    // Hero 2 holds a full list of six and hero 1 a list of three, so the reset has to clear both a
    // full and a partly filled list.
    f.s.hero2.artCount = 6;
    f.s.hero2.arts.fill(16);
    f.s.ochki1 = 0;
    f.s.ochki2 = 4;
    f.s.shopPlayer = 2;
    f.s.tutorStep = 5;
    f.w.Memo1.setText("old log ");
    f.w.A2.setCaption("Руна мага");
    f.w.A2.setHint("Активных заклинаний нет");
    f.w.B6.setCaption("Сабля антимага");
    f.w.A7.setCaption("Огненный шар");
    f.w.Label5.setVisible(true);

    f.click(f.w.MulGame);
    for (const game::chel* h : {&f.s.hero1, &f.s.hero2}) {
        EXPECT_EQ(h->artCount, 0);
        EXPECT_EQ(h->lastMagic, 0);
        EXPECT_EQ(h->arts, (std::array<std::int32_t, 6>{}));
    }
    EXPECT_EQ(f.s.ochki1, 20);
    EXPECT_EQ(f.s.ochki2, 20);
    EXPECT_EQ(f.s.shopPlayer, 1);
    EXPECT_EQ(f.w.Memo1.text(), "");
    EXPECT_EQ(f.w.OstalMesto.caption(), "Уже куплено 0 артефактов");
    // Covers slots 1 to 6 of both players. A7 lies outside this range, and its caption is expected
    // to survive below.
    for (int p = 1; p <= 2; ++p)
        for (int k = 1; k <= 6; ++k) {
            EXPECT_EQ(f.w.slot(p, k).caption(), "Путой слот");
            EXPECT_EQ(f.w.slot(p, k).hint(), "Пустой слот");
        }
    EXPECT_FALSE(f.w.Label5.visible());
    // Kept for the set-up screens to overwrite.
    EXPECT_EQ(f.s.hero1.name, "old");
    // Gold changes when a gold button is pressed, not when the game is started, so the 7 is still
    // there.
    EXPECT_EQ(f.s.hero1.dengi, 7);
    EXPECT_EQ(f.s.hero1.hp, 900);
    EXPECT_EQ(f.s.hero1.hpMax, 1000);
    EXPECT_EQ(f.s.tutorStep, 5);
    EXPECT_EQ(f.w.A7.caption(), "Огненный шар");
}

TEST(ScreenFlow, MainMenuButtonLeavesEveryScreen) {
    // Walk a few steps into a game, then return; the main menu and nothing else shows.
    for (int steps = 0; steps <= 3; ++steps) {
        SCOPED_TRACE(steps);
        GameFixture f;
        f.w.Label5.setVisible(true);  // as after a victory: Button6 keeps it, a new game hides it
        // Clicking the first 0, 1, 2 or 3 of these stops on the main menu, the gold, the names or
        // the class screen.
        ui::Control* walk[] = {&f.w.Newgame, &f.w.gold400, &f.w.Savenames};
        for (int i = 0; i < steps; ++i) ASSERT_TRUE(f.click(*walk[i]));
        // Read after the walk: 0 for up to one step, 400 once gold400 has been clicked. Leaving
        // must neither clear nor refund it.
        const auto before = f.s.hero1.dengi;
        ASSERT_TRUE(f.click(f.w.Button6));
        EXPECT_EQ(f.visible(), steps == 0 ? with(kMainMenu, {"Label5"}) : kMainMenu);
        EXPECT_EQ(f.s.hero1.dengi, before);  // no state changes
    }
    // The battle screen too.
    GameFixture f;
    // The battle screen is put up directly, without class choice, training and shop, so only
    // visibility is prepared here and not the state of a battle.
    game::screens::hide(game::screens::mainMenu(f.w));
    game::screens::show(game::screens::battle(f.w));
    // Guards the list itself: a control missing from battle() would be neither shown nor hidden
    // here, and only the count would tell.
    EXPECT_EQ(game::screens::battle(f.w).size(), 89u);
    f.click(f.w.Button6);
    EXPECT_EQ(f.visible(), kMainMenu);
}

TEST(ScreenFlow, NamesAreTakenAsTyped) {
    const std::string longName(10000, 'x');
    // Inputs that trimming, a length limit, markup handling, a narrow character set or escaping
    // would alter. The expected name is the input, byte for byte.
    const std::string names[] = {"", " Аня ", longName, "<b>x</b> &Аня", "👍 שלום é", "a\\b\"c%"};
    for (const std::string& name : names) {
        GameFixture f;
        f.click(f.w.Newgame);
        f.click(f.w.gold400);
        f.w.EditName1.setText(name);
        // The suffix keeps the two names different, so heroes that got each other's name would be
        // noticed.
        f.w.EditName2.setText(name + "2");
        f.click(f.w.Savenames);
        EXPECT_EQ(f.s.hero1.name, name);
        EXPECT_EQ(f.s.hero2.name, name + "2");
        EXPECT_EQ(f.w.ChooseHero1.caption(), "Выберите героя " + name);
        // The edits keep their texts for the next game.
        f.click(f.w.Button6);
        EXPECT_EQ(f.w.EditName1.text(), name);
    }
}

// The defaults sit in the edit controls before any click.
TEST(ScreenFlow, EditsStartWithDefaultNames) {
    GameFixture f;
    EXPECT_EQ(f.w.EditName1.text(), "Player1");
    EXPECT_EQ(f.w.EditName2.text(), "Player2");
}

}  // namespace
