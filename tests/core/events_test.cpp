// What the rules report: a game's start with its mode, a battle's start, and
// its end once, with the winner the window names and the moves it took.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/events.h"
#include "setup_steps.h"
#include "support/scripted_session.h"

namespace {

struct Log final : game::Events {
    std::vector<std::string> lines;
    void gameStarted(game::Mode m) override {
        lines.push_back(m == game::Mode::OnePlayer ? "game one" : "game two");
    }
    void battleStarted() override { lines.push_back("battle"); }
    void battleEnded(const game::BattleEnd& e) override {
        lines.push_back("end " + std::to_string(e.winner) + " " + std::to_string(e.moves));
    }
};

// Strikes the head (player 1) until the battle is over; every strike hits.
int strikeUntilTheEnd(ui::Button& strike) {
    int clicks = 0;
    while (strike.visible() && clicks < 10000) {
        strike.click();
        ++clicks;
    }
    return clicks;
}

TEST(Events, ATwoPlayerBattleEndsOnceWithItsWinnerAndMoves) {
    testing_support::ScriptedSession t;
    Log log;
    t.session.game.events.subscribe(log);
    t.random.fallback(7);
    steps::toShop(t.w, false, 1, {20, 0, 0}, 0, {0, 20, 0});
    t.w.KonecShop1.click();  // player 1's shop, then player 2's
    t.w.KonecShop1.click();
    ASSERT_EQ(log.lines, (std::vector<std::string>{"game two", "battle"}));
    const int moves = strikeUntilTheEnd(t.w.Golova);
    ASSERT_FALSE(t.w.Golova.visible()) << t.session.game.s.hero1.hp << " " << t.session.game.s.hero2.hp;
    ASSERT_EQ(log.lines.size(), 3u);
    const std::string winner = t.session.game.s.hero2.hp - t.session.game.s.hero2.hpreg <= 0 ? "1" : "2";
    EXPECT_EQ(log.lines[2], "end " + winner + " " + std::to_string(moves));
    EXPECT_TRUE(t.w.Label5.visible());
    t.session.game.events.unsubscribe(log);
    t.w.Newgame.click();
    EXPECT_EQ(log.lines.size(), 3u);
}

TEST(Events, ASinglePlayerBattleCountsTheComputersMovesAndEndsOnce) {
    testing_support::ScriptedSession t;
    Log log;
    t.session.game.events.subscribe(log);
    t.random.fallback(11);
    steps::toShop(t.w, true, 0, {0, 0, 20});
    t.w.KonecShop1.click();
    ASSERT_EQ(log.lines, (std::vector<std::string>{"game one", "battle"}));
    const int clicks = strikeUntilTheEnd(t.w.Golova);
    ASSERT_FALSE(t.w.Golova.visible());
    ASSERT_EQ(log.lines.size(), 3u) << "the battle's end is reported once";
    // Each of player 1's clicks is a move, and so is each answer of the computer.
    const game::GameState& s = t.session.game.s;
    const bool playerWon = s.hero2.hp - s.hero2.hpreg <= 0;
    EXPECT_EQ(log.lines[2], "end " + std::string(playerWon ? "1 " : "2 ") + std::to_string(2 * clicks));
}

// A refused press (an empty slot) ends its move without passing it: it is no move
// of the battle, however many of them there are.
TEST(Events, RefusedPressesAreNotCountedAsMoves) {
    testing_support::ScriptedSession t;
    Log log;
    t.session.game.events.subscribe(log);
    t.random.fallback(7);
    steps::toShop(t.w, false, 1, {20, 0, 0}, 0, {0, 20, 0});
    t.w.KonecShop1.click();
    t.w.KonecShop1.click();
    int strikes = 0;
    while (t.w.Golova.visible() && strikes < 10000) {
        const game::GameState& s = t.session.game.s;
        for (int i = 0; i < 3; ++i) t.w.slot(s.hod, 6).click();
        ASSERT_TRUE(t.w.Golova.visible());
        t.w.Golova.click();
        ++strikes;
    }
    ASSERT_FALSE(t.w.Golova.visible());
    ASSERT_EQ(log.lines.size(), 3u);
    const std::string winner = t.session.game.s.hero2.hp - t.session.game.s.hero2.hpreg <= 0 ? "1" : "2";
    EXPECT_EQ(log.lines[2], "end " + winner + " " + std::to_string(strikes));
    t.session.game.events.unsubscribe(log);
}

}  // namespace
