// Complete single-player battles per second through the runner's library,
// with no window at all: the cost of the rules alone.
#include <benchmark/benchmark.h>

#include "script/runner.h"

namespace {

// From the main menu through the set-up to the battle screen, then chest
// strikes until the battle ends. Returns the number of moves made.
int playBattle(script::Runner& r, std::uint32_t seed) {
    auto& w = r.session.window;
    r.random.fallback(seed);
    w.MulGame.click();
    w.gold650.click();
    w.Savenames.click();
    w.ChooseHero1.setIndex(static_cast<int>(seed % 10));
    w.Saveclases.click();
    for (int i = 0; i < 20; ++i) (i % 2 ? w.SilaProkachka1 : w.LovkProkachka1).click();
    w.KonecProkachka.click();
    w.Art1.click();
    w.Art3.click();
    w.KonecShop1.click();
    int moves = 0;
    while (w.Grud.visible() && moves < 100000) {
        w.Grud.click();
        ++moves;
    }
    return moves;
}

void SinglePlayerBattles(benchmark::State& state) {
    script::Runner runner;
    std::uint32_t seed = 1;
    std::int64_t moves = 0;
    for (auto _ : state) moves += playBattle(runner, seed++);
    state.counters["battles/s"] = benchmark::Counter(static_cast<double>(state.iterations()),
                                                     benchmark::Counter::kIsRate);
    state.counters["moves/battle"] =
        static_cast<double>(moves) / static_cast<double>(state.iterations());
}
BENCHMARK(SinglePlayerBattles)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
