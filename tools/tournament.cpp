// The computer's levels measured: player 1 plays random, casual-human, greedy,
// one-body-part and searching moves over a grid of casual set-ups (and greedy
// moves with the strong builds as optimised ones) against each level of
// game::kLevels; prints wins, losses and unfinished battles with 95 % intervals,
// the median battle, the computer's time per decision and set-up, and the goals
// with met / NO.
//
//   quillor-tournament [--quick | --guard] [SEEDS] [SEARCH_EVERY] [THREADS] [LEVELS] [EVERY]
//
// --quick plays every 160th cell only (every table and goal line in a few
// seconds); --guard the small run of the suite; SEEDS (1): games of each grid
// cell; SEARCH_EVERY (8): the searching player plays every n-th of the cells
// played only (a searching game costs a second or so); THREADS (6): worker
// threads, each with its own scratch game; LEVELS: the levels' words to play,
// joined by commas ("all" or nothing: every level); EVERY (1): every n-th cell.
//
// With QUILLOR_TOURNAMENT_SAME set in the environment only the same-hero battles
// are played (the searching player's cells, SEEDS and SEARCH_EVERY as above),
// once with greedy play in the searcher's seat and once with Expert's search, each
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
    int games = 0, wins = 0, losses = 0, unfinished = 0, decisions = 0;
    double ms = 0, setupMs = 0, worstMs = 0, worstSetupMs = 0;
    std::vector<int> lengths;  // player 1's moves in each battle
    double rate() const { return games ? static_cast<double>(wins) / games : 0; }
    void add(const tools::Result& r) {
        ++games;
        wins += r.winner == 1;
        losses += r.winner == 2;
        unfinished += r.winner == 0;
        decisions += r.decisions;
        ms += r.computerMs;
        setupMs += r.setupMs;
        worstSetupMs = std::max(worstSetupMs, r.setupMs);
        if (r.decisions) worstMs = std::max(worstMs, r.computerMs / r.decisions);
        lengths.push_back(r.decisions);
    }
    double decisionMs() const { return decisions ? ms / decisions : 0; }
};

// Wilson's 95 % interval of a share.
std::pair<double, double> interval(int k, int n) {
    if (n == 0) return {0, 0};
    const double z = 1.96, p = static_cast<double>(k) / n;
    const double d = 1 + z * z / n, c = p + z * z / (2.0 * n);
    const double h = z * std::sqrt(p * (1 - p) / n + z * z / (4.0 * n * n));
    return {std::max(0.0, (c - h) / d), std::min(1.0, (c + h) / d)};
}

std::string percent(int k, int n) {
    const auto [lo, hi] = interval(k, n);
    char b[96];
    std::snprintf(b, sizeof b, "%5.1f [%4.1f-%5.1f]", n ? 100.0 * k / n : 0.0, 100 * lo, 100 * hi);
    return b;
}

