// The end of a move: clamping, caps, the displayed values, the end test and the
// way back to the main menu with the winner named.
#include <gtest/gtest.h>

#include "battle_fixture.h"

namespace {

using battle_tests::BattleFixture;

// Sets both fighters' values, lets player 1 strike the chest once and reads the result from the
// session, the labels, the gauges and the visible screen. The expected numbers depend on the order
// within a move: regeneration and damage come first, then the limits at zero and at the maximum,
// then the test for a beaten hero. Values must therefore be set before the click, which runs the
// whole sequence.
const std::string kVictory = " выиграл! Поздравляем его со славной победой!";

// Player 1's chest hit for 15 (atak 10, 100 %, no armour).
void chestFor15(BattleFixture& f) {
    // The rolls must be queued before the click that uses them: 0 decides the hit, 50 the damage.
    // With 50 the damage is one and a half times atak, so 10 gives 15.
    f.draws({0, 50});
    f.click(f.w.Grud);
}

TEST(EndOfMove, RegenerationAboveTheCapIsShownCapped) {
    BattleFixture f;
    f.s.hero1.hp = f.s.hero1.hpMax;
    f.s.hero1.mp = f.s.hero1.mpMax;
    f.s.hero2.hp = f.s.hero2.hpMax;
    f.s.hero2.mp = f.s.hero2.mpMax;
    // The hit has to stay below the regeneration for the cap to matter: 1000 + 5 - 3 is 1002,
    // shown as 1000. Capping before the damage would leave 997.
    f.s.hero1.atak = 2;  // a chest hit of 3, below hero2's regeneration of 5
    f.draws({0, 50});
    f.click(f.w.Grud);

    EXPECT_EQ(f.s.uron, 3);
    for (const game::chel* h : {&f.s.hero1, &f.s.hero2}) {
        EXPECT_EQ(h->hp, 1000);
        EXPECT_EQ(h->mp, 1000);
        EXPECT_EQ(h->hpText, "1000");
        EXPECT_EQ(h->mpText, "1000");
    }
    for (const ui::Label* l : {&f.w.HarHP1, &f.w.HarMP1, &f.w.HarHP2, &f.w.HarMP2})
        EXPECT_EQ(l->caption(), "1000");
    // The gauges take the raw value, not a percentage.
    for (const ui::PieGauge* g : {&f.w.CGauge1, &f.w.CGauge2, &f.w.CGauge3, &f.w.CGauge4})
        EXPECT_EQ(g->progress(), 1000);
}

// With mpreg at 0 nothing hides the burn: hero2's mana would go to -2 and must be stored and shown
// as 0.
TEST(EndOfMove, NegativeValuesBecomeZeroAndManaDoesNotEndTheBattle) {
    BattleFixture f;
    f.s.hero1.mp = 0;
    f.s.hero1.mpreg = 0;
    f.s.hero2.mp = 0;
    f.s.hero2.mpreg = 0;
    chestFor15(f);  // burns 2 from hero2's empty mana
    EXPECT_EQ(f.s.hero2.mp, 0);
    EXPECT_EQ(f.w.HarMP2.caption(), "0");
    EXPECT_EQ(f.w.CGauge4.progress(), 0);
    // 500 + 5 regenerated - 15 damage; hero1, who is not hit, ends at 500 + 7.
    EXPECT_EQ(f.w.HarHP2.caption(), "490");
    EXPECT_EQ(f.w.CGauge3.progress(), 490);
    EXPECT_EQ(f.w.HarHP1.caption(), "507");
    EXPECT_EQ(f.w.HarMP1.caption(), "0");
    EXPECT_TRUE(f.battleShown());
    EXPECT_FALSE(f.w.Label5.visible());
}

// A hero is beaten when the hp left is not above its own hpreg. From 15 hp with hpreg 5, 15 + 5 -
// 15 leaves 5, which loses; from 16 it leaves 6, which fights on. Player 1 starting at 0
// regenerates to 7, equal to its hpreg, and is beaten without being hit.
TEST(EndOfMove, TheEndTest) {
    struct Case {
        const char* what;
        std::int32_t hp1, hpreg1, hp2, hpreg2;
        bool over;
        std::string winner;
        std::int32_t shownHp2;
    };
    // Player 1 hits hero2 for 15; both regenerate first.
    const Case cases[] = {
        {"left with exactly hpreg: beaten", 500, 7, 15, 5, true, "Аня", 5},
        {"left with hpreg + 1: fights on", 500, 7, 16, 5, false, "", 6},
        {"0 hp with hpreg 0: beaten", 500, 7, 15, 0, true, "Аня", 0},
        {"0 hp after clamping, whatever hpreg", 500, 7, 10, 3, true, "Аня", 0},
        {"only player 1 beaten: player 2 wins", 0, 7, 500, 5, true, "Боря", 490},
        {"both beaten: player 1 is named", 0, 7, 15, 5, true, "Аня", 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BattleFixture f;
        f.s.hero1.hp = c.hp1;
        f.s.hero1.hpreg = c.hpreg1;
        f.s.hero2.hp = c.hp2;
        f.s.hero2.hpreg = c.hpreg2;
        chestFor15(f);
        EXPECT_EQ(f.s.hero2.hp, c.shownHp2);
        EXPECT_EQ(f.w.HarHP2.caption(), std::to_string(c.shownHp2));
        EXPECT_EQ(f.battleShown(), !c.over);
        EXPECT_EQ(f.w.Label5.visible(), c.over);
        if (c.over) {
            EXPECT_EQ(f.w.Label5.caption(), c.winner + kVictory);
        }
    }
}

TEST(EndOfMove, TheEndOfTheBattleLeadsToTheMainMenu) {
    BattleFixture f;
    // Text already in the log shows that a new entry goes in front of the old.
    f.w.Memo1.setText("earlier ");
    f.s.hero2.hp = 10;
    chestFor15(f);

    const testing_support::Names expected = testing_support::with(testing_support::kMainMenu, {"Label5"});
    EXPECT_EQ(f.visible(), expected);
    EXPECT_EQ(f.w.Label5.caption(), "Аня" + kVictory);
    // Nothing of the battle is reset: the log stays in the hidden memo.
    EXPECT_EQ(f.w.Memo1.text(),
              "Аня ударил(а) в грудь и нанес(ла) 15 едениц урона сжег(ла)2 маны противника earlier ");
    // The turn has passed to player 2 even though the battle is over.
    EXPECT_EQ(f.s.hod, 2);

    // Button6 must leave the menu and the winner's label as they are; only starting a new game
    // takes the label away.
    EXPECT_TRUE(f.click(f.w.Button6));
    EXPECT_EQ(f.visible(), expected);

    EXPECT_TRUE(f.click(f.w.Newgame));
    EXPECT_FALSE(f.w.Label5.visible());
}

}  // namespace
