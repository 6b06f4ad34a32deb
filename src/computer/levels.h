// The levels beside the original: how each sets up the computer's hero against
// player 1's and chooses its moves. Exposed for the tests, the benchmark and the
// tournament; the game reaches them through game::opponentFor.
#pragma once

#include "computer/arena.h"
#include "game/level.h"

namespace computer {

// The knobs of the levels, one place to read them.
inline constexpr int kTrialsPerBuild = 24;   // trial battles of each build in the set-up
inline constexpr int kTrialMoves = 160;      // a trial battle's longest run, both sides' moves
inline constexpr int kRollouts = 256;        // Hard: rollouts of one decision
inline constexpr int kRolloutMoves = 40;     // Hard: greedy moves after the tried one
// The computer's score in the trials that the set-up aims at. Choosing the build
// nearest a target among many noisy estimates overshoots (the chosen build is
// stronger than its trials said), so Normal aims below an even score to win about
// as often as it loses against greedy play in the tournament.
inline constexpr double kEasyTarget = 0.3;
inline constexpr double kNormalTarget = 0.44;

// The scratch game of this thread (made on first use).
Arena& arena();

// The computer's build for a shop state (player 1 finished, player 2 not yet
// made): Easy takes the casual build whose trials come closest to its target,
// Normal the casual or strong one closest to its own, Hard the strong build that
// wins most. A pure function of the state.
Build chooseBuild(game::Level level, const game::GameState& shop);

// Hard's move for player p: successive halving over the legal moves by rollouts,
// switching from the greedy move only when the paired rollouts show the other
// better by more than one standard error. A pure function of the state.
Move searchMove(const game::GameState& s, int p);

// The greedy move of player p (Easy and Normal play it).
Move greedyMove(const game::GameState& s, int p);

}  // namespace computer
