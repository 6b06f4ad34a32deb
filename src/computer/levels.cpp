// The opponents of a single-player game, one for each row of game::kLevels: the
// original, unchanged, and the levels that choose their hero by trial battles and
// their moves by estimate or search.
#include "computer/levels.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <span>
#include <vector>

#include "battle/battle.h"
#include "game/opponent.h"
#include "game/screens.h"
#include "shop/shop.h"
#include "text/catalogue.h"
#include "window/shop_controls.h"

namespace computer {

using game::GameState;
using game::Level;

Arena& arena() {
    thread_local Arena a;
    return a;
}

Move greedyMove(const GameState& s, int p) { return arena().greedy(s, p); }
Move finishingMove(const GameState& s, int p) { return arena().greedy(s, p, true); }

Build chooseBuild(Level level, const GameState& shop) {
    Arena& a = arena();
    const int gold = std::max(0, goldIndex(shop.hero2.dengi));
    // Normal may also take a strong build: against a hero stronger than every casual
    // one, the nearest casual build would leave it far below its target.
    std::vector<Build> table;
    const auto add = [&table](std::span<const Build> t) { table.insert(table.end(), t.begin(), t.end()); };
    if (level != Level::Expert) add(casualBuilds(gold));
    if (level != Level::Easy) add(strongBuilds(gold));
    const double target = level == Level::Easy ? kEasyTarget : level == Level::Normal ? kNormalTarget : kHardTarget;
    const std::uint32_t seed = setupDigest(shop);
    std::size_t chosen = 0;
    double bestFit = 1e300;
    int bestEnded = -1;
    for (std::size_t i = 0; i < table.size(); ++i) {
        const GameState start = a.prepared(shop, table[i]);
        double score = 0;
        int ended = 0;
        // The same trial seeds for every build: the builds are compared on the same luck.
        for (int t = 0; t < kTrialsPerBuild; ++t) {
            a.load(start);
            a.seed(mix(seed, static_cast<std::uint32_t>(t)));
            const double s = level == Level::Expert ? a.playOut(2, kTrialMoves)
                                                    : a.playOutCasual(2, kTrialMoves, kStallMoves,
                                                                      carelessShare(level));
            if (level == Level::Expert) {
                score += s;  // an unfinished trial scores its share of hit points
            } else if (a.over()) {
                score += s;
                ++ended;
            }
        }
        const double rate = score / kTrialsPerBuild;
        if (level == Level::Expert) {
            if (-rate < bestFit) {
                bestFit = -rate;
                chosen = i;
            }
            continue;
        }
        // Among the builds whose battles end, the nearest the target; while none
        // has yet, the one whose battles end most often. The heroes' chances to
        // hit come first: trials between greedy players end where a person's may not.
        std::int32_t reach = 0;
        for (const game::BodyPart part : game::kBodyParts)
            reach = std::max(reach, start.hitChance[game::chanceIndex(part, game::Player::Two)]);
        const std::int32_t chest = start.hitChance[game::chanceIndex(game::BodyPart::Chest, game::Player::One)];
        const bool outruns = expectedStrike(start, 2) > kOutrun * 2 * start.hero1.hpreg;
        const bool hits = outruns && reach >= kReach && (level == Level::Hard || chest >= kReach);
        const int enough = static_cast<int>(std::ceil(kEndingShare * kTrialsPerBuild));
        const int standing = std::min(ended, enough) + (hits ? enough + 1 : 0);
        const double fit = std::abs(rate - target);
        if (standing > bestEnded || (standing == bestEnded && fit < bestFit)) {
            bestEnded = standing;
            bestFit = fit;
            chosen = i;
        }
    }
    return table[chosen];
}

Move levelMove(Level level, const GameState& s, std::int32_t battleMoves) {
    if (level == Level::Expert) return searchMove(s, 2);
    if (battleMoves < kStallMoves) {
        const std::uint32_t draw = mix(digest(s), 0x45415359u);
        if (static_cast<double>(draw % 1000) < 1000 * carelessShare(level)) return {false, weakestStrike(s, 2)};
    }
    return battleMoves >= kStallMoves ? finishingMove(s, 2) : greedyMove(s, 2);
}

Move searchMove(const GameState& s, int p) {
    Arena& a = arena();
    const std::vector<Move> moves = legalMoves(s, p);
    const Move greedy = a.greedy(s, p);
    if (moves.size() == 1) return greedy;
    const std::uint32_t seed = digest(s);

    // scores[i][j]: move i's rollout j; rollout j has the same seed for every move.
    std::vector<std::vector<double>> scores(moves.size());
    std::vector<std::size_t> alive(moves.size());
    std::iota(alive.begin(), alive.end(), 0);
    const std::size_t greedyIndex =
        static_cast<std::size_t>(std::find(moves.begin(), moves.end(), greedy) - moves.begin());
    const auto mean = [&](std::size_t i) {
        const auto& v = scores[i];
        return v.empty() ? 0.0 : std::accumulate(v.begin(), v.end(), 0.0) / static_cast<double>(v.size());
    };

    int rounds = 0;
    for (std::size_t n = moves.size(); n > 1; n = (n + 1) / 2) ++rounds;
    std::uint32_t rollout = 0;
    for (int r = 0; r < rounds && alive.size() > 1; ++r) {
        const int each = std::max(1, kRollouts / rounds / static_cast<int>(alive.size()));
        for (int j = 0; j < each; ++j, ++rollout)
            for (std::size_t i : alive) {
                a.load(s);
                a.seed(mix(seed, rollout));
                a.play(moves[i]);
                scores[i].push_back(a.playOut(p, kRolloutMoves));
            }
        // Keep the better half, and always the greedy move, the one to beat.
        std::stable_sort(alive.begin(), alive.end(),
                         [&](std::size_t x, std::size_t y) { return mean(x) > mean(y); });
        std::vector<std::size_t> next(alive.begin(),
                                      alive.begin() + static_cast<std::ptrdiff_t>((alive.size() + 1) / 2));
        if (std::find(next.begin(), next.end(), greedyIndex) == next.end()) next.push_back(greedyIndex);
        alive = next;
    }
    const std::size_t best = *std::max_element(alive.begin(), alive.end(), [&](std::size_t x, std::size_t y) {
        return mean(x) < mean(y);
    });
    if (best == greedyIndex) return greedy;
    // Paired over the rollouts both ran (the same seeds): switch only on a clear gain.
    const std::size_t n = std::min(scores[best].size(), scores[greedyIndex].size());
    if (n < 2) return greedy;
    double sum = 0, squares = 0;
    for (std::size_t j = 0; j < n; ++j) {
        const double d = scores[best][j] - scores[greedyIndex][j];
        sum += d;
        squares += d * d;
    }
    const double m = sum / static_cast<double>(n);
    const double variance = (squares - static_cast<double>(n) * m * m) / static_cast<double>(n - 1);
    const double standardError = std::sqrt(std::max(0.0, variance) / static_cast<double>(n));
    return m > standardError ? moves[best] : greedy;
}

namespace {

// A move of the computer in the game itself: what the button's handler runs.
void make(game::Duel& d, const Move& m) { makeMove(d, game::Player::Two, m); }

class Original final : public game::Opponent {
public:
    void shop(game::Game& g) override { shop::computerShopping(g); }
    void move(game::Duel& d) override { battle::computerMove(d); }
};

class Chosen final : public game::Opponent {
public:
    explicit Chosen(Level level) : level_(level) {}

