// Strikes at the five body parts: the hit roll, the damage and burn arithmetic,
// armour, the log entries and the hand-over of the move.
#include <gtest/gtest.h>

#include <vector>

#include "battle_fixture.h"

namespace {

using battle_tests::BattleFixture;

// k runs from 0 to 4 as head, chest, belly, arms, legs and is not checked. The order must match
// hitChance, where part k has player 1's chance at 2k and player 2's at 2k + 1.
ui::Button& bodyPartButton(window::MainWindow& w, int k) {
    ui::Button* buttons[] = {&w.Golova, &w.Grud, &w.Zivot, &w.Ruki, &w.Nogi};
    return *buttons[k];
}

// One strike by player 1: what is set up, the rolls it is fed, and what must come out.
struct HitCase {
    const char* what;
    int k;
    // The chance is in percent and a roll hits when it is not above it, so even chance 0 hits on a
    // roll of 0. Armour takes its percentage off the damage: 15 at 25 leaves 11.25, dealt as 11.
    std::int32_t chance, atak, bron;
    // A hit uses two rolls, a miss only the first. The second sets the strength at 50 plus the
    // roll in percent: for the arms, atak 45 with a roll of 73 is 123 %, which is 55.35 and deals
    // 55.
    std::vector<std::int32_t> rolls;
    bool hit;
    // Both are 0 for a miss and turn negative when armour is above 100. At 150, a chest hit of 15
    // becomes -7.5, dealt as -7, and the burn is -1.
    std::int32_t dealt, burn;
    std::string log;
};

// Player 1 (atak as given, hp 500 +7, mp 500 +3) strikes player 2 (hp 500 +5, mp 500 +2).
const std::vector<HitCase> hitCases = {
    {"chance 0 still hits on a roll of 0", 1, 0, 10, 0, {0, 50}, true, 15, 2,
     "Аня ударил(а) в грудь и нанес(ла) 15 едениц урона сжег(ла)2 маны противника "},
    {"chance 0 misses on a roll of 1", 1, 0, 10, 0, {1}, false, 0, 0,
     "Аня ударил(а) в грудь но не попал(а) "},
    {"chance 100 hits on a roll of 100", 2, 100, 100, 0, {100, 50}, true, 110, 11,
     "Аня ударил(а) в живот и нанес(ла) 110 едениц урона сжег(ла)11 маны противника "},
    {"a roll equal to the chance hits", 0, 50, 10, 0, {50, 50}, true, 13, 4,
     "Аня ударил(а) в челюсть и нанес(ла) 13 едениц урона сжег(ла)4 маны противника "},
    {"a roll above the chance misses", 0, 50, 10, 0, {51}, false, 0, 0,
     "Аня ударил(а) в челюсть но не попал(а) "},
    {"head at half damage: 7 exactly counts as 6", 0, 50, 10, 0, {0, 0}, true, 6, 2,
     "Аня ударил(а) в челюсть и нанес(ла) 6 едениц урона сжег(ла)2 маны противника "},
    {"head dealing 20 burns 6", 0, 50, 10, 0, {0, 93}, true, 20, 6,
     "Аня ударил(а) в челюсть и нанес(ла) 20 едениц урона сжег(ла)6 маны противника "},
    {"chest dealing 20 burns 2", 1, 50, 20, 0, {0, 17}, true, 20, 2,
     "Аня ударил(а) в грудь и нанес(ла) 20 едениц урона сжег(ла)2 маны противника "},
    {"belly dealing 40 burns 4", 2, 50, 40, 0, {0, 41}, true, 40, 4,
     "Аня ударил(а) в живот и нанес(ла) 40 едениц урона сжег(ла)4 маны противника "},
    {"arms in whole numbers: 45 at 123 % is 55", 3, 50, 45, 0, {0, 73}, true, 55, 2,
     "Аня ударил(а) по рукам и нанес(ла) 55 едениц урона сжег(ла)2 маны противника "},
    {"arms dealing 40 burn 2", 3, 50, 40, 0, {0, 50}, true, 40, 2,
     "Аня ударил(а) по рукам и нанес(ла) 40 едениц урона сжег(ла)2 маны противника "},
    {"legs: 27 exactly counts as 26, nothing burned", 4, 50, 45, 0, {0, 50}, true, 26, 0,
     "Аня ударил(а) по ногам и нанес(ла) 26 едениц урона сжег(ла)0 маны противника "},
    {"armour 25 turns 15 into 11", 1, 50, 10, 25, {0, 50}, true, 11, 1,
     "Аня ударил(а) в грудь и нанес(ла) 11 едениц урона сжег(ла)1 маны противника "},
    {"armour 100 takes everything", 1, 50, 10, 100, {0, 50}, true, 0, 0,
     "Аня ударил(а) в грудь и нанес(ла) 0 едениц урона сжег(ла)0 маны противника "},
    {"armour 150 heals the defender", 1, 50, 10, 150, {0, 50}, true, -7, -1,
     "Аня ударил(а) в грудь и нанес(ла) -7 едениц урона сжег(ла)-1 маны противника "},
    {"a cursed attack of -400 at the head deals nothing", 0, 50, -400, 0, {0, 100}, true, 0, 0,
     "Аня ударил(а) в челюсть и нанес(ла) 0 едениц урона сжег(ла)0 маны противника "},
    {"a cursed attack of -400 at the chest deals nothing", 1, 50, -400, 0, {0, 100}, true, 0, 0,
     "Аня ударил(а) в грудь и нанес(ла) 0 едениц урона сжег(ла)0 маны противника "},
    {"a cursed attack of -400 at the belly deals nothing", 2, 50, -400, 0, {0, 100}, true, 0, 0,
     "Аня ударил(а) в живот и нанес(ла) 0 едениц урона сжег(ла)0 маны противника "},
    {"a cursed attack of -400 at the arms deals nothing", 3, 50, -400, 0, {0, 100}, true, 0, 0,
     "Аня ударил(а) по рукам и нанес(ла) 0 едениц урона сжег(ла)0 маны противника "},
    {"a cursed attack of -400 at the legs deals nothing", 4, 50, -400, 0, {0, 100}, true, 0, 0,
     "Аня ударил(а) по ногам и нанес(ла) 0 едениц урона сжег(ла)0 маны противника "},
    {"armour 200: a head hit of -20 burns -6", 0, 50, 10, 200, {0, 93}, true, -20, -6,
     "Аня ударил(а) в челюсть и нанес(ла) -20 едениц урона сжег(ла)-6 маны противника "},
    {"a miss at the belly", 2, 50, 10, 0, {99}, false, 0, 0,
     "Аня ударил(а) в живот но не попал(а) "},
    {"a miss at the arms", 3, 50, 10, 0, {99}, false, 0, 0,
     "Аня ударил(а) по рукам но не попал(а) "},
    {"a miss at the legs", 4, 50, 10, 0, {99}, false, 0, 0,
     "Аня ударил(а) по ногам но не попал(а) "},
};

TEST(PhysicalAttack, HitsMissesDamageAndBurn) {
    for (const HitCase& c : hitCases) {
        SCOPED_TRACE(c.what);
        BattleFixture f;
        f.s.hero1.atak = c.atak;
        f.s.hero2.bron = c.bron;
        f.s.hitChance[static_cast<std::size_t>(2 * c.k)] = c.chance;
        // Set to the opposite chance, so that reading the wrong player's entry turns many of the
        // cases round, such as chance 0 into 100.
        f.s.hitChance[static_cast<std::size_t>(2 * c.k + 1)] = 100 - c.chance;  // not player 1's
        // A strike must clear the mover's last spell, whether it hits or misses.
        f.s.hero1.lastMagic = 4;
        // Marker values: a hit overwrites uron and mpBurn, while a miss must leave 777 and 55
        // standing.
        f.s.uron = 777;
        f.s.mpBurn = 55;
        for (auto r : c.rolls) f.random.queue(r);

        bodyPartButton(f.w, c.k).click();

        // Together these two checks pin the number of draws: nothing left over and nothing extra,
        // so a miss draws no damage roll. An extra draw would shift every later one.
        EXPECT_EQ(f.random.queued(), 0u);
        EXPECT_EQ(f.random.draws(), c.rolls.size());
        EXPECT_EQ(f.w.Memo1.text(), c.log);
        // The mover gets its own gain of 7 health and 3 mana in the same move, hit or miss.
        EXPECT_EQ(f.s.hero1.hp, 507);
        EXPECT_EQ(f.s.hero1.mp, 503);
        EXPECT_EQ(f.s.hero1.lastMagic, 0);
        EXPECT_EQ(f.s.hod, 2);
        // The defender gains too, 5 health and 2 mana, before or besides the loss. With armour 150
        // the result is 505 + 7 = 512, more than it started with.
        EXPECT_EQ(f.s.hero2.hp, 505 - c.dealt);
        EXPECT_EQ(f.s.hero2.mp, 502 - c.burn);
        EXPECT_EQ(f.s.uron, c.hit ? c.dealt : 777);
        EXPECT_EQ(f.s.mpBurn, c.hit ? c.burn : 55);
        // Holds the last draw: the damage roll after a hit, the hit roll after a miss.
        EXPECT_EQ(f.s.roll, c.rolls.back());
        EXPECT_EQ(f.s.hero2.lastMagic, 0);
        EXPECT_EQ(f.s.hero1.atak, c.atak);
        EXPECT_EQ(f.s.hero2.bron, c.bron);
        EXPECT_TRUE(f.battleShown());
    }
}

TEST(PhysicalAttack, PlayerTwoStrikesWithItsOwnChanceAndTheSameRules) {
    BattleFixture f;
    f.s.hitChance[2] = 100;  // player 1's chest
    f.s.hitChance[3] = 0;    // player 2's chest
    f.s.hero2.atak = 45;
    f.s.hero2.lastMagic = 6;

    // All three rolls are queued before the first click and are used in this order, two by player
    // 1's hit and one by player 2's miss.
    f.draws({60});  // player 1: hits (chance 100) ...
    f.draws({50});  // ... for 15
    f.draws({1});   // player 2: misses against chance 0
    f.click(f.w.Grud);
    // The same button, now struck by player 2, as the first click passed the move. The roll of 1
    // misses against 0 but would hit against player 1's 100, so it shows whose chance is read.
    f.click(f.w.Grud);
    EXPECT_EQ(f.w.Memo1.text(),
              "Боря ударил(а) в грудь но не попал(а) "
              "Аня ударил(а) в грудь и нанес(ла) 15 едениц урона сжег(ла)2 маны противника ");
    EXPECT_EQ(f.s.hero2.lastMagic, 0);
    EXPECT_EQ(f.s.hod, 1);

    f.draws({0, 50});  // player 1's legs
    f.click(f.w.Nogi);
    f.draws({0, 50});  // player 2's legs, atak 45: 26 into hero1
    f.click(f.w.Nogi);
    // Four moves have been made, and hero1 gains in each of them, its opponent's included: 500 +
    // 28 - 26 = 502.
    EXPECT_EQ(f.s.hero1.hp, 500 + 7 * 4 - 26);
    EXPECT_EQ(f.s.hero1.mp, 500 + 3 * 4);
    EXPECT_EQ(f.s.uron, 26);
    // A strike at the legs burns nothing, and it writes that 0 over the earlier value.
    EXPECT_EQ(f.s.mpBurn, 0);
}

TEST(PhysicalAttack, PassingTheMoveShowsTheNextMoversChancesAndRanges) {
    BattleFixture f;
    ui::Label* procent[] = {&f.w.ProcentGolova, &f.w.ProcentGrud, &f.w.ProcentZivot,
                            &f.w.ProcentRuki, &f.w.ProcentNogi};
    ui::Label* ataka[] = {&f.w.AtakaGolova, &f.w.AtakaGrud, &f.w.atakaZivot, &f.w.AtakaRuki,
                          &f.w.AtakaNogi};
    f.s.hero2.atak = 30;
    // Called after atak is set, so that player 2's ranges are worked out from 30.
    game::computeAttackRanges(f.g, 2);
    // The ends are the weakest and the strongest roll, 50 % and 150 % of atak. For the chest, 30
    // gives 15 and 45, and half as much again is 22.5 and 67.5, shown as 22-67.
    const char* twoRanges[] = {"20-63", "22-67", "16-49", "15-45", "8-27"};
    const char* oneRanges[] = {"6-21", "7-22", "5-16", "5-15", "2-9"};

    f.miss();
    EXPECT_EQ(f.w.hodit.caption(), "ходит Боря");
    for (int k = 0; k < 5; ++k) {
        // The odd entries are player 2's and the even ones player 1's: for the belly, k = 2, the
        // label shows "c5" now and "c4" once the move is back.
        EXPECT_EQ(procent[k]->caption(), "c" + std::to_string(2 * k + 1));
        EXPECT_EQ(ataka[k]->caption(), twoRanges[k]);
    }
    f.miss();
    EXPECT_EQ(f.w.hodit.caption(), "ходит Аня");
    for (int k = 0; k < 5; ++k) {
        EXPECT_EQ(procent[k]->caption(), "c" + std::to_string(2 * k));
        EXPECT_EQ(ataka[k]->caption(), oneRanges[k]);
    }
}

// The strikes alternate between the players, and each new entry goes in front of the older ones,
// so the expected text reads from the last strike back to the first.
TEST(PhysicalAttack, TheLogKeepsEveryMoveNewestFirst) {
    BattleFixture f;
    f.draws({10, 50});
    f.click(f.w.Golova);
    f.draws({90});
    f.click(f.w.Grud);
    f.draws({0, 50});
    f.click(f.w.Nogi);
    // 123 % of 10 is 12.3, dealt as 12, too little for an arm hit to burn any mana.
    f.draws({20, 73});
    f.click(f.w.Ruki);
    EXPECT_EQ(f.w.Memo1.text(),
              "Боря ударил(а) по рукам и нанес(ла) 12 едениц урона сжег(ла)0 маны противника "
              "Аня ударил(а) по ногам и нанес(ла) 5 едениц урона сжег(ла)0 маны противника "
              "Боря ударил(а) в грудь но не попал(а) "
              "Аня ударил(а) в челюсть и нанес(ла) 13 едениц урона сжег(ла)4 маны противника ");
}

}  // namespace
