// The computer's levels measured: player 1 plays random, greedy and searching
// moves over a grid of casual set-ups (and the strong builds as optimised ones)
// against each level; prints the win rates with 95 % intervals, the computer's
// time per decision and the goals with met / NO.
//
//   quillor-tournament [SEEDS] [SEARCH_EVERY] [THREADS] [LEVELS]
//
// SEEDS (1): games of each grid cell; SEARCH_EVERY (8): the searching player
// plays every n-th cell only (a searching game costs a second or so);
// THREADS (6): worker threads, each with its own scratch game; LEVELS: the
// levels to play, joined by commas (all four when not given).
//
// With QUILLOR_TOURNAMENT_SAME set in the environment only the same-hero battles
// are played (the searching player's cells, SEEDS and SEARCH_EVERY as above),
// once with greedy play in the searcher's seat and once with Hard's search, each
// with the set-ups sorted by how their two battles went. `1 16` plays the very
// battles of a full run's same-hero line in half a minute.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <future>
#include <string>
#include <vector>

#include "battle/battle.h"
#include "computer/levels.h"
#include "platform/scripted.h"
#include "tools/harness.h"
#include "window/main_window.h"

namespace {

using computer::Build;
using game::Level;
using tools::Policy;
using tools::Setup;

struct Tally {
    int games = 0, wins = 0, decisions = 0;
    double ms = 0, setupMs = 0, worstMs = 0;
    double rate() const { return games ? static_cast<double>(wins) / games : 0; }
    void add(const tools::Result& r, bool won) {
        ++games;
        wins += won;
        decisions += r.decisions;
        ms += r.computerMs;
        setupMs += r.setupMs;
    }
};

// Wilson's 95 % interval of a share.
std::pair<double, double> interval(int k, int n) {
    if (n == 0) return {0, 0};
    const double z = 1.96, p = static_cast<double>(k) / n;
    const double d = 1 + z * z / n, c = p + z * z / (2.0 * n);
    const double h = z * std::sqrt(p * (1 - p) / n + z * z / (4.0 * n * n));
    return {(c - h) / d, (c + h) / d};
}

std::string percent(const Tally& t) {
    const auto [lo, hi] = interval(t.wins, t.games);
    char b[96];
    std::snprintf(b, sizeof b, "%5.1f %% [%4.1f-%4.1f]", 100 * t.rate(), 100 * lo, 100 * hi);
    return b;
}

// The casual grid: 10 classes x 4 trainings x 8 shops x 3 golds x 2 plans x seeds.
std::vector<Setup> casualGrid(int seeds) {
    std::vector<Setup> grid;
    const int trainings[4][3] = {{20, 0, 0}, {0, 20, 0}, {0, 0, 20}, {7, 7, 6}};
    for (int gi = 0; gi < 3; ++gi)
        for (int c = 1; c <= 10; ++c)
            for (const auto& t : trainings)
                for (int shop = 0; shop < 8; ++shop) {
                    Build b{c, t[0], t[1], t[2], {}};
                    std::mt19937 rng(computer::mix(static_cast<std::uint32_t>(gi * 1000 + c * 100 + shop),
                                                   static_cast<std::uint32_t>(t[0] * 400 + t[1] * 20 + t[2])));
                    tools::randomShop(rng, b, computer::kGolds[static_cast<std::size_t>(gi)]);
                    for (int plan = 0; plan < 2; ++plan)
                        for (int s = 0; s < seeds; ++s)
                            grid.push_back({computer::kGolds[static_cast<std::size_t>(gi)], b, plan,
                                            static_cast<std::uint32_t>(s)});
                }
    return grid;
}

// The builds that beat the original most, as player 1's optimised set-ups.
std::vector<Setup> optimisedGrid(int seeds) {
    std::vector<Setup> grid;
    for (int gi = 0; gi < 3; ++gi)
        for (const Build& b : computer::optimisedBuilds(gi))
            for (int plan = 0; plan < 2; ++plan)
                for (int s = 0; s < 4 * seeds; ++s)
                    grid.push_back({computer::kGolds[static_cast<std::size_t>(gi)], b, plan,
                                    static_cast<std::uint32_t>(s)});
    return grid;
}

void parallel(std::size_t n, int threads, const std::function<void(std::size_t)>& job) {
    std::atomic<std::size_t> next{0};
    std::vector<std::future<void>> workers;
    for (int t = 0; t < threads; ++t)
        workers.push_back(std::async(std::launch::async, [&] {
            for (std::size_t i; (i = next++) < n;) job(i);
        }));
    for (auto& w : workers) w.get();
}

Tally run(const std::vector<Setup>& grid, Level level, Policy policy, int every, int threads) {
    std::vector<std::size_t> cells;
    for (std::size_t i = 0; i < grid.size(); i += static_cast<std::size_t>(every)) cells.push_back(i);
    std::vector<tools::Result> results(cells.size());
    parallel(cells.size(), threads, [&](std::size_t i) { results[i] = tools::playGame(grid[cells[i]], level, policy); });
    Tally t;
    for (const auto& r : results) {
        t.add(r, r.winner == 1);
        if (r.decisions) t.worstMs = std::max(t.worstMs, r.computerMs / r.decisions);
    }
    return t;
}

// The same hero on both sides: Hard's search against greedy play, each seat in
// turn. A battle still going after 400 moves (two heroes that heal faster than
// they hurt) is a draw, half a win.
struct Duel {
    int battles = 0, won = 0, lost = 0;
    // The set-ups by their two battles: drawn in both seats, won by player 1 in
    // both (the first move decides), won by player 2 in both, won by the searcher
    // in both, lost by it in both, and the rest (one drawn, the other decided).
    int bothDrawn = 0, firstMover = 0, secondMover = 0, searcherBoth = 0, greedyBoth = 0, split = 0;
    double score() const { return battles ? (won + 0.5 * (battles - won - lost)) / battles : 0; }
};

Duel sameHero(const std::vector<Setup>& grid, int every, int threads, bool searching = true) {
    std::vector<std::size_t> cells;
    for (std::size_t i = 0; i < grid.size(); i += static_cast<std::size_t>(every)) cells.push_back(i);
    std::vector<int> outcome(2 * cells.size());
    parallel(outcome.size(), threads, [&](std::size_t i) {
        const Setup& s = grid[cells[i / 2]];
        const int searcher = static_cast<int>(i % 2) + 1;
        const game::GameState start = computer::arena().prepared(tools::shopState(s), s.hero1);
        window::MainWindow w;
        platform::StdRandom random;
        random.seed(computer::mix(s.seed, static_cast<std::uint32_t>(i)));
        platform::FixedClock clock;
        platform::RecordingShell shell;
        game::Game g(w, random, clock, shell, {});
        g.s = start;
        g.s.singleGame = 0;
        for (int n = 0; n < 400 && !computer::beaten(g.s.hero1) && !computer::beaten(g.s.hero2); ++n) {
            const int p = g.s.hod;
            const computer::Move m =
                p == searcher && searching ? computer::searchMove(g.s, p) : computer::greedyMove(g.s, p);
            computer::makeMove(g, game::playerOf(p), m);
        }
        const int winner = computer::beaten(g.s.hero2) ? 1 : computer::beaten(g.s.hero1) ? 2 : 0;
        outcome[i] = winner == 0 ? 0 : winner == searcher ? 1 : -1;
    });
    Duel d;
    for (int o : outcome) {
        ++d.battles;
        d.won += o == 1;
        d.lost += o == -1;
    }
    // Entries 2k and 2k + 1 are set-up k with the searcher as player 1, then as player 2.
    for (std::size_t k = 0; k + 1 < outcome.size(); k += 2) {
        const int asFirst = outcome[k], asSecond = outcome[k + 1];
        if (asFirst == 0 && asSecond == 0) ++d.bothDrawn;
        else if (asFirst == 1 && asSecond == -1) ++d.firstMover;
        else if (asFirst == -1 && asSecond == 1) ++d.secondMover;
        else if (asFirst == 1 && asSecond == 1) ++d.searcherBoth;
        else if (asFirst == -1 && asSecond == -1) ++d.greedyBoth;
        else ++d.split;
    }
    return d;
}

std::string duelText(const Duel& d) {
    // The interval of the score, from the decided battles' share and the draws' half.
    const auto [lo, hi] = interval(static_cast<int>(std::lround(2 * d.score() * d.battles)), 2 * d.battles);
    char b[160];
    std::snprintf(b, sizeof b, "%5.1f %% [%4.1f-%4.1f] (%d battles: %d won, %d lost, %d drawn)", 100 * d.score(),
                  100 * lo, 100 * hi, d.battles, d.won, d.lost, d.battles - d.won - d.lost);
    return b;
}

}  // namespace