    void shop(game::Game& g) override {
        game::GameState& s = g.s;
        game::screens::passShop(g.w, game::Player::Two);
        window::shopControls(g.w).ArtChoise.setCaption(g.say("Выбор артефактов {name}", {{"name", s.hero2.name}}));
        s.shopPlayer = 2;
        shop::refreshHeroTexts(g, s.hero2);
        // The game's own draws as the original makes them, so a game's generator
        // runs the same course whatever the level.
        game::seedFromClock(g);
        s.compVariant = g.random.next() % 2;
        g.events.computerThinking();
        applyBuild(g, 2, chooseBuild(level_, s));
        shop::konecShop1Click(g);
    }

    void move(game::Duel& d) override {
        if (level_ == Level::Expert) d.events.computerThinking();
        make(d, levelMove(level_, d.s, d.battleMoves));
    }

private:
    Level level_;
};

}  // namespace

}  // namespace computer

game::Opponent& game::opponentFor(Level level) {
    static computer::Original original;
    static computer::Chosen easy(Level::Easy), normal(Level::Normal), hard(Level::Hard), expert(Level::Expert);
    switch (level) {
        case Level::Easy: return easy;
        case Level::Normal: return normal;
        case Level::Hard: return hard;
        case Level::Expert: return expert;
        case Level::Classic: break;
    }
    return original;
}
