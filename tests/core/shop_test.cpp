// Buying artifacts: price and limit, the passive effects, the shop labels and the columns.
#include <gtest/gtest.h>

#include <array>

#include "setup_steps.h"
#include "support/fixture.h"

namespace {

using steps::press;
using testing_support::GameFixture;

// "Маг Ветра" with 6 points in agility: artifact use 40, every column open, 650 gold.
void openFullShop(GameFixture& f) { steps::toShop(f.w, false, 4, {14, 0, 6}); }

using Stats = std::array<int, 12>;  // sila konc lovk hp hpreg atak mp mpreg bron uclon toch ispart

// Lists the stats in the order of the Stats alias, which is also the column order of the plus
// values below. All are plain integers, so a swapped pair would still compile and compare the
// wrong numbers.
Stats stats(const game::chel& h) {
    return {h.sila, h.konc, h.lovk, h.hp, h.hpreg, h.atak, h.mp, h.mpreg, h.bron, h.uclon, h.toch,
            h.ispart};
}

// Hero 1 buys each artifact once in a game of its own. The change is measured against the stats
// just before the purchase, so the table needs no absolute values.
TEST(Purchase, EveryArtifactAppliesItsIncrementsAndShowsThem) {
    struct Row {
        int id, price;
        // The whole change, including what an attribute brings with it: artifact 3 gives 10 sila
        // and with it 250 hp, 3 hpreg and 10 atak. Artifact 19 gives 20 sila and 40 atak, of which
        // 20 go with the sila and 20 are its own.
        Stats plus;
    };
    // clang-format off
    const Row rows[] = {
        {1, 10, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 10}},
        {2, 30, {0, 10, 0, 0, 0, 0, 200, 3, 3, 0, 0, 0}},      // mp, mpreg and bron labels at once
        {3, 30, {10, 0, 0, 250, 3, 10, 0, 0, 0, 0, 0, 0}},
        {4, 30, {0, 0, 10, 0, 0, 0, 0, 0, 0, 20, 30, 10}},
        {5, 15, {2, 2, 2, 50, 0, 2, 40, 0, 1, 4, 6, 2}},       // hpreg and mpreg stay
        {6, 17, {0, 0, 0, 300, 0, 0, 0, 0, 0, 0, 0, 0}},
        {7, 18, {0, 0, 0, 0, 0, 0, 250, 0, 0, 0, 0, 0}},
        {8, 65, {0, 0, 0, 0, 0, 40, 0, 0, 0, 0, 0, 0}},
        {9, 50, {0, 0, 0, 0, 0, 0, 0, 0, 10, 0, 0, 0}},
        {10, 52, {0, 0, 0, 0, 10, 0, 0, 0, 0, 0, 0, 0}},
        {11, 49, {0, 0, 0, 0, 0, 0, 0, 10, 0, 0, 0, 0}},
        {12, 40, {0, 0, 0, 0, 0, 0, 0, 0, 0, 60, 0, 0}},
        {13, 40, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 90, 0}},
        {14, 70, {0, 0, 0, 500, 0, 0, 400, 0, 0, 0, 0, 0}},
        {15, 200, {20, 20, 20, 500, 6, 20, 400, 6, 7, 40, 60, 20}},
        {16, 170, {0, 0, 0, 0, 0, 80, 0, 0, 0, 0, 0, 0}},
        {17, 190, {0, 0, 0, 0, 0, 40, 0, 0, 10, 30, 0, 0}},
        {18, 220, {0, 0, 0, 0, 0, 30, 0, 0, 30, 0, 0, 0}},
        {19, 180, {20, 0, 0, 500, 6, 40, 0, 0, 0, 0, 40, 0}},
        {20, 180, {0, 20, 0, 0, 0, 20, 400, 6, 7, 0, 40, 0}},
        {21, 180, {0, 0, 20, 0, 0, 20, 0, 0, 0, 40, 100, 20}},
    };
    // clang-format on
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << "id " << r.id);
        GameFixture f;
        // Ids 15 to 21 need this: they are in the third column, which is still hidden at artifact
        // use 38 and shown at 40, and press() fails on a hidden button.
        openFullShop(f);
        const Stats before = stats(f.s.hero1);
        const std::string other = steps::dump(f.s.hero2);
        // Ids count from 1 and the button list from 0, so artifact 21 is at index 20.
        press(*f.w.artButtons()[static_cast<std::size_t>(r.id - 1)]);

        const game::chel& h = f.s.hero1;
        Stats after = before;
        for (std::size_t i = 0; i < after.size(); ++i) after[i] += r.plus[i];
        EXPECT_EQ(stats(h), after);
        EXPECT_EQ(h.dengi, 650 - r.price);
        EXPECT_EQ(h.arts, (std::array<std::int32_t, 6>{r.id, 0, 0, 0, 0, 0}));
        EXPECT_EQ(h.artCount, 1);
        EXPECT_EQ(f.w.dengi1.caption(), "Всего денег:" + std::to_string(650 - r.price));
        const std::pair<ui::Label*, std::string> labels[] = {
            {&f.w.hpshop, "HP " + std::to_string(h.hp)},
            {&f.w.hpregshop, "регенерация HP " + std::to_string(h.hpreg)},
            {&f.w.atakshop, "атака " + std::to_string(h.atak)},
            {&f.w.mpshop, "МР " + std::to_string(h.mp)},
            {&f.w.mpregshop, "регенерация МР " + std::to_string(h.mpreg)},
            {&f.w.bronshop, "защита " + std::to_string(h.bron)},
            {&f.w.ispartshop, "использование артефактов " + std::to_string(h.ispart)},
            {&f.w.uclonshop, "уклонение " + std::to_string(h.uclon)},
            {&f.w.tochshop, "точность " + std::to_string(h.toch)},
        };
        // All nine labels are checked after every purchase, also those whose stat did not move, so
        // a label that received another stat's text is caught.
        for (const auto& [label, text] : labels) EXPECT_EQ(label->caption(), text);
        EXPECT_EQ(steps::dump(f.s.hero2), other);
    }
}

