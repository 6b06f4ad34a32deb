// The computer's trial ground: a state copied in and played on by the game's own
// battle rules, with the trial's own generator and no log; a scratch game with its
// own window, used only to make a build's hero and start its battle. Nothing it
// does reaches the game being played.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "computer/builds.h"
#include "game/duel.h"
#include "game/game.h"
#include "platform/scripted.h"

namespace computer {

// A move of the side whose turn it is: a body part 0..4 or a slot 1..8.
struct Move {
    bool spell = false;
    int k = 1;
    bool operator==(const Move&) const = default;
};

// Player p makes the move: a cast from slot k, or a strike at body part k (in the
// order of game::kBodyParts); on a plain state, or in a game's window.
void makeMove(game::Duel& d, game::Player p, const Move& m);
void makeMove(game::Game& g, game::Player p, const Move& m);

// The moves player p may make now: the five body parts and every slot whose cast
// would succeed (at most 13).
std::vector<Move> legalMoves(const game::GameState& s, int p);

// A digest of the state: the seed of the computer's generator for a decision.
std::uint32_t digest(const game::GameState& s);
// The digest of what a set-up depends on: player 1's finished hero and the gold.
std::uint32_t setupDigest(const game::GameState& s);
// A seed derived from a digest and indices (a rollout's, a trial's).
std::uint32_t mix(std::uint32_t a, std::uint32_t b);

// Whether a hero has lost, as the battle's end test sees it.
inline bool beaten(const game::chel& h) { return h.hp - h.hpreg <= 0; }

// Player p's share of the two heroes' hit points, each as a share of its cap: 0..1.
double hpShare(const game::GameState& s, int p);

// The hit points player p's best strike takes from the foe on average (its
// chance times its damage at the mean roll).
double expectedStrike(const game::GameState& s, int p);
// The body part whose strike takes least on average: a careless move.
int weakestStrike(const game::GameState& s, int p);

class Arena {
public:
    Arena();
    ~Arena();
    Arena(const Arena&) = delete;
    Arena& operator=(const Arena&) = delete;

    // The scratch game; its state is whatever was last loaded and played.
    game::Game& game() { return game_; }
    const game::GameState& state() const { return game_.s; }

    // Copies a battle state in; the scratch game plays both sides itself.
    void load(const game::GameState& s);
    void seed(std::uint32_t value) { random_.seed(value); }
    // The side whose turn it is makes the move, by the battle's rules on the plain state.
    void play(const Move& m);
    bool over() const { return beaten(game_.s.hero1) || beaten(game_.s.hero2); }

    // The move with the best expected gain for player p now (spells at their mean roll).
    // Finishing, the move that takes most hit points from the foe, healing and
    // mana counted for nothing: the plan that ends a battle that has stalled.
    Move greedy(const game::GameState& s, int p, bool finishing = false);

    // Greedy play for both sides from the loaded state, for at most maxMoves
    // moves; player p's score: 1 won, 0 lost, else its hit-point share.
    double playOut(int p, int maxMoves);
    // The same with player 1 played as a casual person plays (a ready spell 70 %
    // of the time, else the head or the chest 80 %, else another part), drawn from
    // the trial's generator, and the computer's greedy moves turning to finishing
    // ones from move stallMoves on, and careless (its weakest strike) this share of
    // the time: how a level's battle goes against a person.
    double playOutCasual(int p, int maxMoves, int stallMoves, double careless);

    // Player 2's hero made from a build on a copy of a shop state (player 1 has
    // finished), and the battle started: the battle's first state.
    game::GameState prepared(const game::GameState& shop, const Build& b);

private:
    // The fixed draw of the greedy estimate: every roll is 50, the mean.
    class MeanRandom final : public platform::Random {
    public:
        void seed(std::uint32_t) override {}
        std::int32_t next() override { return 50; }
    };

    // Held apart, so that the levels are not rebuilt when a control changes.
    std::unique_ptr<window::MainWindow> window_;
    platform::StdRandom random_;
    platform::FixedClock clock_;
    platform::RecordingShell shell_;
    game::Game game_;
    game::NoLog noLog_;
    // The trials: the scratch game's state played by the rules alone, with no log.
    game::Duel duel_;
    // The greedy estimate's casts, on a plain state of their own, every roll the mean.
    MeanRandom mean_;
    game::GameState estimateState_;
    game::EventHub estimateEvents_;
    bool estimateUnderWay_ = false;
    std::int32_t estimateMoves_ = 0;
    game::Duel estimate_;
};

// The hero of a build given to player p of a game in its shop (the gold still
// unspent): class, training and purchases, through the shop's own purchase.
void applyBuild(game::Game& g, int p, const Build& b);

}  // namespace computer
