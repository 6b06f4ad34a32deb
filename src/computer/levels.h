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
inline constexpr int kRollouts = 256;        // Expert: rollouts of one decision
inline constexpr int kRolloutMoves = 40;     // Expert: greedy moves after the tried one
// The computer's share of won trials that the set-up aims at; a trial still
// running at its end is a loss for the computer, so a build whose battles do not
// end is never near a target. Easy, Normal and Hard play their trials against
// player 1's hero played as a casual person plays it (Arena::playOutCasual).
inline constexpr double kEasyTarget = 0.0;  // the weakest of the builds whose battles end
inline constexpr double kNormalTarget = 0.2;
inline constexpr double kHardTarget = 0.5;
// Easy, Normal and Hard choose among the builds whose trials end this often.
inline constexpr double kEndingShare = 0.95;
// ...and whose hero can hit player 1's somewhere this often (%), and Easy and
// Normal among those that player 1 can hit in the chest as often: two heroes that
// seldom hit each other make a battle that does not end, whoever plays it.
inline constexpr std::int32_t kReach = 40;
// ...and whose best strike takes more on average than player 1's hero regains
// in the two regenerations of a round, by this factor: a finishing plan must
// outrun the foe's regeneration.
inline constexpr double kOutrun = 1.5;
// Careless moves: this share of Easy's and Normal's moves before a stall strikes
// the body part where the strike takes least (drawn from the state's digest),
// instead of the level's move.
inline constexpr double kEasyCareless = 0.95;
inline constexpr double kNormalCareless = 0.7;
inline constexpr double carelessShare(game::Level level) {
    return level == game::Level::Easy ? kEasyCareless : level == game::Level::Normal ? kNormalCareless : 0.0;
}
// A battle this many moves long (both sides') has stalled for Easy, Normal and
// Hard: from then on they play the finishing move. The count is the battle's own,
// so the choice stays a function of the game's state.
inline constexpr int kStallMoves = 40;

// The scratch game of this thread (made on first use).
Arena& arena();

// The computer's build for a shop state (player 1 finished, player 2 not yet
// made): Easy takes the casual build whose trials come closest to its target,
// Normal and Hard the casual or strong one closest to their own (each among the
// builds that end and hit, as above), Expert the strong build that scores most in
// greedy trials. A pure function of the state.
Build chooseBuild(game::Level level, const game::GameState& shop);

// Expert's move for player p: successive halving over the legal moves by rollouts,
// switching from the greedy move only when the paired rollouts show the other
// better by more than one standard error. A pure function of the state.
Move searchMove(const game::GameState& s, int p);

// The greedy move of player p (Easy, Normal and Hard play it).
Move greedyMove(const game::GameState& s, int p);
// The move of player p that takes most hit points from the foe (a stalled battle's).
Move finishingMove(const game::GameState& s, int p);
// A level's move for player 2 in a battle battleMoves long: Easy and Normal now
// and then careless, Easy, Normal and Hard greedy and then finishing, Expert searching.
Move levelMove(game::Level level, const game::GameState& s, std::int32_t battleMoves);

}  // namespace computer
