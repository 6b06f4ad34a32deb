// The computer's move in a single-player battle: which button each plan
// presses, the fallback to the chest attack, and its place inside the
// player's end of move.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "battle_fixture.h"

namespace {

using battle_tests::BattleFixture;
using Arts = std::array<std::int32_t, 6>;

// The computer's artifacts by its gold and plan.
const Arts k400 = {15, 16, 7, 5, 0, 0};
const Arts k500 = {15, 16, 13, 14, 5, 0};
const Arts k650plan0 = {15, 16, 16, 14, 13, 0};
const Arts k650plan1 = {15, 16, 13, 17, 5, 3};

const std::string kPlayerMiss = "Аня ударил(а) по ногам но не попал(а) ";
const std::string kChestMiss = "Компьютер ударил(а) в грудь но не попал(а) ";
const std::string kBurn = "Компьютер сотворил магию \"Сжигание маны\" и нанес 50 едениц урона ";

// Player 2 is the computer's Рыцарь смерти; its mana does not regenerate, so
// the plan sees exactly the mana a case gives it.
void computerGame(BattleFixture& f, int plan, const Arts& arts, std::int32_t mp,
                  std::int32_t lastMagic) {
    f.s.singleGame = 1;
    f.s.compVariant = plan;
    f.s.hero2.name = "Компьютер";
    f.s.hero2.arts = arts;
    f.s.hero2.mp = mp;
    f.s.hero2.mpMax = 2000;
    f.s.hero2.mpreg = 0;
    f.s.hero2.lastMagic = lastMagic;
    f.startGauges();
}

TEST(Computer, EachTurnPressesTheFirstOptionThatApplies) {
    struct Case {
        const char* what;
        int plan;
        Arts arts;
        std::int32_t mp, lastMagic;
        std::vector<std::int32_t> rolls;
        std::int32_t lastMagicAfter;
        std::string entry;
    };
    const Case cases[] = {
        {"plan 0, exactly 400: B2, and no chest attack after it", 0, k400, 400, 0, {50}, 2, kBurn},
        {"plan 0, 399: the chest", 0, k400, 399, 0, {100}, 0, kChestMiss},
        {"plan 1, 299: the chest", 1, k650plan1, 299, 0, {100}, 0, kChestMiss},
        {"plan 1, 400 list, 400: B2", 1, k400, 400, 0, {50}, 2, kBurn},
        {"plan 1, 300 after B2: B4, the vampire's bite", 1, k650plan1, 300, 2, {}, 4,
         "Компьютер сотворил магию \"Укус вампира\" и нанес 300 едениц урона "},
        {"plan 1, 500 after B2: B4 before B2 again", 1, k650plan1, 500, 2, {}, 4,
         "Компьютер сотворил магию \"Укус вампира\" и нанес 300 едениц урона "},
        {"plan 1, 500 list, 300 after B2: B4, healing", 1, k500, 300, 2, {}, 4,
         "Компьютер сотворил магию \"Лечение\" и востановил 150 НР "},
        {"plan 0, 650 list after B2: B3", 0, k650plan0, 800, 2, {50}, 3, kBurn},
        {"plan 0, 650 list after B3: B2", 0, k650plan0, 800, 3, {50}, 2, kBurn},
        // No option applies: the computer strikes the chest rather than stay on its turn.
        {"plan 0, 400 list, 500 after B2: the chest", 0, k400, 500, 2, {100}, 0, kChestMiss},
        {"plan 0, 500 list, 400 after B2: the chest", 0, k500, 400, 2, {100}, 0, kChestMiss},
        {"plan 1, 350 after B4: the chest", 1, k650plan1, 350, 4, {100}, 0, kChestMiss},
        {"plan 1, 399 after B4: the chest", 1, k500, 399, 4, {100}, 0, kChestMiss},
        // The pick would be refused (artifact 5 casts nothing): the chest instead.
        {"plan 1, 400 list, 350: B4 holds no spell, the chest", 1, k400, 350, 0, {100}, 0, kChestMiss},
        {"plan 1, 400 list, 500 after B2: B4 holds no spell, the chest", 1, k400, 500, 2, {100}, 0,
         kChestMiss},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BattleFixture f;
        computerGame(f, c.plan, c.arts, c.mp, c.lastMagic);
        f.draws({100});  // player 1 misses
        for (auto r : c.rolls) f.random.queue(r);

        f.click(f.w.Nogi);

        EXPECT_EQ(f.random.queued(), 0u);
        EXPECT_EQ(f.random.draws(), 1 + c.rolls.size());
        EXPECT_EQ(f.w.Memo1.text(), c.entry + kPlayerMiss);
        EXPECT_EQ(f.s.hero2.lastMagic, c.lastMagicAfter);
        EXPECT_EQ(f.s.hod, 1);
        EXPECT_EQ(f.w.hodit.caption(), "ходит Аня");
        EXPECT_EQ(f.w.ProcentGolova.caption(), "c0");
        EXPECT_TRUE(f.battleShown());
    }
}

TEST(Computer, SixHundredFiftyGoldPlanZeroAlternatesItsTwoSabres) {
    BattleFixture f;
    computerGame(f, 0, k650plan0, 1300, 0);
    struct Turn {
        std::int32_t roll;  // the burn's roll (50), or the chest attack's miss (100)
        std::int32_t lastMagic, mp;
    };
    const Turn turns[] = {{50, 2, 900}, {50, 3, 500}, {50, 2, 100}, {100, 0, 100}, {100, 0, 100}};
    for (const Turn& t : turns) {
        f.draws({100, t.roll});  // player 1 misses, then the computer
        f.click(f.w.Nogi);
        EXPECT_EQ(f.s.hero2.lastMagic, t.lastMagic);
        EXPECT_EQ(f.s.hero2.mp, t.mp);
        EXPECT_EQ(f.s.hod, 1);
    }
    EXPECT_EQ(f.random.queued(), 0u);
}

TEST(Computer, ItsChestAttackUsesPlayerTwosChanceAndItsName) {
    BattleFixture f;
    computerGame(f, 0, k400, 0, 0);
    f.s.hitChance[2] = 0;   // player 1's chest
    f.s.hitChance[3] = 40;  // player 2's chest
    f.draws({100});         // player 1 misses
    f.draws({40, 50});      // the computer hits for 15
    f.click(f.w.Nogi);
    EXPECT_EQ(f.w.Memo1.text(),
              "Компьютер ударил(а) в грудь и нанес(ла) 15 едениц урона сжег(ла)2 маны противника " +
                  kPlayerMiss);
    EXPECT_EQ(f.s.hero1.hp, 500 + 7 + 7 - 15);
}

TEST(Computer, MovesBeforeTheEndTestOfThePlayersMove) {
    struct Case {
        const char* what;
        int plan;
        Arts arts;
        std::int32_t mp, lastMagic;
        std::vector<std::int32_t> rolls;
        bool survives;
        std::int32_t hp2;
        std::string entry;
    };
    const Case cases[] = {
        {"a chest attack: regenerated to its hpreg, still beaten", 0, k400, 0, 0, {100}, false, 5,
         kChestMiss},
        // 302 mana: player 1's hit burns 2, which leaves exactly 300 for B4.
        {"healing lifts it back into the fight", 1, k500, 302, 2, {}, true, 155,
         "Компьютер сотворил магию \"Лечение\" и востановил 150 НР "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BattleFixture f;
        computerGame(f, c.plan, c.arts, c.mp, c.lastMagic);
        f.s.hero2.hp = 10;
        f.s.hitChance[2] = 100;
        f.draws({0, 50});  // player 1's chest hit for 15 takes hero2 to 0
        for (auto r : c.rolls) f.random.queue(r);

        f.click(f.w.Grud);

        EXPECT_EQ(f.w.Memo1.text(),
                  c.entry + "Аня ударил(а) в грудь и нанес(ла) 15 едениц урона сжег(ла)2 маны противника ");
        EXPECT_EQ(f.s.hero2.hp, c.hp2);
        EXPECT_EQ(f.s.hod, 1);
        EXPECT_EQ(f.battleShown(), c.survives);
        EXPECT_EQ(f.w.Label5.visible(), !c.survives);
        if (!c.survives) {
            EXPECT_EQ(f.w.Label5.caption(), "Аня выиграл! Поздравляем его со славной победой!");
        }
    }
}

TEST(Computer, APlayersRefusedPressLeavesTheComputerIdle) {
    BattleFixture f;
    computerGame(f, 0, k400, 1000, 0);
    f.w.A1.click();  // player 1's empty slot
    EXPECT_EQ(f.w.Memo1.text(), "");
    EXPECT_EQ(f.s.hod, 1);
    EXPECT_EQ(f.s.hero2.mp, 1000);
    EXPECT_EQ(f.random.draws(), 0u);
}

TEST(Computer, ATwoPlayerGameNeverLetsTheComputerMove) {
    BattleFixture f;
    f.s.compVariant = 1;
    f.s.hero2.arts = k650plan1;
    f.s.hero2.mp = 1000;
    f.miss();
    EXPECT_EQ(f.s.hod, 2);
    EXPECT_EQ(f.w.Memo1.text(), kPlayerMiss);
    EXPECT_EQ(f.s.hero2.lastMagic, 0);
    EXPECT_EQ(f.w.hodit.caption(), "ходит Боря");
}

}  // namespace
