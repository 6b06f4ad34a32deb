// Training points, the end of training, and the characteristics derived from the base values.
#include <gtest/gtest.h>

#include "setup_steps.h"
#include "support/fixture.h"

namespace {

using steps::press;
using testing_support::GameFixture;

// Twenty points per player: clicks beyond them must change neither the hero nor the window, and
// each player's buttons act on that player's hero alone.
TEST(Training, PointsStopAtZeroAndButtonsStay) {
    GameFixture f;
    steps::toTraining(f.w, false, 0, 6);  // "Маг огня" 27/45/18 against "Друид" 30/30/30
    // 5 + 7 + 8 uses up all 20 points: 27 + 5 = 32, 45 + 7 = 52 and 18 + 8 = 26, the numbers in
    // the caption below.
    steps::train(f.w, 1, {5, 7, 8});
    EXPECT_EQ(f.s.ochki1, 0);
    EXPECT_EQ(f.s.ochki1Text, "0");
    EXPECT_EQ(f.w.Ostalos1.caption(), "Осталось очков обучения:0");
    EXPECT_EQ(f.w.HarProkachka1.caption(), "Сила-32 Концентрация-52 Ловкость-26");
    EXPECT_EQ(f.s.hero1.koncText, "52");
    // Snapshots of the hero and of the window's revision, taken after the last point is gone, so
    // that any effect of the extra clicks shows as a difference.
    const std::string before = steps::dump(f.s.hero1);
    const std::uint64_t revision = f.w.revision();
    for (ui::Button* b : {&f.w.SilaProkachka1, &f.w.KoncProkachka1, &f.w.LovkProkachka1})
        steps::pressTimes(*b, 3);  // still visible and pressable, but nothing left to give
    EXPECT_EQ(f.s.ochki1, 0);
    EXPECT_EQ(steps::dump(f.s.hero1), before);
    EXPECT_EQ(f.w.revision(), revision);

    // Player 2's clicks raise player 2's hero only.
    steps::train(f.w, 2, {0, 0, 23});
    // 23 clicks with 20 points give 30 + 20 = 50; the last three do nothing.
    EXPECT_EQ(f.s.hero2.lovk, 50);
    EXPECT_EQ(f.s.hero2.sila, 30);
    EXPECT_EQ(f.s.ochki2, 0);
    EXPECT_EQ(f.w.Ostalos2.caption(), "Осталось очков обучения:0");
    EXPECT_EQ(f.w.HarProkachka2.caption(), "Сила-30 Концентрация-30 Ловкость-50");
    EXPECT_EQ(steps::dump(f.s.hero1), before);
    EXPECT_TRUE(f.w.LovkProkachka2.visible());
}

TEST(Training, FinishButtonAppearsWhenTheLastPointIsSpent) {
    struct Case {
        bool single;
        int first;  // the player who spends all points first
    };
    // With two players either one may finish first, so both orders are tried. In single play only
    // player 1 trains by hand.
    for (const Case c : {Case{false, 1}, Case{false, 2}, Case{true, 1}}) {
        SCOPED_TRACE(testing::Message() << "single " << c.single << " first " << c.first);
        GameFixture f;
        steps::toTraining(f.w, c.single, 6, 6);
        // 19 of 20 points: with one still left the button must stay hidden in all three cases.
        steps::train(f.w, c.first, {19, 0, 0});
        EXPECT_FALSE(f.w.KonecProkachka.visible());
        steps::train(f.w, c.first, {1, 2, 0});  // the last point, then two with none left
        // In single play this is enough to show the button. With two players it stays hidden until
        // the other has finished too.
        EXPECT_EQ(f.w.KonecProkachka.visible(), c.single);
        if (c.single) {
            // The computer's points are still all there, so they do not hold up the end of
            // training.
            EXPECT_EQ(f.s.ochki2, 20);
            continue;
        }
        // Turns 1 into 2 and 2 into 1.
        const int second = 3 - c.first;
        steps::train(f.w, second, {0, 19, 0});
        EXPECT_FALSE(f.w.KonecProkachka.visible());
        steps::train(f.w, second, {0, 0, 1});
        EXPECT_TRUE(f.w.KonecProkachka.visible());
    }
}

// Expected values in the order the tables below list them. All are plain ints, so two swapped
// columns would still compile.
struct Derived {
    int sila, konc, lovk, hp, hpreg, atak, mp, mpreg, bron, uclon, toch, ispart;
};

// Compares field by field, so a failure names the characteristic that is off.
void expectDerived(const game::chel& h, const Derived& d) {
    EXPECT_EQ(h.sila, d.sila);
    EXPECT_EQ(h.konc, d.konc);
    EXPECT_EQ(h.lovk, d.lovk);
    EXPECT_EQ(h.hp, d.hp);
    EXPECT_EQ(h.hpreg, d.hpreg);
    EXPECT_EQ(h.atak, d.atak);
    EXPECT_EQ(h.mp, d.mp);
    EXPECT_EQ(h.mpreg, d.mpreg);
    EXPECT_EQ(h.bron, d.bron);
    EXPECT_EQ(h.uclon, d.uclon);
    EXPECT_EQ(h.toch, d.toch);
    EXPECT_EQ(h.ispart, d.ispart);
}

// Worked example for position 5: 45 + 20 points gives sila 65, so hp is 25 * 65 = 1625 and atak 65
// + 15 = 80; konc 15 gives mp 300 and bron 5. For position 7 the bonuses are atak 45 + 10, bron 25
// / 3 + 5 = 13 and toch 120 + 20. The division drops the remainder.
TEST(Training, DerivedCharacteristicsWithClassBonuses) {
    struct Case {
        int position;
        // Points in the order sila, konc, lovk. Each row spends exactly 20, which is what lets
        // training end.
        steps::Points points;
        Derived expected;
    };
    // hp = 25 sila, hpreg = T(sila), atak = sila, mp = 20 konc, mpreg = T(konc),
    // bron = konc / 3, uclon = 2 lovk, toch = 3 lovk, ispart = lovk, then the class bonus.
    const Case cases[] = {
        {6, {0, 10, 10}, {30, 40, 40, 750, 8, 30, 800, 11, 13, 80, 120, 40}},       // Друид
        {6, {10, 5, 5}, {40, 35, 35, 1000, 11, 40, 700, 10, 11, 70, 105, 35}},
        {6, {15, 5, 0}, {45, 35, 30, 1125, 13, 45, 700, 10, 11, 60, 90, 30}},
        {0, {0, 20, 0}, {27, 65, 18, 675, 8, 27, 1300, 19, 26, 36, 54, 18}},        // bron + 5
        {8, {20, 0, 0}, {47, 35, 28, 1525, 14, 47, 700, 10, 11, 56, 84, 28}},       // hp + 350
        {2, {0, 0, 20}, {60, 18, 32, 1500, 17, 60, 360, 5, 11, 64, 96, 32}},        // bron + 5
        {3, {10, 10, 0}, {40, 47, 23, 1000, 16, 40, 940, 14, 15, 46, 69, 23}},      // hpreg + 5
        {4, {0, 0, 20}, {22, 34, 54, 550, 6, 22, 680, 10, 11, 133, 162, 54}},       // uclon + 25
        {5, {20, 0, 0}, {65, 15, 30, 1625, 19, 80, 300, 4, 5, 60, 90, 30}},         // atak + 15
        {7, {5, 10, 5}, {45, 25, 40, 1125, 13, 55, 500, 7, 13, 80, 140, 40}},       // the auras
        {1, {7, 7, 6}, {45, 22, 43, 1125, 13, 45, 440, 6, 7, 86, 129, 43}},
        {9, {0, 0, 20}, {32, 32, 46, 800, 9, 32, 640, 9, 10, 92, 138, 46}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "class position " << c.position);
        GameFixture f;
        // Both players get the same class and points, so one expected row checks the calculation
        // for either hero.
        steps::toShop(f.w, false, c.position, c.points, c.position, c.points);
        expectDerived(f.s.hero1, c.expected);
        expectDerived(f.s.hero2, c.expected);
        EXPECT_EQ(f.s.hero1.hpText, std::to_string(c.expected.hp));
        EXPECT_EQ(f.s.hero1.ispartText, std::to_string(c.expected.ispart));
        EXPECT_EQ(f.s.hero2.hpText, "");  // player 2's texts wait for his shop
    }
}

TEST(Training, EndOpensPlayerOnesShop) {
    GameFixture f;
    // The last argument is the starting money, which both the hero's text and the shop's caption
    // must show.
    steps::toShop(f.w, false, 0, {0, 20, 0}, 6, {}, 500);  // "Маг огня", all points in konc
    EXPECT_EQ(f.s.hero1.dengiText, "500");
    EXPECT_EQ(f.s.hero2.dengiText, "");
    EXPECT_EQ(f.w.dengi1.caption(), "Всего денег:500");
    EXPECT_EQ(f.w.ArtChoise.caption(), "Выбор артефактов Player1");
    EXPECT_EQ(f.w.OstalMesto.caption(), "Уже куплено 0 артефактов");
    // The numbers follow from 27/65/18: HP is 25 * 27 = 675, and the defence is 65 / 3 = 21 plus
    // the class bonus of 5.
    const std::pair<ui::Label*, const char*> labels[] = {
        {&f.w.hpshop, "HP 675"},          {&f.w.hpregshop, "регенерация HP 8"},
        {&f.w.atakshop, "атака 27"},      {&f.w.mpshop, "МР 1300"},
        {&f.w.mpregshop, "регенерация МР 19"}, {&f.w.bronshop, "защита 26"},
        {&f.w.ispartshop, "использование артефактов 18"}, {&f.w.uclonshop, "уклонение 36"},
        {&f.w.tochshop, "точность 54"},
    };
    for (const auto& [label, text] : labels) EXPECT_EQ(label->caption(), text);
    // Starts from the names the shop screen lists and adds what depends on this hero: an artifact
    // use of 18 opens the first column of seven.
    auto expected = steps::names(game::screens::shop(f.w, 1));
    for (int i = 1; i <= 7; ++i) expected.insert("Art" + std::to_string(i));  // ispart 18
    expected.insert("Button6");
    // The whole set is compared, so a control left over from an earlier screen fails the test just
    // as a missing one does.
    EXPECT_EQ(f.visible(), expected);
}

TEST(Training, ComputerHeroGetsFixedBaseValues) {
    GameFixture f;
    steps::toShop(f.w, true, 6, {20, 0, 0});
    // These are the same numbers as the table row for position 7 with points 5/10/5.
    expectDerived(f.s.hero2, {45, 25, 40, 1125, 13, 55, 500, 7, 13, 80, 140, 40});
    // The number is already 45 while its text still shows 40, so the two must not be expected to
    // agree at this stage.
    EXPECT_EQ(f.s.hero2.silaText, "40");  // not refreshed until the battle
    // The fixed values are not paid for with training points, so all 20 remain.
    EXPECT_EQ(f.s.ochki2, 20);
}

TEST(Training, ColumnsFollowArtifactUse) {
    struct Case {
        int position;
        int lovkPoints;
        int ispart;
        int columns;
    };
    // Pairs on either side of each limit: 24 gives one column and 25 two, 39 gives two and 40
    // three. The starting lovk is 18 for position 0 and 34 for position 4.
    const Case cases[] = {{0, 6, 24, 1}, {0, 7, 25, 2}, {4, 5, 39, 2}, {4, 6, 40, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "ispart " << c.ispart);
        GameFixture f;
        // Whatever does not go into lovk goes into sila, so that all 20 points are spent and the
        // shop can open.
        steps::toShop(f.w, true, c.position, {20 - c.lovkPoints, 0, c.lovkPoints});
        EXPECT_EQ(f.s.hero1.ispart, c.ispart);
        const auto arts = f.w.artButtons();
        // The buttons run column by column, seven to each, so i / 7 is the column from 0 to 2.
        // With two columns, buttons 1 to 14 show and 15 to 21 stay hidden. The failure message
        // counts from 1.
        for (int i = 0; i < 21; ++i) EXPECT_EQ(arts[i]->visible(), i / 7 < c.columns) << i + 1;
    }
}

}  // namespace
