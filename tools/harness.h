// What the build generator and the tournament share: random builds a player could
// make, and one single-player game played through the game's own rules.
#pragma once

#include <cstdint>
#include <random>

#include "computer/builds.h"
#include "game/level.h"
#include "game/state.h"

namespace tools {

// Spends the gold of a build's hero as a casual player does: any artifact the shop
// shows and the gold affords, at random, until nothing more fits.
void randomShop(std::mt19937& rng, computer::Build& b, std::int32_t gold);
// The same after the build's first `from` purchases, kept, with `gold` left.
void randomShopFrom(std::mt19937& rng, computer::Build& b, std::int32_t gold, std::size_t from);
// A random class, the twenty points spread at random, a random shop.
computer::Build randomBuild(std::mt19937& rng, std::int32_t gold);

// Player 1's ways of playing: random moves; a casual human (the head or the chest
// 80 % of the time, a ready spell 70 %); the greedy estimate; one body part for
// the whole battle (chosen at random once); the search of Expert.
enum class Policy { Random, Casual, Greedy, OnePart, Search };
inline constexpr const char* kPolicyNames[] = {"random", "casual", "greedy", "one part", "search"};

struct Setup {
    std::int32_t gold = 400;
    computer::Build hero1;
    int plan = 0;        // the original's plan: the clock is chosen so that the game draws it
    std::uint32_t seed = 0;
};

struct Result {
    int winner = 0;            // 1 or 2; 0 when the battle did not end in the move limit
    int decisions = 0;         // player 1's moves, each with the computer's answer
    double computerMs = 0;     // the time of those moves (with player 1's move before each)
    double setupMs = 0;        // the computer's set-up, with the battle start
};

// The state when player 1 has finished shopping in a single-player game.
game::GameState shopState(const Setup& setup);

// Plays a game: main menu, gold, names, class, training and shop of player 1 as
// the set-up says, the computer's set-up of the level, then the battle with
// player 1 moving by the policy, for at most maxMoves of player 1's moves.
Result playGame(const Setup& setup, game::Level level, Policy policy, int maxMoves = 1000);

}  // namespace tools
