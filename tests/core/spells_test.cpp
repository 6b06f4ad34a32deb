// Casting from the sixteen slots: every active spell of the artifacts and the
// classes, the refusals, and the spells with edges of their own.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <vector>

#include "battle_fixture.h"

namespace {

using battle_tests::BattleFixture;
using battle_tests::HeroSetup;

// A spell cast from slot `slot` (artifact `art` in slot 1, or a class spell).
struct SpellCase {
    // Only labels failure messages. It can differ from the name in the log: "Лечение (Палладин)"
    // is marked to tell it from the spell of artifact 14, which is logged under the same name.
    const char* spell;
    std::int32_t art;   // 0: a class spell
    std::int32_t clas;  // the caster's class (8 has two passive slots)
    // 1 to 6 hold artifacts, 7 and 8 belong to the class.
    int slot;
    // The random numbers the cast takes, in order. The test also checks their count, so a spell
    // listed with none must draw none.
    std::vector<std::int32_t> rolls;
    std::int32_t uron;  // -1: uron is left as it was
    // Values at the end of the move, regeneration included. "Струя воды" costs 50 mana, so the
    // caster ends at 500 + 10 - 50 = 460; its 50 damage less 25 % for bron is 37, so the target
    // ends at 905 - 37 = 868.
    std::int32_t casterHp, casterMp, targetHp, targetMp;
    std::string log;     // after the caster's name
    // Last and with a default, so only "Проклятие", the one row that lowers the attack, has to
    // give it.
    std::int32_t targetAtak = 20;
};

// Caster: sila 45, konc 25, lovk 37, atak 30, hp 600 (+10), mp 500 (+10).
// Target: atak 20, bron 25, hp 900 (+5), mp 500 (+5). All caps 1000.
// After the regeneration: caster 610 / 510, target 905 / 505.
const std::vector<SpellCase> spellCases = {
    {"Струя воды", 6, 8, 1, {}, 37, 610, 460, 868, 505,
     " сотворил магию \"Струя воды\" и нанес 37 едениц урона "},
    {"Ледяная глыба", 7, 8, 1, {}, 45, 610, 455, 860, 505,
     " сотворил магию \"Ледяная глыба\" и нанес 45 едениц урона "},
    {"Сильный удар", 8, 8, 1, {50}, 67, 610, 360, 838, 505,
     " сотворил магию \"Сильный удар\" и нанес 67 едениц урона "},
    {"Святое слово", 10, 8, 1, {}, -1, 710, 430, 905, 505,
     " сотворил магию \"Святое слово\" и востоновил 100 НР "},
    {"Востоновление маны", 11, 8, 1, {}, -1, 510, 610, 905, 505,
     " сотворил магию \"Востоновление маны\" и востоновил 100 МР "},
    {"Лечение", 14, 8, 1, {}, -1, 760, 430, 905, 505,
     " сотворил магию \"Лечение\" и востановил 150 НР "},
    {"Сжигание маны", 16, 8, 1, {20}, 78, 610, 110, 827, 305,
     " сотворил магию \"Сжигание маны\" и нанес 78 едениц урона "},
    {"Укус вампира", 17, 8, 1, {}, 225, 910, 210, 680, 505,
     " сотворил магию \"Укус вампира\" и нанес 225 едениц урона "},
    {"Взгляд Незелрува", 18, 8, 1, {}, 300, 610, 260, 605, 505,
     " сотворил магию \"Взгляд Незелрува\" и нанес 300 едениц урона "},
    {"Магия силы", 19, 8, 1, {}, 286, 610, 60, 619, 505,
     " сотворил магию \"Магия силы\" и нанес 286 едениц урона "},
    {"Магия концентрации", 20, 8, 1, {}, 159, 610, 60, 746, 505,
     " сотворил магию \"Магия концентрации\" и нанес 159 едениц урона "},
    {"Магия ловкости", 21, 8, 1, {}, 277, 610, 60, 628, 505,
     " сотворил магию \"Магия ловкости\" и нанес 277 едениц урона "},
    {"Огненный шар", 0, 1, 7, {}, 175, 610, 260, 730, 505,
     " сотворил магию \"Огненный шар\" и нанес 175 едениц урона "},
    {"Комбо удар", 0, 2, 7, {}, 131, 610, 395, 774, 505,
     " сотворил магию \"Комбо удар\" и нанес 131 едениц урона "},
    {"Критический удар", 0, 2, 8, {30}, 72, 610, 390, 833, 505,
     " сотворил магию \"Критический удар\" и нанес 72 едениц урона "},
    {"Лечение (Палладин)", 0, 3, 7, {}, 117, 727, 410, 905, 505,
     " сотворил магию \"Лечение\" и востановил 117 HP "},
    {"Удaр зверя", 0, 4, 7, {}, 150, 770, 270, 755, 505,
     " сотворил магию \"Уд" "a" "р зверя\" и нанес 150 едениц урона "},
    {"Воздушный кулак", 0, 5, 7, {}, 188, 610, 360, 717, 505,
     " сотворил магию \"Воздушный кулак\" и нанес 188 едениц урона "},
    {"Смертельный удар", 0, 6, 8, {}, 251, 610, 290, 654, 505,
     " сотворил магию \"Смертельный удар\" и нанес 251 едениц урона "},
    {"Обмен жизнями", 0, 7, 7, {}, 108, 747, 310, 797, 505,
     " сотворил магию \"Обмен жизнями\" и нанес 108 едениц урона "},
    {"Атака медведя", 0, 7, 8, {}, 80, 610, 410, 825, 505,
     " сотворил магию \"Атака медведя\" и нанес 80 едениц урона "},
    {"Исцеление", 0, 9, 7, {}, 98, 708, 310, 905, 505,
     " сотворил магию \"Исцеление\" и востановил 98 HP "},
    {"Проклятие", 0, 10, 7, {}, -1, 610, 360, 905, 505,
     " сотворил магию \"Проклятие\" ", 16},
    {"Темная молния", 0, 10, 8, {}, 91, 610, 230, 814, 505,
     " сотворил магию \"Темная молния\" и нанес 91 едениц урона "},
};

// Hit points and mana lie well below the caps of 1000, so regeneration and healing show in full
// and are not cut off.
const HeroSetup kCaster{"", 600, 1000, 10, 500, 1000, 10, 30, 10, 45, 25, 37};
// The target's 25 bron makes every damage figure in the table differ from the raw one.
const HeroSetup kTarget{"", 900, 1000, 5, 500, 1000, 5, 20, 25};

// Player p casts at the other player, whose move it then is.
void setUpCast(BattleFixture& f, int p) {
    // Copies, because the constants leave the names blank and each fixture supplies its own for
    // the log and the move caption.
    HeroSetup caster = kCaster, target = kTarget;
    caster.name = f.s.hero(p).name;
    target.name = f.s.hero(3 - p).name;
    battle_tests::setUp(f.s.hero(p), caster);
    battle_tests::setUp(f.s.hero(3 - p), target);
    // A slot answers only on its owner's move, so the caster must be the one to move.
    f.s.hod = p;
    // A marker no spell in the table produces: if it is still there after the cast, the spell did
    // not touch uron.
    f.s.uron = 999;
    f.s.uronText = "999";
}

// Runs every row twice, with the caster as player 1 and as player 2, so a handler that mixes up
// the sides fails in one of the two.
TEST(Spells, EveryActiveSpellOfBothTablesFromEitherSide) {
    for (const SpellCase& c : spellCases) {
        for (int p = 1; p <= 2; ++p) {
            SCOPED_TRACE(std::string(c.spell) + " by player " + std::to_string(p));
            BattleFixture f;
            setUpCast(f, p);
            game::chel& caster = f.s.hero(p);
            game::chel& target = f.s.hero(3 - p);
            caster.clas = c.clas;
            // Slot 1 is arts[0]. For class spells this stores 0 and the click goes to slot 7 or 8.
            caster.arts[0] = c.art;
            for (auto r : c.rolls) f.random.queue(r);

            f.w.slot(p, c.slot).click();

            // Equality catches a spell that draws too often as well as one that ignores its roll.
            EXPECT_EQ(f.random.draws(), c.rolls.size());
            if (!c.rolls.empty()) {
                EXPECT_EQ(f.s.roll, c.rolls.back());
            }
            // Rolled damage, worked for "Сжигание маны" with a roll of 20: (50 + 20) x 30 x 5 /
            // 100 = 105, and 25 % less for bron gives 78.
            EXPECT_EQ(f.s.uron, c.uron == -1 ? 999 : c.uron);
            EXPECT_EQ(f.s.uronText, std::to_string(c.uron == -1 ? 999 : c.uron));
            // The caster's side shows both gains and costs: "Святое слово" heals 610 to 710, while
            // "Востоновление маны" pays 100 hit points for 100 mana and ends at 510 and 610.
            EXPECT_EQ(caster.hp, c.casterHp);
            EXPECT_EQ(caster.mp, c.casterMp);
            EXPECT_EQ(target.hp, c.targetHp);
            EXPECT_EQ(target.mp, c.targetMp);
            EXPECT_EQ(target.atak, c.targetAtak);
            EXPECT_EQ(caster.atak, 30);
            EXPECT_EQ(f.w.Memo1.text(), caster.name + c.log);
            // The slot number is remembered, not the spell; the rule against using a slot twice in
            // a row rests on it.
            EXPECT_EQ(caster.lastMagic, c.slot);
            EXPECT_EQ(f.s.hod, 3 - p);
            EXPECT_EQ(f.w.hodit.caption(), "ходит " + target.name);
            // One label is checked on each side, the caster's HP and the target's MP, since a cast
            // has to refresh both players' panels.
            EXPECT_EQ((p == 1 ? f.w.HarHP1 : f.w.HarHP2).caption(), std::to_string(c.casterHp));
            EXPECT_EQ((p == 1 ? f.w.HarMP2 : f.w.HarMP1).caption(), std::to_string(c.targetMp));
            EXPECT_TRUE(f.battleShown());
        }
    }
}

// Everything a refused press must leave as it was.
struct Snapshot {
    // The HP and MP labels are left out on purpose: a refused press still refreshes them, so
    // comparing them would fail.
    std::int32_t hp1, mp1, hp2, mp2, lastMagic1, lastMagic2, atak1, atak2, hod, uron, roll;
    std::string uronText, log, hodit;
    // Defaulted, so a new member is compared at once, but it must also be added to snapshot() and
    // to the output below.
    bool operator==(const Snapshot&) const = default;
};

// Lets a failed comparison print both states in readable form.
std::ostream& operator<<(std::ostream& os, const Snapshot& s) {
    return os << "hp " << s.hp1 << "/" << s.hp2 << " mp " << s.mp1 << "/" << s.mp2
              << " lastMagic " << s.lastMagic1 << "/" << s.lastMagic2 << " atak " << s.atak1
              << "/" << s.atak2 << " hod " << s.hod << " uron " << s.uron << " roll " << s.roll
              << " uronText " << s.uronText << " log [" << s.log << "] hodit " << s.hodit;
}

Snapshot snapshot(const BattleFixture& f) {
    const game::GameState& s = f.s;
    // Filled by position, so the order must match the members: hp and mp of hero 1, then of hero
    // 2. Most are plain integers, and a swap would go unnoticed by the compiler.
    return {s.hero1.hp, s.hero1.mp, s.hero2.hp, s.hero2.mp, s.hero1.lastMagic, s.hero2.lastMagic,
            s.hero1.atak, s.hero2.atak, s.hod, s.uron, s.roll, s.uronText, f.w.Memo1.text(),
            f.w.hodit.caption()};
}

// The press is refused: nothing changes, but the move is still ended (which
// fills the empty HP labels of the fixture).
void expectRefused(BattleFixture& f, int p, int k) {
    const Snapshot before = snapshot(f);
    const std::size_t draws = f.random.draws();
    f.w.slot(p, k).click();
    EXPECT_EQ(snapshot(f), before);
    // A refusal must come before any roll; a number taken here would shift every later draw.
    EXPECT_EQ(f.random.draws(), draws);
    EXPECT_EQ(f.w.HarHP1.caption(), std::to_string(f.s.hero1.hp));
    EXPECT_EQ(f.w.HarMP2.caption(), std::to_string(f.s.hero2.mp));
    EXPECT_TRUE(f.battleShown());
}

TEST(Spells, RefusedPressesChangeNothing) {
    // setUp brings about a single reason for refusal; p and k name the slot that is then pressed.
    struct Refusal {
        std::string what;
        std::function<void(BattleFixture&)> setUp;
        int p, k;
    };
    // The mana cases sit just under a limit: 49 is one short of the 50 that "Струя воды" takes,
    // 399 one short of the 400 of "Сжигание маны". The empty-slot case has a castable artifact in
    // slot 1 and presses slot 3, so the pressed slot alone must count.
    std::vector<Refusal> refusals = {
        {"not the caster's move", [](BattleFixture& f) { f.s.hero1.arts[0] = 6; f.s.hod = 2; }, 1, 1},
        {"B1 while player 1 moves", [](BattleFixture& f) { f.s.hero2.arts[0] = 6; }, 2, 1},
        {"an empty slot", [](BattleFixture& f) { f.s.hero1.arts[0] = 6; }, 1, 3},
        {"a passive class slot (Палладин, A8)", [](BattleFixture& f) { f.s.hero1.clas = 3; }, 1, 8},
        {"a passive class slot (Рыцарь смерти, B7)", [](BattleFixture& f) { f.s.hod = 2; }, 2, 7},
        {"a passive class slot (Рыцарь смерти, B8)", [](BattleFixture& f) { f.s.hod = 2; }, 2, 8},
        {"Огненный шар with 259 mana", [](BattleFixture& f) { f.s.hero1.clas = 1; f.s.hero1.mp = 259; }, 1, 7},
        {"Сжигание маны with 399 mana", [](BattleFixture& f) { f.s.hero1.arts[1] = 16; f.s.hero1.mp = 399; }, 1, 2},
        {"Струя воды with 49 mana", [](BattleFixture& f) { f.s.hero1.arts[0] = 6; f.s.hero1.mp = 49; }, 1, 1},
        {"Востоновление маны with 99 hp", [](BattleFixture& f) { f.s.hero1.arts[0] = 11; f.s.hero1.hp = 99; }, 1, 1},
        {"the slot cast from last", [](BattleFixture& f) { f.s.hero1.arts[0] = 6; f.s.hero1.lastMagic = 1; }, 1, 1},
        {"the class slot cast from last", [](BattleFixture& f) { f.s.hero1.clas = 7; f.s.hero1.lastMagic = 8; }, 1, 8},
    };
    // Together with the twelve artifacts in spellCases these nine cover all 21 ids. The mana of
    // 1000 rules out a refusal for lack of it, and id is captured by value because the lambda runs
    // after this loop has ended.
    for (std::int32_t id : {1, 2, 3, 4, 5, 9, 12, 13, 15})
        refusals.push_back({"artifact " + std::to_string(id) + " has no spell",
                            [id](BattleFixture& f) { f.s.hero1.arts[0] = id; f.s.hero1.mp = 1000; }, 1, 1});
    for (const Refusal& r : refusals) {
        SCOPED_TRACE(r.what);
        BattleFixture f;
        // Recognisable old values, so a press that clears or rewrites the last damage or the log
        // is noticed.
        f.s.uron = 42;
        f.s.uronText = "42";
        f.w.Memo1.setText("earlier ");
        // Runs after the common values are set, so a case may override them.
        r.setUp(f);
        expectRefused(f, r.p, r.k);
    }
}

TEST(Spells, NoSlotTwiceInARowButAnyOtherMoveInBetween) {
    BattleFixture f;
    f.s.hero1.mp = 1000;
    // With the same spell in both slots the test can tell a rule about slots from one about
    // spells: A2 may cast right after A1 did.
    f.s.hero1.arts = {6, 6, 0, 0, 0, 0};  // the same artifact in two slots

    f.w.A1.click();
    EXPECT_EQ(f.s.hero1.lastMagic, 1);
    f.miss();
    // Player 2's move in between does not free the slot; player 1 has to make another move first.
    expectRefused(f, 1, 1);

    f.w.A2.click();
    f.miss();
    f.w.A1.click();
    EXPECT_EQ(f.s.hod, 2);
    f.miss();

    f.miss();  // player 1's strike clears the last slot
    EXPECT_EQ(f.s.hero1.lastMagic, 0);
    f.miss();
    f.w.A1.click();
    EXPECT_EQ(f.s.hod, 2);
    EXPECT_EQ(f.s.hero1.lastMagic, 1);
    // Nine moves are completed, each bringing player 2 five hit points, and four casts cost 50
    // each: 500 + 45 - 200 = 345. The refused press adds no regeneration.
    EXPECT_EQ(f.s.hero2.hp, 500 + 5 * 9 - 50 * 4);
}

TEST(Spells, StrujaVodyNeedsFiftyManaBeforeTheRegeneration) {
    BattleFixture f;
    f.s.hero1.arts[0] = 6;
    // The least that casts. The 49 refused above would reach 52 with the fixture's regeneration of
    // 3, so the check must look at the mana before it is added.
    f.s.hero1.mp = 50;
    f.s.hero1.mpreg = 10;
    f.w.A1.click();
    EXPECT_EQ(f.s.hero1.mp, 10);
    EXPECT_EQ(f.s.uron, 50);
    EXPECT_EQ(f.s.hod, 2);
}

TEST(Spells, RestoringManaWithExactlyAHundredHitPointsBeatsTheCaster) {
    // 100 and 101 lie on either side of defeat; 99 is refused outright in the test of refusals.
    for (std::int32_t hp : {100, 101}) {
        SCOPED_TRACE(hp);
        BattleFixture f;
        f.s.hero1.arts[0] = 11;
        f.s.hero1.hp = hp;
        f.w.A1.click();
        // With 100 the hero ends at 7 and is beaten all the same, so the 100 paid is weighed
        // against the hit points before regeneration. With 101 the hero ends at 8 and the battle
        // goes on.
        EXPECT_EQ(f.s.hero1.hp, hp + 7 - 100);
        EXPECT_EQ(f.s.hero1.mp, 500 + 3 + 100);
        EXPECT_EQ(f.battleShown(), hp == 101);
        EXPECT_EQ(f.w.Label5.visible(), hp == 100);
        if (hp == 100) {
            EXPECT_EQ(f.w.Label5.caption(), "Боря выиграл! Поздравляем его со славной победой!");
        }
    }
}

TEST(Spells, RestoringManaFromA2IsSpelledWithAnA) {
    BattleFixture f;
    f.s.hero1.arts[1] = 11;
    f.s.hero2.arts[1] = 11;
    f.w.A2.click();
    f.w.B2.click();
    // The newest entry stands first, so the text begins with the cast from B2, made by player 2,
    // and ends with the one from A2. Only A2 has the spelling with an "а".
    EXPECT_EQ(f.w.Memo1.text(),
              "Боря сотворил магию \"Востоновление маны\" и востоновил 100 МР "
              "Аня сотворил магию \"Востоновление маны\" и востановил 100 МР ");
}

TEST(Spells, BurningManaOfATargetWithLessThan200LeavesItEmpty) {
    BattleFixture f;
    f.s.hero1.arts[0] = 16;
    f.s.hero2.mp = 100;
    f.draws({50});
    f.w.A1.click();
    // Up to 200 is burned; a target with 100 stops at 0 instead of going below.
    EXPECT_EQ(f.s.hero2.mp, 0);
    EXPECT_EQ(f.w.HarMP2.caption(), "0");
    EXPECT_EQ(f.s.uron, 50);  // (50 + 50) x 10 x 5 / 100, no armour
    EXPECT_EQ(f.s.hero1.mp, 500 + 3 - 400);
}

TEST(Spells, HealingAtTheCapStaysAtTheCapAndKeepsTheLastHit) {
    BattleFixture f;
    f.draws({0, 50});
    // Sets uron to 15 and passes the move to player 2, who can then cast from B1.
    f.w.Grud.click();  // player 1 hits for 15
    f.s.hero2.arts[0] = 14;
    f.s.hero2.hp = f.s.hero2.hpMax;
    f.w.B1.click();
    EXPECT_EQ(f.s.hero2.hp, 1000);
    EXPECT_EQ(f.w.HarHP2.caption(), "1000");
    // The healing leaves uron alone, so it still holds the damage of the strike.
    EXPECT_EQ(f.s.uron, 15);
}

TEST(Spells, BeastStrikeMayTakeManaBelowZero) {
    BattleFixture f;
    f.s.hero1.clas = 4;
    // 200 is enough to cast although the spell takes 240 (510 to 270 in the table): 200 + 10 - 240
    // would be -30, and the mana ends at 0.
    f.s.hero1.mp = 200;
    f.s.hero1.mpreg = 10;
    f.s.hero2.bron = 20;
    f.w.A7.click();
    EXPECT_EQ(f.s.uron, 160);
    EXPECT_EQ(f.s.hero1.mp, 0);
    EXPECT_EQ(f.w.HarMP1.caption(), "0");
    // The gain is not the damage handed back: the table row also gains 160, from 610 to 770, where
    // the damage is only 150.
    EXPECT_EQ(f.s.hero1.hp, 500 + 7 + 160);
    EXPECT_EQ(f.s.hero2.hp, 500 + 5 - 160);
}

TEST(Spells, HealingAtFullManaGivesANegativeAmount) {
    BattleFixture f;
    f.s.hero1.clas = 9;
    // The amount fits a fifth of the mana missing after regeneration: (1000 - 1010) / 5 = -2 here,
    // and (1000 - 510) / 5 = 98 in the table.
    f.s.hero1.mp = f.s.hero1.mpMax;
    f.s.hero1.mpreg = 10;
    f.w.A7.click();
    EXPECT_EQ(f.s.uron, -2);
    EXPECT_EQ(f.s.hero1.hp, 500 + 7 - 2);
    // Regeneration may pass mpMax for a moment: the 200 are taken from 1010, not from 1000.
    EXPECT_EQ(f.s.hero1.mp, 1000 + 10 - 200);
    EXPECT_EQ(f.w.Memo1.text(), "Аня сотворил магию \"Исцеление\" и востановил -2 HP ");
}

TEST(Spells, ThreeCursesLowerAnAttackOf30To18) {
    BattleFixture f;
    f.s.hero1.clas = 10;
    f.s.hero1.mp = 1000;
    // Without regeneration the mana shows exactly three payments of 150, however many moves pass
    // in between.
    f.s.hero1.mpreg = 0;
    f.s.hero1.atak = 40;
    // A marker that shows whether the cast rewrites the caster's own attack text.
    f.s.hero1.atakText = "kept";
    f.s.hero2.atak = 30;
    game::computeAttackRanges(f.g, 2);
    const std::string ownHeadRange = f.s.atakaText[0];
    const auto procentBefore = f.s.procentText;
    const auto hitBefore = f.s.hitChance;

    f.w.A7.click();
    // The three misses are player 2's, player 1's and player 2's again. Player 1's own strike
    // clears lastMagic, without which the next press of A7 would be refused.
    f.miss();
    f.miss();
    f.miss();
    f.w.A7.click();
    f.miss();
    f.miss();
    f.miss();
    f.w.A7.click();

    // The figures fit 4 points a curse: 30, 26, 22, 18, just as the table's 20 becomes 16.
    EXPECT_EQ(f.s.hero2.atak, 18);
    EXPECT_EQ(f.s.hero1.atak, 40);
    EXPECT_EQ(f.s.hero1.mp, 1000 - 3 * 150);
    // Half to one and a half times the attack: 18 gives 9-27, and the caster's 40 gives 20-60.
    EXPECT_EQ(f.s.hero2.atakText, "9-27");
    EXPECT_EQ(f.w.HarAtak2.caption(), "9-27");
    EXPECT_EQ(f.s.hero1.atakText, "20-60");  // rebuilt from its own, unchanged attack
    // Only the caster's text is rebuilt; the label is not written.
    EXPECT_EQ(f.w.HarAtak1.caption(), "");
    // Player 2's range for each body part, fractions dropped. The chest counts 1.5 times, so 9-27
    // becomes 13.5 and 40.5, shown as 13-40.
    const char* ranges[] = {"12-37", "13-40", "9-29", "9-27", "5-16"};
    ui::Label* labels[] = {&f.w.AtakaGolova, &f.w.AtakaGrud, &f.w.atakaZivot, &f.w.AtakaRuki,
                           &f.w.AtakaNogi};
    for (int k = 0; k < 5; ++k) {
        // Player 2's texts are at the odd indices 1, 3, 5, 7 and 9, next to player 1's at the even
        // ones.
        EXPECT_EQ(f.s.atakaText[2 * k + 1], ranges[k]);
        EXPECT_EQ(labels[k]->caption(), ranges[k]);
    }
    EXPECT_EQ(f.s.atakaText[0], ownHeadRange);  // player 1's own ranges stay as they were
    EXPECT_EQ(f.s.procentText, procentBefore);
    EXPECT_EQ(f.s.hitChance, hitBefore);
    // rfind with position 0 tests for a prefix: the latest curse must stand at the start of the
    // log.
    EXPECT_EQ(f.w.Memo1.text().rfind("Аня сотворил магию \"Проклятие\" ", 0), 0u);

    // The lowered attack is what the next strike uses: 18 x 1.5 at 100 %.
    f.draws({0, 50});
    // It is player 2's move, because the third curse ended player 1's, so the cursed hero is the
    // one who strikes.
    f.w.Grud.click();
    EXPECT_EQ(f.s.uron, 27);
}

// A curse has no floor: an attack below zero deals nothing with every spell that
// multiplies it, where it would otherwise heal the target.
TEST(Spells, DamageSpellsOfAnAttackBelowZeroDealNothing) {
    struct BelowZero {
        const char* spell;
        std::int32_t art, clas;
        int slot;
        std::vector<std::int32_t> rolls;
        std::int32_t targetMp;
    };
    const BelowZero cases[] = {
        {"Сильный удар", 8, 8, 1, {50}, 505},
        {"Сжигание маны", 16, 8, 1, {20}, 305},
        {"Критический удар", 0, 2, 8, {30}, 505},
    };
    for (const BelowZero& c : cases) {
        for (std::int32_t atak : {-1, -50}) {
            SCOPED_TRACE(std::string(c.spell) + " at attack " + std::to_string(atak));
            BattleFixture f;
            setUpCast(f, 1);
            f.s.hero1.atak = atak;
            f.s.hero1.clas = c.clas;
            f.s.hero1.arts[0] = c.art;
            for (auto r : c.rolls) f.random.queue(r);

            f.w.slot(1, c.slot).click();

            EXPECT_EQ(f.random.draws(), c.rolls.size());
            EXPECT_EQ(f.s.uron, 0);
            EXPECT_EQ(f.s.hero2.hp, 905);
            EXPECT_EQ(f.s.hero2.mp, c.targetMp);
            EXPECT_EQ(f.s.hero1.atak, atak);
            EXPECT_EQ(f.w.Memo1.text(), f.s.hero1.name + " сотворил магию \"" + c.spell + "\" и нанес 0 едениц урона ");
        }
    }
}

TEST(Spells, ACurseBelowZeroShowsZeroRangesAndTheStrikeDealsNothing) {
    BattleFixture f;
    f.s.hero1.clas = 10;
    f.s.hero1.mp = 1000;
    f.s.hero2.atak = 2;

    f.w.A7.click();

    EXPECT_EQ(f.s.hero2.atak, -2);  // no floor on the attack itself
    EXPECT_EQ(f.s.hero2.atakText, "0-0");
    EXPECT_EQ(f.w.HarAtak2.caption(), "0-0");
    ui::Label* labels[] = {&f.w.AtakaGolova, &f.w.AtakaGrud, &f.w.atakaZivot, &f.w.AtakaRuki,
                           &f.w.AtakaNogi};
    for (int k = 0; k < 5; ++k) {
        EXPECT_EQ(f.s.atakaText[2 * k + 1], "0-0");
        EXPECT_EQ(labels[k]->caption(), "0-0");
    }

    f.draws({0, 100});
    f.w.Golova.click();
    EXPECT_EQ(f.s.uron, 0);
    EXPECT_EQ(f.s.hero1.hp, 500 + 7 + 7);
}

}  // namespace