int main(int argc, char** argv) {
    const int seeds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 1;
    const int every = argc > 2 ? std::max(1, std::atoi(argv[2])) : 8;
    const int threads = argc > 3 ? std::max(1, std::atoi(argv[3])) : 6;
    const std::string only = argc > 4 ? "," + std::string(argv[4]) + "," : "";
    const auto started = std::chrono::steady_clock::now();
    const std::vector<Setup> casual = casualGrid(seeds);
    // Only the same-hero battles (and greedy against itself, for comparison).
    if (std::getenv("QUILLOR_TOURNAMENT_SAME") != nullptr) {
        for (const bool searching : {false, true}) {
            const Duel d = sameHero(casual, every, threads, searching);
            std::printf("%s: %s\n", searching ? "search" : "greedy as the searcher", duelText(d).c_str());
            std::printf("  set-ups: %d drawn in both seats, %d won by player 1 in both, %d by player 2 in both, "
                        "%d won by the searcher in both, %d lost by it in both, %d split with a draw\n",
                        d.bothDrawn, d.firstMover, d.secondMover, d.searcherBoth, d.greedyBoth, d.split);
        }
        std::printf("\n(%.0f s on %d threads)\n",
                    std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count(), threads);
        return 0;
    }
    const std::vector<Setup> optimised = optimisedGrid(seeds);

    const Level levels[] = {Level::Easy, Level::Normal, Level::Hard, Level::Classic};
    const char* names[] = {"easy", "normal", "hard", "classic"};
    Tally table[4][4];  // [level][random, greedy, search, optimised greedy]
    for (int l = 0; l < 4; ++l) {
        if (!only.empty() && only.find("," + std::string(names[l]) + ",") == std::string::npos) continue;
        table[l][0] = run(casual, levels[l], Policy::Random, 1, threads);
        table[l][1] = run(casual, levels[l], Policy::Greedy, 1, threads);
        table[l][2] = run(casual, levels[l], Policy::Search, every, threads);
        table[l][3] = run(optimised, levels[l], Policy::Greedy, 1, threads);
        std::fprintf(stderr, "%s done\n", names[l]);
    }
    const Duel same = only.empty() || only.find(",hard,") != std::string::npos ? sameHero(casual, every, threads) : Duel{};

    std::printf("Computer levels: player 1's wins (95 %% intervals); %zu casual set-ups (10 classes x 4 trainings x 8 shops x 3 golds x 2 plans x %d seeds), "
                "%zu optimised, the searching player on every %d-th\n",
                casual.size(), seeds, optimised.size(), every);
    std::printf("%-8s  %-24s  %-24s  %-24s  %-24s  %13s  %11s\n", "level", "random, casual", "greedy, casual",
                "search, casual", "greedy, optimised", "ms a decision", "set-up ms");
    for (int l = 0; l < 4; ++l) {
        const Tally& g = table[l][1];
        std::printf("%-8s  %-24s  %-24s  %-24s  %-24s  %13.3f  %11.1f\n", names[l], percent(table[l][0]).c_str(),
                    percent(g).c_str(), percent(table[l][2]).c_str(), percent(table[l][3]).c_str(),
                    g.decisions ? g.ms / g.decisions : 0.0, g.games ? g.setupMs / g.games : 0.0);
    }
    std::printf("same hero both sides, seats swapped: Hard's search against greedy scores %s\n",
                duelText(same).c_str());

    struct Goal {
        std::string name;
        double value;
        bool met;
    };
    const auto r = [&](int l, int c) { return 100 * table[l][c].rate(); };
    const double hardMs = table[2][1].decisions ? table[2][1].ms / table[2][1].decisions : 0;
    const Goal goals[] = {
        {"easy: greedy on casual set-ups wins >= 50 %", r(0, 1), r(0, 1) >= 50},
        {"easy: random play wins >= 15 %", r(0, 0), r(0, 0) >= 15},
        {"normal: greedy on casual set-ups wins 30-40 %", r(1, 1), r(1, 1) >= 30 && r(1, 1) <= 40},
        {"normal: greedy on optimised set-ups wins 40-60 %", r(1, 3), r(1, 3) >= 40 && r(1, 3) <= 60},
        {"hard: greedy on casual set-ups wins <= 5 %", r(2, 1), r(2, 1) <= 5},
        {"hard: greedy on optimised set-ups wins <= 20 %", r(2, 3), r(2, 3) <= 20},
        {"hard: search beats greedy, same hero, >= 60 %", 100 * same.score(), 100 * same.score() >= 60},
        {"hard: a searching player 1 wins <= 40 %", r(2, 2), r(2, 2) <= 40},
        {"classic: greedy on casual set-ups wins 2.2 +- 0.5 %", r(3, 1), std::abs(r(3, 1) - 2.2) <= 0.5},
        {"classic: greedy on optimised set-ups wins >= 85 %", r(3, 3), r(3, 3) >= 85},
        {"hard: ms a decision (with player 1's move) <= 50", hardMs, hardMs <= 50},
    };
    std::printf("\n%-56s  %8s  %s\n", "goal", "figure", "met");
    for (const Goal& g : goals) std::printf("%-56s  %8.2f  %s\n", g.name.c_str(), g.value, g.met ? "met" : "NO");
    std::printf("\n(%.0f s on %d threads)\n",
                std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count(), threads);
    return 0;
}