TEST(Purchase, GoldEqualToThePriceIsEnoughOneCoinLessIsNot) {
    // The prices repeat those of the table in the test above; a changed price has to be changed in
    // both places.
    for (const auto& [id, price] : {std::pair{1, 10}, {6, 17}, {18, 220}}) {
        SCOPED_TRACE(testing::Message() << "id " << id);
        GameFixture f;
        openFullShop(f);
        ui::Button& button = *f.w.artButtons()[static_cast<std::size_t>(id - 1)];

        // Gold is set directly to reach the boundary: 9, 16 and 219 coins must each be refused.
        f.s.hero1.dengi = price - 1;
        const std::string before = steps::dump(f.s.hero1);
        // An equal revision before and after the press stands for a window that was not changed.
        const std::uint64_t revision = f.w.revision();
        press(button);
        EXPECT_EQ(steps::dump(f.s.hero1), before);
        EXPECT_EQ(f.w.revision(), revision);  // no label changed either
        EXPECT_TRUE(button.visible());

        // Same game and same button: a refused try must not stand in the way of the purchase once
        // the gold suffices.
        f.s.hero1.dengi = price;
        press(button);
        EXPECT_EQ(f.s.hero1.dengi, 0);
        EXPECT_EQ(f.s.hero1.dengiText, "0");
        EXPECT_EQ(f.w.dengi1.caption(), "Всего денег:0");
        EXPECT_EQ(f.s.hero1.arts[0], id);
    }
}

TEST(Purchase, SixAtMostInTheOrderBought) {
    GameFixture f;
    openFullShop(f);
    // Artifact 13 comes first and third, so the list must keep both the order and the duplicate,
    // neither sorting nor merging.
    const int ids[] = {13, 2, 13, 9, 3, 12};
    for (int n = 0; n < 6; ++n) {
        press(*f.w.artButtons()[static_cast<std::size_t>(ids[n] - 1)]);
        EXPECT_EQ(f.s.hero1.artCount, n + 1);
        EXPECT_EQ(f.w.OstalMesto.caption(), "артефактов уже куплено " + std::to_string(n + 1));
    }
    EXPECT_EQ(f.s.hero1.arts, (std::array<std::int32_t, 6>{13, 2, 13, 9, 3, 12}));
    // 120 points go with the hero's 40 lovk and each artifact 13 adds 90, which makes 300.
    EXPECT_EQ(f.s.hero1.toch, 3 * 40 + 180);  // the same artifact twice counts twice
    // 650 less 230 leaves 420, more than the dearest artifact costs (220), so the refusals that
    // follow come from the limit of six and not from a lack of gold.
    EXPECT_EQ(f.s.hero1.dengi, 650 - 40 - 30 - 40 - 50 - 30 - 40);

    const std::string before = steps::dump(f.s.hero1);
    const std::uint64_t revision = f.w.revision();
    for (ui::Button* b : f.w.artButtons()) press(*b);  // all still offered, none sold
    EXPECT_EQ(steps::dump(f.s.hero1), before);
    EXPECT_EQ(f.w.revision(), revision);
}

