// The computer's budgets on one core: the time of a Hard decision (the search
// over the legal moves) and of each level's set-up choice (the trial battles of
// its table), median and worst over many, each on a state of a real game.
//
//   torvel_bench_computer [DECISIONS] [SET_UPS]   (1000 and 1000 by default)
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <vector>

#include "battle/battle.h"
#include "computer/levels.h"
#include "platform/scripted.h"
#include "tools/harness.h"
#include "window/main_window.h"

namespace {

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point t) { return std::chrono::duration<double, std::milli>(Clock::now() - t).count(); }

struct Figures {
    double median, worst;
};

Figures figures(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return {v[v.size() / 2], v.back()};
}

tools::Setup casual(std::mt19937& rng) {
    const std::int32_t gold = computer::kGolds[std::uniform_int_distribution<std::size_t>(0, 2)(rng)];
    return {gold, tools::randomBuild(rng, gold), 0, 0};
}

void make(game::Game& g, int p, const computer::Move& m) { computer::makeMove(g, game::playerOf(p), m); }

}  // namespace

int main(int argc, char** argv) {
    const std::size_t decisions = argc > 1 ? std::strtoul(argv[1], nullptr, 10) : 1000;
    const std::size_t setUps = argc > 2 ? std::strtoul(argv[2], nullptr, 10) : 1000;
    std::mt19937 rng(4242);

    std::printf("The computer's budgets, one core (Release)        count  median ms  worst ms  goal ms  met\n");
    std::printf("-----------------------------------------------  -----  ---------  --------  -------  ---\n");
    for (const game::LevelRow& row : game::kLevels) {
        const game::Level level = row.level;
        if (level == game::Level::Classic) continue;  // the original's shop is no choice
        std::vector<double> times;
        for (std::size_t i = 0; i < setUps; ++i) {
            const game::GameState shop = tools::shopState(casual(rng));
            const auto t = Clock::now();
            const computer::Build b = computer::chooseBuild(level, shop);
            times.push_back(msSince(t));
            if (b.clas == 0) return 1;  // keeps the choice from being optimised away
        }
        const Figures f = figures(times);
        std::printf("set-up choice, %-7s (trial battles of its table)  %5zu  %9.2f  %8.2f  %7d  %s\n",
                    std::string(game::levelWord(level)).c_str(), times.size(), f.median, f.worst, 300,
                    f.worst <= 300 ? "yes" : "NO");
    }

    // Expert's decisions in Expert's games against greedy play: the battle states as they come.
    std::vector<double> times;
    while (times.size() < decisions) {
        const tools::Setup setup = casual(rng);
        const game::GameState shop = tools::shopState(setup);
        const game::GameState start = computer::arena().prepared(shop, computer::chooseBuild(game::Level::Expert, shop));
        window::MainWindow w;
        platform::StdRandom random;
        random.seed(rng());
        platform::FixedClock clock;
        platform::RecordingShell shell;
        game::Game g(w, random, clock, shell, {});
        g.s = start;
        g.s.singleGame = 0;
        for (int n = 0; n < 400 && times.size() < decisions && !computer::beaten(g.s.hero1) &&
                        !computer::beaten(g.s.hero2);
             ++n) {
            if (g.s.hod == 1) {
                make(g, 1, computer::greedyMove(g.s, 1));
                continue;
            }
            const auto t = Clock::now();
            const computer::Move m = computer::searchMove(g.s, 2);
            times.push_back(msSince(t));
            make(g, 2, m);
        }
    }
    const Figures f = figures(times);
    std::printf("Expert decision (256 rollouts, successive halving) %5zu  %9.2f  %8.2f  %7d  %s\n", times.size(),
                f.median, f.worst, 50, f.worst <= 50 ? "yes" : "NO");
    return 0;
}
