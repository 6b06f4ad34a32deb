// The shop's "Готово": hand-over, the computer's purchases and the start of the battle.
#include <gtest/gtest.h>

#include <array>

#include "setup_steps.h"
#include "shop/catalogue.h"
#include "support/fixture.h"

namespace {

using steps::press;
using testing_support::GameFixture;

using Arts = std::array<std::int32_t, 6>;

// Drives the window to the shop, presses "Готово" and compares the game state and the labels with
// worked numbers. In a two-player game the first press hands the shop to player 2 and the second
// opens the battle; against the computer one press does both. Tests that need exact
// characteristics write them into the heroes before the last press, since the battle start derives
// chances, ranges and slots from them. battleScreen gives the names expected to be visible then,
// with Button6 added to the battle's own list.
std::set<std::string> battleScreen(window::MainWindow& w) {
    auto names = steps::names(game::screens::battle(w));
    names.insert("Button6");
    return names;
}

// A game of two players in player 2's shop: "Друид" against "Друид", 20 points in strength.
void toSecondShop(GameFixture& f) {
    steps::toShop(f.w, false, 6, {}, 6, {});
    // Only the hand-over happens here; the battle is not prepared yet, so a caller can still
    // change either hero before its own press.
    press(f.w.KonecShop1);
}

// An odd draw gives plan 1 and an even one plan 0: 7 gives 1, 10 gives 0, and 2147483647, the
// largest signed 32-bit value, gives 1. The plans differ only at 650 gold; at 400 and 500 the same
// list is bought either way.
TEST(ComputerShopping, ListsByGoldAndPlanDrawnAfterSeeding) {
    struct Case {
        int gold;
        std::int32_t draw;
        int compVariant;
        Arts arts;
        int goldLeft;
    };
    const Case cases[] = {
        {400, 6, 0, {15, 16, 7, 5, 0, 0}, 7},     {400, 7, 1, {15, 16, 7, 5, 0, 0}, 7},
        {500, 3, 1, {15, 16, 13, 14, 5, 0}, 5},   {500, 8, 0, {15, 16, 13, 14, 5, 0}, 5},
        {650, 10, 0, {15, 16, 16, 14, 13, 0}, 0}, {650, 2147483647, 1, {15, 16, 13, 17, 5, 3}, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.gold << " gold, draw " << c.draw);
        steps::LoggedGame g;
        g.clock.set(4242);
        g.random.scripted.queue(c.draw);
        steps::toShop(g.w, true, 0, {}, 0, {}, c.gold);
        press(g.w.KonecShop1);
        const std::string draw = "draw " + std::to_string(c.draw);
        // The first seed precedes the computer's draw; the second belongs to the battle start in
        // the same press. Both read 4242 because the clock stands still.
        EXPECT_EQ(g.random.log, (std::vector<std::string>{"seed 4242", draw, "seed 4242"}));
        EXPECT_EQ(g.s.compVariant, c.compVariant);
        EXPECT_EQ(g.s.hero2.arts, c.arts);
        EXPECT_EQ(g.s.hero2.dengi, c.goldLeft);
        EXPECT_EQ(g.s.hero1.artCount, 0);  // all of it was the computer's
        for (int k = 1; k <= 6; ++k) {
            // Slots count from 1 and arts from 0. Id 0 finds no artifact, so that slot must show
            // its empty caption.
            const shop::Artifact* a = shop::findArtifact(c.arts[static_cast<std::size_t>(k - 1)]);
            EXPECT_EQ(g.w.slot(2, k).caption(), a ? std::string(a->name) : "Путой слот") << k;
        }
    }
}

TEST(ComputerShopping, FourHundredGoldBuysTheseFour) {
    GameFixture f;
    f.draws({0});
    steps::toShop(f.w, true, 0, {}, 0, {}, 400);
    press(f.w.KonecShop1);
    // These are the names of ids 15, 16, 7 and 5, the 400 gold list above, so slots 5 and 6 stay
    // empty.
    const char* names[] = {"Кольчуга боевого мага", "Сабля антимага", "Перчатки маны",
                           "Книга знаний", "Путой слот", "Путой слот"};
    for (int k = 1; k <= 6; ++k) EXPECT_EQ(f.w.slot(2, k).caption(), names[k - 1]) << k;
    // Computer's hero 45/25/40 as a death knight, plus the four artifacts.
    EXPECT_EQ(f.s.hero2.hp, 1125 + 500 + 50);
    // 500 is 20 for each of the 25 points of concentration, and 250 comes from the gloves.
    EXPECT_EQ(f.s.hero2.mp, 500 + 400 + 250 + 40);
    EXPECT_EQ(f.s.hero2.atak, 55 + 20 + 80 + 2);
}

TEST(ComputerShopping, OnePressOpensTheBattle) {
    GameFixture f;
    f.draws({1});
    steps::toShop(f.w, true, 3, {});
    press(f.w.KonecShop1);  // the computer shops and presses "Готово" itself
    EXPECT_EQ(f.random.seeds().size(), 2u);
    EXPECT_EQ(f.s.shopPlayer, 2);
    EXPECT_EQ(f.s.hod, 1);
    // The sets must match exactly, so a shop control left visible fails the test just as a missing
    // battle control does.
    EXPECT_EQ(f.visible(), battleScreen(f.w));
    EXPECT_EQ(f.w.HarName2.caption(), "Компьютер");
    EXPECT_EQ(f.w.HarClas2.caption(), "Рыцарь смерти");
    EXPECT_EQ(f.w.HarHP2.caption(), std::to_string(f.s.hero2.hp));
    EXPECT_EQ(f.w.HarSila2.caption(), "77");  // 45 trained, +20 mail, +2 book, +10 ring
}

TEST(HandOver, SecondPlayerGetsTheShopThenTheBattle) {
    GameFixture f;
    steps::toShop(f.w, false, 4, {14, 0, 6}, 2, {20, 0, 0}, 500);  // ispart 40 against 12
    press(f.w.Art3);
    press(f.w.KonecShop1);
    // Between two people the hand-over draws nothing and must not seed; the single seed comes with
    // the battle start below.
    EXPECT_TRUE(f.random.seeds().empty());
    EXPECT_EQ(f.s.shopPlayer, 2);
    // Player 1 has already bought one artifact, so "0" shows that the count restarts for the new
    // buyer.
    EXPECT_EQ(f.s.artCountText, "0");
    EXPECT_EQ(f.s.hero2.dengiText, "500");
    EXPECT_EQ(f.w.ArtChoise.caption(), "Выбор артефактов Player2");
    EXPECT_EQ(f.w.dengi1.caption(), "Всего денег:500");
    EXPECT_EQ(f.w.OstalMesto.caption(), "артефактов уже куплено 0");
    EXPECT_EQ(f.w.hpshop.caption(), "HP 2000");
    EXPECT_EQ(f.w.bronshop.caption(), "защита 11");  // 18 / 3 + 5
    EXPECT_EQ(f.w.ispartshop.caption(), "использование артефактов 12");
    auto shop2 = steps::names(game::screens::shop(f.w, 2));
    // With 12 in the use of artifacts player 2 is offered only the first column, Art1 to Art7.
    for (int i = 1; i <= 7; ++i) shop2.insert("Art" + std::to_string(i));
    shop2.insert("Button6");
    EXPECT_EQ(f.visible(), shop2);  // player 1's columns 2 and 3 are gone

    press(f.w.Art1);
    EXPECT_EQ(f.s.hero2.arts[0], 1);
    EXPECT_EQ(f.s.hero1.artCount, 1);
    press(f.w.KonecShop1);
    EXPECT_EQ(f.random.seeds().size(), 1u);
    EXPECT_EQ(f.visible(), battleScreen(f.w));
}

TEST(BattleStart, HitChancesWithinTheirBounds) {
    struct Case {
        int toch, uclon;  // attacker's accuracy, defender's dodge
        std::array<int, 5> chances;
    };
    // A chance is accuracy less dodge less an amount for the body part, held within that part's
    // bounds. For 100 against 35 the difference is 65, and taking off 40, 33, 20, 16 and 3 gives
    // 25, 32, 45, 49 and 62. The row 0 against 500 sits on the lower bounds. With 300 and 287 only
    // the head still follows the difference: 128 - 40 = 88 and 127 - 40 = 87.
    const Case cases[] = {
        {90, 60, {0, 2, 10, 14, 27}},         {300, 172, {88, 90, 94, 96, 100}},
        {287, 160, {87, 90, 94, 96, 100}},    {0, 500, {0, 2, 6, 8, 12}},
        {140, 100, {0, 7, 20, 24, 37}},       {100, 35, {25, 32, 45, 49, 62}},
    };
    const std::size_t n = std::size(cases);
    for (std::size_t i = 0; i < n; ++i) {
        const Case& one = cases[i];
        // The index wraps round, so the last case is paired with the first and each row is checked
        // for both players.
        const Case& two = cases[(i + 1) % n];  // player 2 attacks with the next case
        SCOPED_TRACE(testing::Message() << one.toch << " vs " << one.uclon);
        GameFixture f;
        toSecondShop(f);
        // Set after the hand-over and before the press that computes the chances: player 1's from
        // hero1.toch and hero2.uclon, player 2's from the other pair.
        f.s.hero1.toch = one.toch;
        f.s.hero2.uclon = one.uclon;
        f.s.hero2.toch = two.toch;
        f.s.hero1.uclon = two.uclon;
        press(f.w.KonecShop1);
        ui::Label* labels[] = {&f.w.ProcentGolova, &f.w.ProcentGrud, &f.w.ProcentZivot,
                               &f.w.ProcentRuki, &f.w.ProcentNogi};
        for (std::size_t k = 0; k < 5; ++k) {
            // The players' values alternate: 2k is player 1's for part k and 2k + 1 is player 2's,
            // so the belly (k = 2) uses 4 and 5.
            EXPECT_EQ(f.s.hitChance[2 * k], one.chances[k]) << k;
            EXPECT_EQ(f.s.procentText[2 * k], std::to_string(one.chances[k]) + "%") << k;
            EXPECT_EQ(labels[k]->caption(), std::to_string(one.chances[k]) + "%") << k;
            EXPECT_EQ(f.s.hitChance[2 * k + 1], two.chances[k]) << k;
            EXPECT_EQ(f.s.procentText[2 * k + 1], std::to_string(two.chances[k]) + "%") << k;
        }
    }
}

TEST(BattleStart, AttackRanges) {
    struct Case {
        int atak;
        std::array<const char*, 5> ranges;  // head, chest, belly, arms, legs
        // The range shown among the hero's characteristics equals that of the arms, 0.5 to 1.5
        // times the attack.
        const char* harAtak;
    };
    // The ends are the attack times the part's two factors, truncated: for 30 the chest gives 22.5
    // and 67.5, so 22-67. Head and legs start at 20 and 8 instead of 21 and 9, because the doubles
    // 0.7 and 0.3 lie just below those decimals.
    const Case cases[] = {
        {30, {"20-63", "22-67", "16-49", "15-45", "8-27"}, "15-45"},
        {10, {"6-21", "7-22", "5-16", "5-15", "2-9"}, "5-15"},
        {100, {"69-210", "75-225", "55-164", "50-150", "29-90"}, "50-150"},
    };
    const std::size_t n = std::size(cases);
    for (std::size_t i = 0; i < n; ++i) {
        const Case& one = cases[i];
        const Case& two = cases[(i + 1) % n];
        SCOPED_TRACE(testing::Message() << "atak " << one.atak);
        GameFixture f;
        toSecondShop(f);
        f.s.hero1.atak = one.atak;
        f.s.hero2.atak = two.atak;
        press(f.w.KonecShop1);
        ui::Label* labels[] = {&f.w.AtakaGolova, &f.w.AtakaGrud, &f.w.atakaZivot, &f.w.AtakaRuki,
                               &f.w.AtakaNogi};
        for (std::size_t k = 0; k < 5; ++k) {
            EXPECT_EQ(f.s.atakaText[2 * k], one.ranges[k]) << k;
            EXPECT_EQ(labels[k]->caption(), one.ranges[k]) << k;
            EXPECT_EQ(f.s.atakaText[2 * k + 1], two.ranges[k]) << k;
        }
        EXPECT_EQ(f.s.hero1.atakText, one.harAtak);
        EXPECT_EQ(f.w.HarAtak1.caption(), one.harAtak);
        EXPECT_EQ(f.w.HarAtak2.caption(), two.harAtak);
    }
}

TEST(BattleStart, ArtifactSlotTexts) {
    // clang-format off
    const char* hints[21] = {
        "Активных заклинаний нет", "Активных заклинаний нет", "Активных заклинаний нет",
        "Активных заклинаний нет", "Активных заклинаний нет",
        "Заклинание Струя воды атака 50 МР 50",
        "Заклинание Ледяная глыба атака 60 МР 55",
        "Заклинание Сильный удар атака 3х МР 150",
        "Активных заклинаний нет",
        "Заклинание Святое слово востановление 100 НР МР 80",
        "Заклинание Востановление маны МР+100 НР 100",
        "Активных заклинаний нет", "Активных заклинаний нет",
        "Заклинание Лечение НР+150 МР 80",
        "Активных заклинаний нет",
        "Заклинание Сжигание маны атака=5х,противнику МР-200 МР 400",
        "Заклинание Укус вампира атака=300 НР+300 МР 300",
        "Заклинание взгляд Незелрува атака 350 МР 200",
        "Заклинание Магия силы атака=СИЛАх8.5 МР 450",
        "Заклинание Магия концентрации атака=КОНЦЕНТРАЦИЯх8.5 МР 450",
        "Заклинание Магия ловкости атака=ЛОВКОСТЬх10 МР 450",
    };
    // clang-format on
    for (int first = 1; first <= 21; first += 6) {
        GameFixture f;
        toSecondShop(f);
        Arts held{};
        // Six ids a round, with 0 past 21: the rounds start at 1, 7, 13 and 19, and the last holds
        // 19, 20, 21 and three empty slots.
        for (int k = 0; k < 6; ++k) held[static_cast<std::size_t>(k)] = first + k <= 21 ? first + k : 0;
        f.s.hero1.arts = held;  // a slot shows what it holds, however it came there
        f.s.hero2.arts = held;
        press(f.w.KonecShop1);
        for (int p = 1; p <= 2; ++p)
            for (int k = 1; k <= 6; ++k) {
                const int id = held[static_cast<std::size_t>(k - 1)];
                const ui::Button& slot = f.w.slot(p, k);
                EXPECT_EQ(slot.caption(), id ? f.w.artButtons()[id - 1]->caption() : "Путой слот");
                EXPECT_EQ(slot.hint(), id ? hints[id - 1] : "Пустой слот") << id;
            }
    }
}

TEST(BattleStart, BoughtArtifactsFillSlotsInOrderAndEmptySlotsStayEmpty) {
    GameFixture f;
    steps::toShop(f.w, false, 4, {14, 0, 6}, 6, {});
    // Id 6 bought twice with 13 between shows that slots follow the order of purchase and that a
    // repeat takes a slot of its own.
    for (ui::Button* b : {&f.w.Art6, &f.w.Art13, &f.w.Art6}) press(*b);
    press(f.w.KonecShop1);
    press(f.w.KonecShop1);  // player 2 buys nothing
    const std::pair<const char*, const char*> expected[] = {
        {"Шлем здоровья", "Заклинание Струя воды атака 50 МР 50"},
        {"Кольчуга точности", "Активных заклинаний нет"},
        {"Шлем здоровья", "Заклинание Струя воды атака 50 МР 50"},
        {"Путой слот", "Пустой слот"}, {"Путой слот", "Пустой слот"}, {"Путой слот", "Пустой слот"},
    };
    for (int k = 1; k <= 6; ++k) {
        EXPECT_EQ(f.w.slot(1, k).caption(), expected[k - 1].first) << k;
        EXPECT_EQ(f.w.slot(1, k).hint(), expected[k - 1].second) << k;
        EXPECT_EQ(f.w.slot(2, k).caption(), "Путой слот") << k;
        EXPECT_EQ(f.w.slot(2, k).hint(), "Пустой слот") << k;
    }

    // The next game with a single artifact: the slots after it are empty again.
    press(f.w.Button6);
    // The window is the same one, so slots 2 and 3 still carry captions of the battle before; the
    // new start has to overwrite empty slots too.
    steps::toShop(f.w, false, 4, {14, 0, 6}, 6, {});
    press(f.w.Art13);
    press(f.w.KonecShop1);
    press(f.w.KonecShop1);
    EXPECT_EQ(f.w.A1.caption(), "Кольчуга точности");
    EXPECT_EQ(f.w.A1.hint(), "Активных заклинаний нет");
    for (int k = 2; k <= 6; ++k) {
        EXPECT_EQ(f.w.slot(1, k).caption(), "Путой слот") << k;
        EXPECT_EQ(f.w.slot(1, k).hint(), "Пустой слот") << k;
    }
}

TEST(BattleStart, CapsGaugesLabelsAndFirstMove) {
    GameFixture f;
    f.w.EditName1.setText("Аня");
    f.w.EditName2.setText("Боря");
    f.clock.set(99);
    // "Друид" with no strength points: hp 750; "Целитель" with 20: hp 1525.
    steps::toShop(f.w, false, 6, {0, 10, 10}, 8, {20, 0, 0});
    press(f.w.Art6);  // "Шлем здоровья": hp + 300
    press(f.w.KonecShop1);
    press(f.w.Art7);  // "Перчатки маны": mp + 250
    // With the turn set to 2 here, the check for 1 below proves that the battle start resets it.
    f.s.hod = 2;
    press(f.w.KonecShop1);

    const game::chel& h1 = f.s.hero1;
    const game::chel& h2 = f.s.hero2;
    EXPECT_EQ(h1.hp, 1050);
    // The caps are taken from the values at the start of the battle, artifacts included: 750 + 300
    // = 1050.
    EXPECT_EQ(h1.hpMax, 1050);
    EXPECT_EQ(h1.mpMax, 800);
    EXPECT_EQ(h2.hpMax, 1525);
    EXPECT_EQ(h2.mpMax, 700 + 250);
    const std::tuple<ui::PieGauge*, int> gauges[] = {
        {&f.w.CGauge1, 1050}, {&f.w.CGauge2, 800}, {&f.w.CGauge3, 1525}, {&f.w.CGauge4, 950}};
    for (const auto& [gauge, full] : gauges) {
        EXPECT_EQ(gauge->minValue(), 0) << gauge->name();
        EXPECT_EQ(gauge->maxValue(), full) << gauge->name();
        EXPECT_EQ(gauge->progress(), full) << gauge->name();
    }
    EXPECT_EQ(f.random.seeds(), (std::vector<std::uint32_t>{99}));
    EXPECT_EQ(f.s.hod, 1);
    EXPECT_EQ(f.w.hodit.caption(), "Ходит Аня");

    // Some rows worked out: agility 40 goes with accuracy 120 and dodge 80, three and two times as
    // much, and 28 with 84 and 56. An attack of 47 gives 23.5 and 70.5, truncated to "23-70".
    const std::pair<ui::Label*, const char*> labels[] = {
        {&f.w.HarClas1, "Друид"},     {&f.w.HarClas2, "Целитель"},
        {&f.w.HarName1, "Аня"},       {&f.w.HarName2, "Боря"},
        {&f.w.HarHP1, "1050"},        {&f.w.HarHP2, "1525"},
        {&f.w.HarMP1, "800"},         {&f.w.HarMP2, "950"},
        {&f.w.HarHPreg1, "8"},        {&f.w.HarHPreg2, "14"},
        {&f.w.HarMpreg1, "11"},       {&f.w.HarMpreg2, "10"},
        {&f.w.HarAtak1, "15-45"},     {&f.w.HarAtak2, "23-70"},
        {&f.w.HarBron1, "13"},        {&f.w.HarBron2, "11"},
        {&f.w.HarToch1, "120"},       {&f.w.HarToch2, "84"},
        {&f.w.HarUclon1, "80"},       {&f.w.HarUclon2, "56"},
        {&f.w.HarSila1, "30"},        {&f.w.HarSila2, "47"},
        {&f.w.HarKonc1, "40"},        {&f.w.HarKonc2, "35"},
        {&f.w.HarLovk1, "40"},        {&f.w.HarLovk2, "28"},
    };
    for (const auto& [label, text] : labels) EXPECT_EQ(label->caption(), text) << label->name();
    EXPECT_EQ(h2.hpText, "1525");
    EXPECT_EQ(h2.silaText, "47");

    EXPECT_EQ(f.visible(), battleScreen(f.w));
    // The comparison above could still pass if a control were dropped from the battle's list
    // itself; the count catches that.
    EXPECT_EQ(battleScreen(f.w).size(), 90u);  // the battle's 89 controls and Button6
}

}  // namespace