TEST(Purchase, SameArtifactTwiceTakesTwoSlots) {
    GameFixture f;
    openFullShop(f);
    const int atak = f.s.hero1.atak;
    press(f.w.Art16);
    press(f.w.Art16);
    EXPECT_EQ(f.s.hero1.arts, (std::array<std::int32_t, 6>{16, 16, 0, 0, 0, 0}));
    EXPECT_EQ(f.s.hero1.atak, atak + 160);
    // Two purchases at 170 leave 310, and each adds its full 80 atak; the second is neither
    // cheaper nor weaker.
    EXPECT_EQ(f.s.hero1.dengi, 650 - 340);
    EXPECT_EQ(f.w.atakshop.caption(), "атака " + std::to_string(atak + 160));
}

TEST(Purchase, ColumnsOpenAsArtifactUseGrows) {
    struct Step {
        int id;  // 0: the shop as it opens
        int ispart;
        // How many groups of seven buttons are visible, counted from Art1.
        int columns;
    };
    // "Палладин" has agility 12: 3 or 6 training points give artifact use 15 or 18.
    const std::pair<int, std::vector<Step>> runs[] = {
        {3, {{0, 15, 1}, {1, 25, 2}, {4, 35, 2}}},
        {6, {{0, 18, 1}, {1, 28, 2}, {4, 38, 2}, {5, 40, 3}}},
    };
    // The steps bracket both limits: the second column is closed at 18 and open at 25, the third
    // is closed at 38 and open at 40.
    for (const auto& [lovkPoints, run] : runs) {
        // One game serves the whole run, so the purchases add up: 18 becomes 28, 38 and 40 with
        // artifacts 1, 4 and 5.
        GameFixture f;
        // Points that do not go into lovk go into sila, so all 20 are spent in either run.
        steps::toShop(f.w, false, 2, {20 - lovkPoints, 0, lovkPoints});
        for (const Step& step : run) {
            SCOPED_TRACE(testing::Message() << "ispart " << step.ispart);
            if (step.id != 0) press(*f.w.artButtons()[static_cast<std::size_t>(step.id - 1)]);
            EXPECT_EQ(f.s.hero1.ispart, step.ispart);
            const auto arts = f.w.artButtons();
            // Integer division gives the column: Art7 (i = 6) is in column 0, Art8 (i = 7) in
            // column 1 and Art15 (i = 14) in column 2.
            for (int i = 0; i < 21; ++i)
                EXPECT_EQ(arts[i]->visible(), i / 7 < step.columns) << "Art" << i + 1;
        }
    }
}

TEST(Purchase, ShopPlayerChoosesTheBuyer) {
    // Of these values only 2 selects player 2; 0 and 3, which name no player, fall back to player
    // 1.
    for (const auto& [shopPlayer, buyer] : {std::pair{1, 1}, {2, 2}, {0, 1}, {3, 1}}) {
        SCOPED_TRACE(testing::Message() << "shopPlayer " << shopPlayer);
        GameFixture f;
        openFullShop(f);
        // Changed after the shop has opened, so the buyer must be looked up at the moment of the
        // purchase.
        f.s.shopPlayer = shopPlayer;
        // 3 - buyer is the other player: 1 gives 2 and 2 gives 1.
        const std::string untouched = steps::dump(f.s.hero(3 - buyer));
        const int ispart = f.s.hero(buyer).ispart;
        press(f.w.Art1);
        EXPECT_EQ(f.s.hero(buyer).artCount, 1);
        EXPECT_EQ(f.s.hero(buyer).dengi, 640);
        EXPECT_EQ(f.s.hero(buyer).ispart, ispart + 10);
        EXPECT_EQ(steps::dump(f.s.hero(3 - buyer)), untouched);
    }
}

// The wording follows the artifact just bought, not the count: Art11 gives its own form at counts
// 1 and 3, while Art12 and Art10 give the usual one at 2 and 4.
TEST(Purchase, MisspelledCountAfterRingOfEternalMagicOnly) {
    GameFixture f;
    openFullShop(f);
    const std::pair<ui::Button*, const char*> purchases[] = {
        {&f.w.Art11, "артефактаов уже куплено 1"},
        {&f.w.Art12, "артефактов уже куплено 2"},
        {&f.w.Art11, "артефактаов уже куплено 3"},
        {&f.w.Art10, "артефактов уже куплено 4"},
    };
    for (const auto& [button, caption] : purchases) {
        press(*button);
        EXPECT_EQ(f.w.OstalMesto.caption(), caption);
    }
    // The text field holds the bare number, without the wording of the caption.
    EXPECT_EQ(f.s.artCountText, "4");
}

}  // namespace
