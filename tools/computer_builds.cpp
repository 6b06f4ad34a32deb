// Writes the computer's build tables (src/computer/builds_table.h) to standard
// output: casual builds drawn as a new player makes them, and strong builds, the
// best of many random ones in trial battles against casual heroes; and player 1's
// optimised builds against the original computer (the tournament's optimised
// set-ups): the best random builds, each then improved by a local search over the
// player's choices (class, training, purchases) scored over many games.
//
//   build/bin/quillor-computer-builds [SEED] > src/computer/builds_table.h
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <future>
#include <string>
#include <vector>

#include "computer/arena.h"
#include "computer/levels.h"
#include "shop/catalogue.h"
#include "tools/harness.h"

namespace {

constexpr std::size_t kCasual = 24;       // per gold
constexpr std::size_t kStrong = 12;       // per gold
constexpr int kCandidates = 1500;         // random builds tried for the strong table, per gold
constexpr int kOpponents = 30;            // casual heroes each candidate meets, moving first
constexpr int kTrials = 2;                // battles with each
constexpr int kTrialLength = 300;         // moves of a trial battle at most, both sides
constexpr int kAgainstOriginal = 1000;    // random builds tried against the original, per gold
constexpr int kClimbSteps = 400;          // local search: changed builds tried from each start
constexpr std::uint32_t kClimbGames = 12; // local search: games a build, each plan
// The local search scores on clock readings the tournament does not use (it plays 0..3).
constexpr std::uint32_t kClimbFirstSeed = 1000;

using computer::Build;

std::string row(const Build& b) {
    std::string s = "{" + std::to_string(b.clas) + ", " + std::to_string(b.sila) + ", " +
                    std::to_string(b.konc) + ", " + std::to_string(b.lovk) + ", {";
    for (std::size_t i = 0; i < b.arts.size(); ++i)
        s += (i ? ", " : "") + std::to_string(b.arts[i]);
    return s + "}}";
}

// Wins of a build as player 2 against the shop states, greedy on both sides.
int wins(const Build& b, const std::vector<game::GameState>& shops, std::uint32_t seed) {
    computer::Arena& a = computer::arena();
    int won = 0;
    for (std::size_t o = 0; o < shops.size(); ++o) {
        const game::GameState start = a.prepared(shops[o], b);
        for (int t = 0; t < kTrials; ++t) {
            a.load(start);
            a.seed(computer::mix(seed, static_cast<std::uint32_t>(o * kTrials + t)));
            if (a.playOut(2, kTrialLength) >= 1.0) ++won;
        }
    }
    return won;
}

// Player 1's greedy wins against the original computer over both plans and the
// local search's clock readings.
int winsAgainstOriginal(const Build& b, std::int32_t gold) {
    int won = 0;
    for (int plan = 0; plan < 2; ++plan)
        for (std::uint32_t s = 0; s < kClimbGames; ++s)
            won += tools::playGame({gold, b, plan, kClimbFirstSeed + s}, game::Level::Classic,
                                   tools::Policy::Greedy)
                       .winner == 1;
    return won;
}

// A neighbour of a build a player could also make: another class, a few training
// points moved, or the purchases changed from one on; purchases that the change made
// impossible are bought again at random from the first of them on.
Build neighbour(const Build& b, std::mt19937& rng, std::int32_t gold) {
    Build n = b;
    const auto pick = [&rng](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    std::size_t from = n.arts.size();  // purchases kept before this position
    switch (pick(0, 4)) {
        case 0: n.clas = pick(1, 10); break;
        case 1:
        case 2: {
            std::array<std::int32_t*, 3> stats{&n.sila, &n.konc, &n.lovk};
            const int a = pick(0, 2), c = (a + pick(1, 2)) % 3;
            const int moved = std::min(*stats[static_cast<std::size_t>(a)], pick(1, 4));
            *stats[static_cast<std::size_t>(a)] -= moved;
            *stats[static_cast<std::size_t>(c)] += moved;
            break;
        }
        case 3: {
            // One purchase replaced by any artifact, the rest kept if still possible.
            const std::size_t used = static_cast<std::size_t>(
                std::count_if(n.arts.begin(), n.arts.end(), [](std::int32_t id) { return id != 0; }));
            const std::size_t i = static_cast<std::size_t>(pick(0, static_cast<int>(std::min(used, n.arts.size() - 1))));
            n.arts[i] = pick(1, static_cast<int>(shop::catalogue.size()));
            break;
        }
        default: from = static_cast<std::size_t>(pick(0, static_cast<int>(n.arts.size()) - 1)); break;
    }
    // The longest possible prefix of the purchases, then the rest at random.
    // (a zero ends the list, so nothing after it is kept)
    const auto end = std::find(n.arts.begin(), n.arts.end(), 0);
    std::size_t keep = std::min(from, static_cast<std::size_t>(end - n.arts.begin()));
    const auto prefix = [&n](std::size_t k) {
        Build p = n;
        for (std::size_t j = k; j < p.arts.size(); ++j) p.arts[j] = 0;
        return p;
    };
    while (keep > 0 && !computer::possible(prefix(keep), gold)) --keep;
    if (computer::possible(n, gold) && from == n.arts.size()) return n;
    Build rest = prefix(keep);
    std::int32_t left = gold;
    for (std::size_t j = 0; j < keep; ++j) left -= shop::findArtifact(rest.arts[j])->price;
    tools::randomShopFrom(rng, rest, left, keep);
    return rest;
}

// Hill climbing from a start: a neighbour replaces the build when it wins at least
// as often (ties let it drift across plateaus).
Build climb(Build b, std::int32_t gold, std::uint32_t seed, int* score) {
    std::mt19937 rng(seed);
    int best = winsAgainstOriginal(b, gold);
    for (int step = 0; step < kClimbSteps; ++step) {
        const Build n = neighbour(b, rng, gold);
        if (!computer::possible(n, gold)) continue;
        const int w = winsAgainstOriginal(n, gold);
        if (w >= best) {
            best = w;
            b = n;
        }
    }
    *score = best;
    return b;
}

}  // namespace

int main(int argc, char** argv) {
    const std::uint32_t seed = argc > 1 ? static_cast<std::uint32_t>(std::strtoul(argv[1], nullptr, 10)) : 20261225u;
    std::mt19937 rng(seed);
    std::vector<std::vector<Build>> casual(3), strong(3), optimised(3);
    for (std::size_t gi = 0; gi < 3; ++gi) {
        const std::int32_t gold = computer::kGolds[gi];
        for (std::size_t i = 0; i < kCasual; ++i) casual[gi].push_back(tools::randomBuild(rng, gold));
        std::vector<game::GameState> shops;
        for (int o = 0; o < kOpponents; ++o)
            shops.push_back(tools::shopState({gold, tools::randomBuild(rng, gold), 0, 0}));
        std::vector<Build> candidates;
        for (int c = 0; c < kCandidates; ++c) candidates.push_back(tools::randomBuild(rng, gold));
        // Six threads, each with its own scratch game.
        std::vector<int> score(candidates.size());
        std::vector<std::future<void>> jobs;
        for (int t = 0; t < 6; ++t)
            jobs.push_back(std::async(std::launch::async, [&, t] {
                for (std::size_t c = static_cast<std::size_t>(t); c < candidates.size(); c += 6)
                    score[c] = wins(candidates[c], shops, seed);
            }));
        for (auto& j : jobs) j.get();
        std::vector<std::size_t> order(candidates.size());
        for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
        std::stable_sort(order.begin(), order.end(), [&](std::size_t x, std::size_t y) { return score[x] > score[y]; });
        for (std::size_t i = 0; i < kStrong; ++i) strong[gi].push_back(candidates[order[i]]);
        std::fprintf(stderr, "gold %d: strong builds win %d..%d of %d trials\n", gold, score[order[kStrong - 1]],
                     score[order[0]], kOpponents * kTrials);

        // Player 1 against the original: both plans, two clock readings each, greedy play.
        std::vector<Build> players;
        for (int c = 0; c < kAgainstOriginal; ++c) players.push_back(tools::randomBuild(rng, gold));
        std::vector<int> won(players.size());
        jobs.clear();
        for (int t = 0; t < 6; ++t)
            jobs.push_back(std::async(std::launch::async, [&, t] {
                for (std::size_t c = static_cast<std::size_t>(t); c < players.size(); c += 6)
                    for (int plan = 0; plan < 2; ++plan)
                        for (std::uint32_t s = 0; s < 2; ++s)
                            won[c] += tools::playGame({gold, players[c], plan, s}, game::Level::Classic,
                                                      tools::Policy::Greedy).winner == 1;
            }));
        for (auto& j : jobs) j.get();
        std::vector<std::size_t> best(players.size());
        for (std::size_t i = 0; i < best.size(); ++i) best[i] = i;
        std::stable_sort(best.begin(), best.end(), [&](std::size_t x, std::size_t y) { return won[x] > won[y]; });
        // The best starts climbed, one thread each, each with its own generator.
        std::vector<Build> climbed(kStrong);
        std::vector<int> climbedWins(kStrong);
        jobs.clear();
        for (int t = 0; t < 6; ++t)
            jobs.push_back(std::async(std::launch::async, [&, t] {
                for (std::size_t i = static_cast<std::size_t>(t); i < kStrong; i += 6)
                    climbed[i] = climb(players[best[i]], gold,
                                       computer::mix(seed, static_cast<std::uint32_t>(gi * 100 + i)), &climbedWins[i]);
            }));
        for (auto& j : jobs) j.get();
        for (std::size_t i = 0; i < kStrong; ++i) optimised[gi].push_back(climbed[i]);
        std::fprintf(stderr, "gold %d: optimised builds beat the original %d..%d of %u\n", gold,
                     *std::min_element(climbedWins.begin(), climbedWins.end()),
                     *std::max_element(climbedWins.begin(), climbedWins.end()), 2 * kClimbGames);
    }
    std::printf("// The computer's build tables, generated; do not edit. Made by\n");
    std::printf("//   build/bin/quillor-computer-builds %u > src/computer/builds_table.h\n", seed);
    std::printf("// (tools/computer_builds.cpp, seed %u): %zu casual builds a gold, random as a new\n", seed, kCasual);
    std::printf("// player makes them; %zu strong ones, the best of %d random builds in %d greedy trial\n", kStrong,
                kCandidates, kOpponents * kTrials);
    std::printf("// battles each against casual heroes that move first; %zu optimised ones for player 1:\n", kStrong);
    std::printf("// the best of %d random builds in 4 greedy games each against the original computer,\n",
                kAgainstOriginal);
    std::printf("// each improved by %d steps of a local search (class, training, purchases) scored\n", kClimbSteps);
    std::printf("// over %u greedy games against it.\n", 2 * kClimbGames);
    std::printf("// Each row: class, training points (sila, konc, lovk), artifacts in the order bought.\n");
    std::printf("#pragma once\n\n#include <array>\n\n#include \"computer/builds.h\"\n\nnamespace computer {\n\n");
    const auto table = [](const char* name, const std::vector<std::vector<Build>>& t) {
        std::printf("// clang-format off\ninline constexpr std::array<std::array<Build, %zu>, 3> %s{{\n", t[0].size(), name);
        for (std::size_t gi = 0; gi < 3; ++gi) {
            std::printf("    {{  // %d gold\n", computer::kGolds[gi]);
            for (const Build& b : t[gi]) std::printf("        %s,\n", row(b).c_str());
            std::printf("    }},\n");
        }
        std::printf("}};\n// clang-format on\n\n");
    };
    table("kCasualBuilds", casual);
    table("kStrongBuilds", strong);
    table("kOptimisedBuilds", optimised);
    std::printf("}  // namespace computer\n");
    return 0;
}
