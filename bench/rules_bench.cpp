// The rules and the scenario runner without a window:
// - Moves: battle moves per second in a long duel that deals damage and cannot
//   end, set up once per 10,000 moves outside the timing;
// - PlainMoves: the same moves by the rules alone, on a plain copy of the duel's
//   state with no window: without a log, as the computer's trials and search play
//   them, and with the log's texts made (and dropped);
// - LongDuel: one duel of 100,000 moves played whole, from its set-up, with the
//   cost of the last thousand moves beside the first thousand's ("last/first"
//   near 1 when a move costs the same however long the log has grown);
// - Scenario/actions, Scenario/expects: a scenario of whole two-player games
//   (set-up clicks, a hundred battle moves, back to the menu; twenty times) run by the runner,
//   once with its action lines alone and once with expect lines after every
//   action, as the scenario files check what each click did. The counter
//   "actions" gives the time per action line.
#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <cstdlib>
#include <iostream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>

#include "battle/battle.h"
#include "game/duel.h"
#include "journal/state_report.h"
#include "platform/scripted.h"
#include "script/runner.h"
#include "support/endless_duel.h"
#include "window/main_window.h"

namespace {

constexpr int kMovesPerDuel = 10000;

void Moves(benchmark::State& state) {
    script::Runner runner;
    runner.random.fallback(7);
    auto& w = runner.session.window;
    const auto buttons = testing_support::bodyPartButtons(w);
    int move = kMovesPerDuel;
    for (auto _ : state) {
        if (move == kMovesPerDuel) {
            state.PauseTiming();
            testing_support::setUpDuel(runner.session, testing_support::Duel::hurting);
            move = 0;
            state.ResumeTiming();
        }
        buttons[static_cast<std::size_t>(move) % buttons.size()]->click();
        ++move;
    }
    if (!w.Golova.visible()) state.SkipWithError("the duel ended");
    state.counters["moves/s"] = benchmark::Counter(static_cast<double>(state.iterations()),
                                                   benchmark::Counter::kIsRate);
}
BENCHMARK(Moves);

// A log that takes every entry's text and keeps only its length.
class MeasuredLog final : public game::Log {
public:
    void add(const std::string& entry) override { bytes += entry.size(); }
    std::size_t bytes = 0;
};

void PlainMoves(benchmark::State& state, bool logged) {
    script::Runner runner;
    testing_support::setUpDuel(runner.session, testing_support::Duel::hurting);
    const game::GameState start = runner.session.game.s;
    platform::ScriptedRandom random;
    random.fallback(7);
    game::PlainBattle plain(random);
    MeasuredLog log;
    game::Duel duel = logged ? plain.duel(log) : plain.duel();
    int move = kMovesPerDuel;
    for (auto _ : state) {
        if (move == kMovesPerDuel) {
            state.PauseTiming();
            plain.s = start;
            move = 0;
            state.ResumeTiming();
        }
        battle::physicalAttack(duel, game::kBodyParts[static_cast<std::size_t>(move) % std::size(game::kBodyParts)]);
        ++move;
    }
    if (!plain.battleUnderWay) state.SkipWithError("the duel ended");
    if (logged && log.bytes == 0) state.SkipWithError("the log is empty");
    state.counters["moves/s"] = benchmark::Counter(static_cast<double>(state.iterations()),
                                                   benchmark::Counter::kIsRate);
}
BENCHMARK_CAPTURE(PlainMoves, no_log, false);
BENCHMARK_CAPTURE(PlainMoves, log_texts, true);

constexpr int kLongDuelMoves = 100000;
constexpr int kLongDuelSample = 1000;

void LongDuel(benchmark::State& state) {
    double first = 0, last = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto runner = std::make_unique<script::Runner>();
        runner->random.fallback(7);
        auto& w = runner->session.window;
        testing_support::setUpDuel(runner->session, testing_support::Duel::hurting);
        const auto buttons = testing_support::bodyPartButtons(w);
        state.ResumeTiming();
        auto t0 = std::chrono::steady_clock::now();
        for (int move = 0; move < kLongDuelMoves; ++move) {
            buttons[static_cast<std::size_t>(move) % buttons.size()]->click();
            if (move + 1 == kLongDuelSample || move + 1 == kLongDuelMoves - kLongDuelSample ||
                move + 1 == kLongDuelMoves) {
                const auto t = std::chrono::steady_clock::now();
                const double us = std::chrono::duration<double, std::micro>(t - t0).count();
                if (move + 1 == kLongDuelSample) first = us;
                if (move + 1 == kLongDuelMoves) last = us;
                t0 = t;
            }
        }
        state.PauseTiming();
        if (!w.Golova.visible()) state.SkipWithError("the duel ended");
        // The log must hold every move: read it once, outside the timing.
        if (w.Memo1.text().empty()) state.SkipWithError("the log is empty");
        runner.reset();
        state.ResumeTiming();
    }
    state.counters["first us/move"] = first / kLongDuelSample;
    state.counters["last us/move"] = last / kLongDuelSample;
    state.counters["last/first"] = first > 0 ? last / first : 0;
}
BENCHMARK(LongDuel)->Unit(benchmark::kMillisecond)->Iterations(1);