// The median and its 95 % interval: the order statistics n/2 -+ 0.98 sqrt(n).
struct Median {
    double value = 0, lo = 0, hi = 0;
};
Median median(std::vector<int> v) {
    if (v.empty()) return {};
    std::sort(v.begin(), v.end());
    const double n = static_cast<double>(v.size());
    const auto at = [&v](double rank) {
        return static_cast<double>(v[static_cast<std::size_t>(std::clamp(rank, 0.0, static_cast<double>(v.size() - 1)))]);
    };
    const double half = 0.98 * std::sqrt(n);
    return {at(n / 2), at(std::floor(n / 2 - half)), at(std::ceil(n / 2 + half))};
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

// A battle still going after this many of player 1's moves is unfinished: a loss
// for player 1 in every figure.
constexpr int kUnfinishedAfter = 300;

Tally run(const std::vector<Setup>& grid, Level level, Policy policy, int every, int threads) {
    std::vector<std::size_t> cells;
    for (std::size_t i = 0; i < grid.size(); i += static_cast<std::size_t>(every)) cells.push_back(i);
    std::vector<tools::Result> results(cells.size());
    parallel(cells.size(), threads, [&](std::size_t i) {
        results[i] = tools::playGame(grid[cells[i]], level, policy, kUnfinishedAfter);
    });
    Tally t;
    for (const auto& r : results) t.add(r);
    return t;
}

// The same hero on both sides: Expert's search against greedy play, each seat in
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

// The guard's bands: loose, so that only a level whose strength has moved fails.
int guardRun(const std::vector<Setup>& grid, int threads) {
    constexpr int kEvery = 12;
    struct Band {
        Level level;
        double lowest, highest;  // the casual human's wins, %
    };
    const Band bands[] = {
        {Level::Classic, 0, 10}, {Level::Easy, 40, 100}, {Level::Normal, 15, 65},
        {Level::Hard, 3, 40},    {Level::Expert, 0, 5},
    };
    int failed = 0;
    double easyWins = 0, expertWins = 0;
    for (const Band& b : bands) {
        const Tally t = run(grid, b.level, Policy::Casual, kEvery, threads);
        const double wins = 100 * t.rate();
        const double unfinished = t.games ? 100.0 * t.unfinished / t.games : 0;
        const bool inBand = wins >= b.lowest && wins <= b.highest;
        const bool ends = b.level == Level::Classic || unfinished <= 5;
        std::printf("%-8s casual human: %d games, wins %5.1f %% (band %.0f-%.0f: %s), unfinished %4.1f %% (<= 5: %s)\n",
                    std::string(game::levelWord(b.level)).c_str(), t.games, wins, b.lowest, b.highest,
                    inBand ? "met" : "NO", unfinished, ends ? "met" : "NO");
        failed += !inBand + !ends;
        if (b.level == Level::Easy) easyWins = wins;
        if (b.level == Level::Expert) expertWins = wins;
    }
    // Expert's strength shows best against a strong player 1: greedy moves with the
    // optimised builds.
    const Tally strong = run(optimisedGrid(1), Level::Expert, Policy::Greedy, 2, threads);
    const bool holds = 100 * strong.rate() <= 25;
    std::printf("expert   greedy, optimised: %d games, wins %5.1f %% (band 0-25: %s)\n", strong.games,
                100 * strong.rate(), holds ? "met" : "NO");
    failed += !holds;
    const bool ordered = easyWins > expertWins + 20;
    std::printf("easy beats expert by more than 20 points for the casual human: %s\n", ordered ? "met" : "NO");
    failed += !ordered;
    return failed == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    // --quick: every table and goal line from a few games a cell, in a few seconds.
    // --guard: the casual human against every level on a small grid, held to loose
    // bands; the exit status is 1 when a level's strength has moved out of them.
    const bool quick = argc > 1 && std::string(argv[1]) == "--quick";
    const bool guard = argc > 1 && std::string(argv[1]) == "--guard";
    if (quick || guard) {
        --argc;
        ++argv;
    }
    const int seeds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 1;
    const int searchEvery = argc > 2 ? std::max(1, std::atoi(argv[2])) : 8;
    const int threads = argc > 3 ? std::max(1, std::atoi(argv[3])) : 6;
    const std::string only = argc > 4 && std::string(argv[4]) != "all" ? "," + std::string(argv[4]) + "," : "";
    const int every = argc > 5 ? std::max(1, std::atoi(argv[5])) : quick ? 160 : 1;
    if (guard) return guardRun(casualGrid(1), threads);
    const auto started = std::chrono::steady_clock::now();
    const std::vector<Setup> casual = casualGrid(seeds);
    // Only the same-hero battles (and greedy against itself, for comparison).
    if (std::getenv("QUILLOR_TOURNAMENT_SAME") != nullptr) {
        for (const bool searching : {false, true}) {
            const Duel d = sameHero(casual, searchEvery, threads, searching);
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

    // table[level][policy] on the casual set-ups; greedy on the optimised ones apart.
    constexpr std::size_t kLevelCount = game::kLevels.size();
    constexpr std::size_t kPolicies = std::size(tools::kPolicyNames);
    Tally table[kLevelCount][kPolicies];
    Tally optimisedGreedy[kLevelCount];
    for (const game::LevelRow& row : game::kLevels) {
        const std::string word(row.word);
        if (!only.empty() && only.find("," + word + ",") == std::string::npos) continue;
        const auto l = static_cast<std::size_t>(row.level);
        for (std::size_t p = 0; p < kPolicies; ++p) {
            const auto policy = static_cast<Policy>(p);
            table[l][p] = run(casual, row.level, policy, policy == Policy::Search ? every * searchEvery : every, threads);
        }
        optimisedGreedy[l] = run(optimised, row.level, Policy::Greedy, every, threads);
        std::fprintf(stderr, "%s done\n", word.c_str());
    }

    std::printf("Computer levels: player 1's wins, losses and unfinished battles (over %d of player 1's moves, "
                "a loss for player 1), %% with 95 %% intervals, and the median battle in player 1's moves; "
                "%zu casual set-ups (10 classes x 4 trainings x 8 shops x 3 golds x 2 plans x %d seeds) on every "
                "%d-th, the searching player on every %d-th, %zu optimised on every %d-th\n",
                kUnfinishedAfter, casual.size(), seeds, every, every * searchEvery, optimised.size(), every);
    std::printf("%-8s  %-9s  %5s  %-18s  %-18s  %-18s  %-15s\n", "level", "player 1", "games", "wins",
                "losses", "unfinished", "median [95 %]");
    const auto cell = [](const char* level, const char* policy, const Tally& c) {
        if (c.games == 0) return;
        const Median m = median(c.lengths);
        std::printf("%-8s  %-9s  %5d  %-18s  %-18s  %-18s  %4.0f [%3.0f-%3.0f]\n", level, policy, c.games,
                    percent(c.wins, c.games).c_str(), percent(c.losses, c.games).c_str(),
                    percent(c.unfinished, c.games).c_str(), m.value, m.lo, m.hi);
    };
    for (const game::LevelRow& row : game::kLevels) {
        const auto l = static_cast<std::size_t>(row.level);
        const std::string word(row.word);
        for (std::size_t p = 0; p < kPolicies; ++p) cell(word.c_str(), tools::kPolicyNames[p], table[l][p]);
        cell(word.c_str(), "greedy/opt", optimisedGreedy[l]);
    }

    // A goal is met when its band holds the figure; its 95 % interval is printed beside it.
    struct Goal {
        std::string name;
        double value, lo, hi;
        bool met;
    };
    std::vector<Goal> goals;
    const auto share = [&](const std::string& name, const Tally& c, double low, double high) {
        if (c.games == 0) return;
        const auto [lo, hi] = interval(c.wins, c.games);
        goals.push_back({name, 100 * c.rate(), 100 * lo, 100 * hi, 100 * c.rate() >= low && 100 * c.rate() <= high});
    };
    const auto at = [&](Level level, Policy p) -> const Tally& {
        return table[static_cast<std::size_t>(level)][static_cast<std::size_t>(p)];
    };
    share("easy: casual human wins 55-75 %", at(Level::Easy, Policy::Casual), 55, 75);
    share("easy: random wins >= 25 %", at(Level::Easy, Policy::Random), 25, 100);
    share("easy: one part forever wins >= 20 %", at(Level::Easy, Policy::OnePart), 20, 100);
    share("normal: casual human wins 35-50 %", at(Level::Normal, Policy::Casual), 35, 50);
    share("normal: greedy wins 50-65 %", at(Level::Normal, Policy::Greedy), 50, 65);
    share("hard: casual human wins 12-25 %", at(Level::Hard, Policy::Casual), 12, 25);
    share("hard: greedy wins 20-35 %", at(Level::Hard, Policy::Greedy), 20, 35);
    share("expert: casual human wins <= 3 %", at(Level::Expert, Policy::Casual), 0, 3);
    share("expert: greedy on optimised set-ups wins <= 20 %", optimisedGreedy[static_cast<std::size_t>(Level::Expert)], 0, 20);
    share("classic: casual human wins 1-3 %", at(Level::Classic, Policy::Casual), 1, 3);
    share("classic: greedy on optimised set-ups wins >= 85 %", optimisedGreedy[static_cast<std::size_t>(Level::Classic)], 85, 100);
    for (const game::LevelRow& row : game::kLevels) {
        if (row.level == Level::Classic) continue;
        const auto l = static_cast<std::size_t>(row.level);
        const std::string word(row.word);
        for (std::size_t p = 0; p < kPolicies; ++p) {
            const Tally& c = table[l][p];
            if (c.games == 0) continue;
            const std::string who = word + ", " + tools::kPolicyNames[p];
            const auto [lo, hi] = interval(c.unfinished, c.games);
            goals.push_back({who + ": unfinished <= 1 %", 100.0 * c.unfinished / c.games, 100 * lo, 100 * hi,
                             100.0 * c.unfinished / c.games <= 1});
            const Median m = median(c.lengths);
            goals.push_back({who + ": median battle 4-40 moves", m.value, m.lo, m.hi, m.value >= 4 && m.value <= 40});
        }
        const Tally& g = table[l][static_cast<std::size_t>(Policy::Greedy)];
        if (g.games != 0) {
            goals.push_back({word + ": ms a decision (mean; worst a battle's mean) <= 50", g.decisionMs(),
                             g.decisionMs(), g.worstMs, g.worstMs <= 50});
            goals.push_back({word + ": set-up ms (mean; worst) <= 300", g.setupMs / g.games, g.setupMs / g.games,
                             g.worstSetupMs, g.worstSetupMs <= 300});
        }
    }
    std::printf("\n%-58s  %7s  %-15s  %s\n", "goal", "figure", "95 % / range", "met");
    int missed = 0;
    for (const Goal& g : goals) {
        std::printf("%-58s  %7.1f  [%5.1f-%6.1f]  %s\n", g.name.c_str(), g.value, g.lo, g.hi, g.met ? "met" : "NO");
        missed += !g.met;
    }
    std::printf("\n%d of %zu goals met (%.0f s on %d threads)\n", static_cast<int>(goals.size()) - missed, goals.size(),
                std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count(), threads);
    return 0;
}
