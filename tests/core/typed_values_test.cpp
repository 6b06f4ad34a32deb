// The typed values of the rules against the numbers the state keeps and prints.
#include <gtest/gtest.h>

#include <set>

#include "game/body_parts.h"
#include "game/player.h"
#include "game/state.h"
#include "journal/state_report.h"
#include "window/main_window.h"

namespace {

using game::BodyPart;
using game::Player;

TEST(TypedValues, ChanceIndexLaysOutTheTenEntryTablesAsTheStateHoldsThem) {
    // Per body part k, 2k when player 1 attacks and 2k + 1 when player 2 does:
    // the layout hitChance, procentText and atakaText are printed in.
    std::set<std::size_t> seen;
    for (std::size_t k = 0; k < std::size(game::kBodyParts); ++k) {
        const BodyPart part = game::kBodyParts[k];
        EXPECT_EQ(game::indexOf(part), k);
        EXPECT_EQ(game::chanceIndex(part, Player::One), 2 * k);
        EXPECT_EQ(game::chanceIndex(part, Player::Two), 2 * k + 1);
        seen.insert(game::chanceIndex(part, Player::One));
        seen.insert(game::chanceIndex(part, Player::Two));
    }
    EXPECT_EQ(seen.size(), game::GameState{}.hitChance.size());
    // The documented order: head, chest, belly, arms, legs, on their buttons.
    window::MainWindow w;
    EXPECT_EQ(&(w.*game::rulesOf(BodyPart::Head).button), &w.Golova);
    EXPECT_EQ(&(w.*game::rulesOf(BodyPart::Chest).button), &w.Grud);
    EXPECT_EQ(&(w.*game::rulesOf(BodyPart::Belly).button), &w.Zivot);
    EXPECT_EQ(&(w.*game::rulesOf(BodyPart::Arms).button), &w.Ruki);
    EXPECT_EQ(&(w.*game::rulesOf(BodyPart::Legs).button), &w.Nogi);
    EXPECT_EQ(game::kArms, 3);
}

TEST(TypedValues, PlayersAndModeReadAndWriteTheNumbersTheReportPrints) {
    EXPECT_EQ(game::other(Player::One), Player::Two);
    EXPECT_EQ(game::other(Player::Two), Player::One);
    window::MainWindow w;
    game::GameState s;
    s.hero1.name = "Аня";
    s.hero2.name = "Боря";
    const auto report = [&](const char* key) { return *journal::reportValue(w, s, {}, key); };
    struct Case {
        std::int32_t number;
        Player player;
    };
    // Anything but 2 is player 1, as the rules always read hod and shopPlayer.
    for (const Case c : {Case{1, Player::One}, Case{2, Player::Two}, Case{0, Player::One}}) {
        s.hod = c.number;
        s.shopPlayer = c.number;
        EXPECT_EQ(s.mover(), c.player) << c.number;
        EXPECT_EQ(s.shopper(), c.player) << c.number;
        EXPECT_EQ(&s.hero(s.mover()), c.player == Player::Two ? &s.hero2 : &s.hero1);
    }
    s.hod = game::number(Player::Two);
    EXPECT_EQ(report("hod"), "2");
    s.setMode(game::Mode::OnePlayer);
    EXPECT_EQ(report("singleGame"), "1");
    EXPECT_EQ(s.mode(), game::Mode::OnePlayer);
    s.setMode(game::Mode::TwoPlayers);
    EXPECT_EQ(report("singleGame"), "0");
    EXPECT_EQ(s.mode(), game::Mode::TwoPlayers);
}

}  // namespace