// What the scenarios ask most: captions of labels, both heroes' values, the
// game-wide values, and now and then the whole screen.
constexpr std::array<const char*, 16> kExpectKeys{
    "HarHP2.caption", "hero1.hp",   "hero2.mpText",  "hod",          "hodit.caption", "hero2.hp",
    "uron",           "HarMP1.caption", "hero1.sila", "Memo1.visible", "hero2.dengi",  "mpBurn",
    "visible",        "hero1.lastMagic", "ochki1",    "Golova.caption"};
constexpr int kExpectsPerAction = 4;
constexpr int kBattleMoves = 100;

struct Scenario {
    std::string actionsOnly, withExpects;
    int actions = 0;
};

// Plays the games through a runner, writing down each action line and what
// the expect lines after it must find.
Scenario makeScenario(int games) {
    Scenario sc;
    script::Runner runner;
    std::size_t nextKey = 0;
    auto emit = [&](const std::string& line) {
        std::istringstream in(line + '\n');
        std::ostringstream out, err;
        if (runner.run(in, out, err) != script::kPassed) {
            std::cerr << "scenario line " << sc.actions << " failed: " << line << ": " << err.str();
            std::exit(2);
        }
        sc.actionsOnly += line + '\n';
        sc.withExpects += line + '\n';
        ++sc.actions;
        for (int i = 0; i < kExpectsPerAction; ++i) {
            const char* key = kExpectKeys[nextKey++ % kExpectKeys.size()];
            sc.withExpects += std::string("expect ") + key + '=' + script::escapeValue(*journal::reportValue(runner.session.window, runner.session.game.s, runner.random.seeds(), key)) + '\n';
        }
    };
    const std::string header = "random 11\n";
    sc.actionsOnly = sc.withExpects = header;
    runner.random.fallback(11);
    static const char* parts[] = {"Golova", "Grud", "Zivot", "Ruki", "Nogi"};
    for (int g = 0; g < games; ++g) {
        emit("click Newgame");
        emit("click gold650");
        emit("type EditName1 Аня");
        emit("type EditName2 Борис");
        emit("click Savenames");
        emit("select ChooseHero1 " + std::to_string(g % 10));
        emit("select ChooseHero2 " + std::to_string((g + 3) % 10));
        emit("click Saveclases");
        for (const char* p : {"1", "2"})
            for (int i = 0; i < 20; ++i) emit(std::string(i % 2 ? "click SilaProkachka" : "click LovkProkachka") + p);
        emit("click KonecProkachka");
        emit("click Art1");
        emit("click KonecShop1");
        emit("click Art3");
        emit("click KonecShop1");
        // Strikes alone seldom end a battle of real heroes: a hundred moves, then back to the menu.
        for (int m = 0; m < kBattleMoves && runner.session.window.Grud.visible(); ++m)
            emit(std::string("click ") + parts[m % 5]);
        if (runner.session.window.Button6.visible()) emit("click Button6");
    }
    return sc;
}

const Scenario& scenario() {
    static const Scenario sc = makeScenario(20);
    return sc;
}

void runScenario(benchmark::State& state, const std::string& text) {
    for (auto _ : state) {
        state.PauseTiming();
        auto runner = std::make_unique<script::Runner>();
        std::istringstream in(text);
        std::ostringstream out, err;
        state.ResumeTiming();
        if (runner->run(in, out, err) != script::kPassed) state.SkipWithError(err.str().c_str());
        state.PauseTiming();
        runner.reset();
        state.ResumeTiming();
    }
    state.counters["actions"] = scenario().actions;
}

void ScenarioActions(benchmark::State& state) { runScenario(state, scenario().actionsOnly); }
void ScenarioExpects(benchmark::State& state) { runScenario(state, scenario().withExpects); }
BENCHMARK(ScenarioActions)->Name("Scenario/actions")->Unit(benchmark::kMillisecond);
BENCHMARK(ScenarioExpects)->Name("Scenario/expects")->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
