// What the game keeps between runs: the settings file, the statistics, the saved
// games and resuming one of them.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "app/kept_game.h"
#include "app/preferences.h"
#include "app/saved_games.h"
#include "app/statistics.h"
#include "battle/battle.h"
#include "journal/state_report.h"
#include "platform/memory_storage.h"
#include "window/main_window.h"

namespace {

using platform::Place;
using Key = platform::MemoryStorage::Key;
const Key kSettings{Place::Config, "settings.ini"};
const Key kStats{Place::State, "statistics.txt"};

std::string scenario(const std::string& name) {
    std::ifstream in(std::string(TORVEL_SCENARIO_DIR) + "/" + name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The scenario up to (not including) the first line that starts with cut.
std::string cutBefore(const std::string& text, const std::string& cut) {
    const std::size_t at = text.find("\n" + cut);
    EXPECT_NE(at, std::string::npos) << cut;
    return text.substr(0, at + 1);
}

TEST(Preferences, WrittenAndReadBackAndDamagedFilesLeftAlone) {
    app::Preferences p;
    p.language = text::Language::English;
    p.level = game::Level::Expert;
    p.joinAddress = "[::1]:47401";
    p.hostPort = 5000;
    p.hostLocalOnly = true;
    p.recordGames = false;
    EXPECT_EQ(app::parsePreferences(app::formatPreferences(p)), p);
    EXPECT_EQ(app::parsePreferences(""), app::Preferences{});
    // A newer game's key is skipped; comments and sections are no values.
    EXPECT_EQ(app::parsePreferences("; x\n[game]\nsound=on\r\nrecord = false\n")->recordGames, false);

    const char* damaged[] = {"record=maybe\n", "language=fr\n", "port=70000\n", "port=0\n",
                             "computer=impossible\n", "just words\n", "[game\n", "=1\n",
                             "join=a b\n"};
    for (const char* text : damaged) {
        platform::MemoryStorage storage;
        storage.files[kSettings] = text;
        std::ostringstream err;
        app::PreferenceStore store(storage, err);
        EXPECT_EQ(store.get(), app::Preferences{}) << text;
        const std::string said = err.str();
        EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << text;
        EXPECT_EQ(storage.writes, 0) << text;
        // Set to what it already is: still nothing written over the damaged file.
        store.set(app::Preferences{});
        EXPECT_EQ(storage.files[kSettings], text);
        app::Preferences changed;
        changed.recordGames = false;
        store.set(changed);
        EXPECT_EQ(app::parsePreferences(storage.files[kSettings]), changed);
    }
}

TEST(Preferences, AStoreReadsWhatAnotherWroteAndReportsAFailedWrite) {
    platform::MemoryStorage storage;
    std::ostringstream err;
    app::Preferences p;
    p.language = text::Language::Russian;
    p.level = game::Level::Easy;
    app::PreferenceStore(storage, err).set(p);
    EXPECT_EQ(app::PreferenceStore(storage, err).get(), p);
    EXPECT_EQ(err.str(), "");
    storage.writeError = "No space left on device";
    app::PreferenceStore store(storage, err);
    p.recordGames = false;
    store.set(p);
    EXPECT_EQ(store.get(), p);  // the run goes on with it
    EXPECT_NE(err.str().find("No space left on device"), std::string::npos);
}

// A finished battle through the real rules: player 2 beats player 1 at once.
struct Battle : ::testing::Test {
    platform::ScriptedRandom random;
    platform::FixedClock clock;
    platform::RecordingShell shell;
    app::Session session{random, clock, shell};
    game::Game& g = session.game;

    void finish(game::Mode mode, int winner, const std::string& name1, const std::string& name2) {
        g.s.singleGame = mode == game::Mode::OnePlayer ? 1 : 0;
        g.events.gameStarted(mode);
        g.s.hero1.name = name1;
        g.s.hero2.name = name2;
        g.s.hero1.clas = 3;
        g.s.hero2.clas = 7;
        g.events.battleStarted();
        g.events.battleEnded({winner, 12});
    }
};

TEST_F(Battle, StatisticsCountEachBattleOnceInBothModesAndSurviveARestart) {
    platform::MemoryStorage storage;
    std::ostringstream err;
    {
        app::StatisticsKeeper keeper(storage, err);
        keeper.watch(g);
        finish(game::Mode::TwoPlayers, 2, "Аня", "Борис");
        g.level = g.playing = game::Level::Expert;  // as a single-player game's start sets them
        finish(game::Mode::OnePlayer, 1, "Аня", "Компьютер");
        const app::Statistics& s = keeper.get();
        EXPECT_EQ(s.twoPlayers, (app::Tally{1, 0}));
        EXPECT_EQ(s.onePlayer, (app::Tally{1, 1}));
        EXPECT_EQ(s.levels.at(game::Level::Expert), (app::Tally{1, 1}));
        EXPECT_EQ(s.levels.count(game::Level::Classic), 0u);
        EXPECT_EQ(s.classes.at(3), (app::Tally{2, 1}));
        EXPECT_EQ(s.classes.at(7), (app::Tally{2, 1}));
        EXPECT_EQ(s.names.at("Борис"), (app::Tally{1, 1}));
        EXPECT_EQ(s.names.count("Компьютер"), 0u);  // names count in two-player games only
        EXPECT_EQ(s.longest, 12);
    }
    // Unsubscribed with the keeper: a battle now counts nowhere.
    finish(game::Mode::TwoPlayers, 1, "a", "b");
    app::StatisticsKeeper again(storage, err);
    EXPECT_EQ(again.get().twoPlayers.games, 1);
    EXPECT_EQ(again.get().names.size(), 2u);
    EXPECT_EQ(err.str(), "");
    again.reset();
    EXPECT_TRUE(app::StatisticsKeeper(storage, err).get().empty());
}

TEST_F(Battle, ARealBattleEndsAndCountsOnceEvenWhenBothHeroesFall) {
    platform::MemoryStorage storage;
    std::ostringstream err;
    app::StatisticsKeeper keeper(storage, err);
    keeper.watch(g);
    g.events.gameStarted(game::Mode::TwoPlayers);
    g.s.hero1.clas = 1;
    g.s.hero2.clas = 2;
    g.battleUnderWay = true;
    g.battleMoves = 5;
    g.s.hero1.hp = 0;
    g.s.hero2.hp = 0;
    battle::endBattle(g);
    battle::endBattle(g);
    EXPECT_EQ(keeper.get().twoPlayers.games, 1);
    EXPECT_EQ(keeper.get().shortest, 5);
}

TEST(Statistics, ANameOfAnyCharactersReadsBackAndADamagedFileIsSetAside) {
    app::Statistics s;
    s.names["a b\\n=\n"] = {3, 2};
    s.classes[10] = {1, 0};
    s.longest = 40;
    s.shortest = 2;
    EXPECT_EQ(app::parseStatistics(app::formatStatistics(s)), s);
    for (const char* damaged : {"mode two-players 1 2\n", "class 11 1 0\n", "mode two-players 1\n",
                                "longest x\n", "mode two-players 3 1", "name 1 0 bad\\q\n", "what 1 1 1\n"}) {
        EXPECT_EQ(app::parseStatistics(damaged), std::nullopt) << damaged;
        platform::MemoryStorage storage;
        storage.files[kStats] = damaged;
        std::ostringstream err;
        app::StatisticsKeeper keeper(storage, err);
        EXPECT_TRUE(keeper.get().empty());
        ASSERT_EQ(storage.files.size(), 1u);
        EXPECT_EQ(storage.files.begin()->second, damaged);
        EXPECT_EQ(storage.files.begin()->first.second.rfind("statistics.txt.damaged-", 0), 0u);
        EXPECT_NE(err.str().find("damaged"), std::string::npos);
    }
}

TEST(SavedGames, NamedByTheirStartAndTheNewestHundredKept) {
    platform::MemoryStorage storage;
    const std::time_t start = 1798193700;  // 2026-12-25 10:15:00 UTC
    const std::string first = app::newGameName(storage, start);
    EXPECT_EQ(first, "games/20261225T101500Z.journal");
    storage.files[(Key{Place::State, first})] = "x";
    EXPECT_EQ(app::newGameName(storage, start), "games/20261225T101500Z-2.journal");
    for (int i = 1; i <= 100; ++i) storage.files[(Key{Place::State, app::newGameName(storage, start + i)})] = "x";
    storage.files[(Key{Place::State, "games/notes.txt"})] = "kept";
    app::pruneSavedGames(storage);
    const auto left = app::savedGames(storage);
    ASSERT_EQ(left.size(), 100u);
    EXPECT_EQ(storage.files.count((Key{Place::State, first})), 0u);  // the 101st oldest
    EXPECT_EQ(left.front(), "games/20261225T101640Z.journal");
    EXPECT_EQ(left.back(), "games/20261225T101501Z.journal");
    EXPECT_EQ(storage.files.count((Key{Place::State, "games/notes.txt"})), 1u);
}

TEST(Resume, OnlyAGameUnderWayIsResumedAndTheClosingActionIsLeftOut) {
    const std::string duel = scenario("duel.scn");
    const std::string midBattle = cutBefore(duel, "# Move 2, Борис");
    const std::string ended = cutBefore(duel, "# \"В главное меню\" keeps");
    EXPECT_TRUE(app::resumePoint(midBattle));
    EXPECT_FALSE(app::resumePoint(ended));
    EXPECT_FALSE(app::resumePoint(""));
    EXPECT_FALSE(app::resumePoint("click Newgame\nexpect hod=7\n"));  // does not play as recorded
    EXPECT_FALSE(app::resumePoint("click Newgame\nclick Nowhere\n"));
    // A line cut short by a killed program is dropped.
    const auto cut = app::resumePoint(midBattle + "draws 1");
    ASSERT_TRUE(cut);
    const std::string lastLine = "expect hero1.lastMagic=0\n";
    const std::size_t endOfLast = midBattle.rfind(lastLine) + lastLine.size();
    EXPECT_EQ(cut->keepBytes, endOfLast);
    // Closed by the close box in the battle: the close and what the recorder checked after it go.
    const auto closed = app::resumePoint(midBattle + "close\nexpect Form1.closed=1\n");
    ASSERT_TRUE(closed);
    EXPECT_EQ(closed->keepBytes, endOfLast);
    EXPECT_EQ(closed->lines.back().entry.command, journal::Command::Expect);
}

TEST(Resume, TheGameGoesOnLiveAndTheJournalStillReplaysWhole) {
    const std::string midBattle = cutBefore(scenario("duel.scn"), "# Move 2, Борис");
    const auto point = app::resumePoint(midBattle + "draws 100 75\nclick Nogi\nclose\n");
    ASSERT_TRUE(point);
    ASSERT_EQ(point->keepBytes, midBattle.size() + std::string("draws 100 75\nclick Nogi\n").size());

    std::ostringstream appended;
    platform::ScriptedRandom live;
    platform::FixedClock liveClock;
    platform::RecordingShell liveShell;
    app::KeptGame kept(live, liveClock, liveShell, appended, [](const std::string&) {});
    kept.catchUp(point->lines);
    EXPECT_EQ(kept.game().s.hod, 1);  // two moves made: Аня's turn again
    EXPECT_EQ(kept.game().s.hero1.hp, 822);
    live.queue(30);
    live.queue(50);
    liveClock.set(100);
    kept.recorded.recorder.beforeAction(ui::Action::click(kept.window().Golova.name()));
    kept.window().Golova.click();
    kept.recorded.recorder.afterAction(ui::Action::click(kept.window().Golova.name()));
    EXPECT_EQ(appended.str().rfind("draws 30 50\nclick Golova\n", 0), 0u) << appended.str();

    // The kept part and what was appended replay as one journal.
    std::istringstream whole(midBattle.substr(0, point->keepBytes) + "draws 100 75\nclick Nogi\n" +
                             appended.str() + "expect hod=2\n");
    EXPECT_EQ(app::checkJournal(app::readJournal(whole)), std::nullopt);
}

TEST(Resume, AGameAgainstALevelIsSavedWithItsLevelAndGoesOnAtIt) {
    std::ostringstream saved;
    platform::ScriptedRandom random;
    random.fallback(5);
    platform::FixedClock clock;
    platform::RecordingShell shell;
    app::KeptGame kept(random, clock, shell, saved, [](const std::string&) {});
    kept.game().level = game::Level::Expert;  // the remembered level, set before the journal starts
    kept.start(0);
    window::MainWindow& w = kept.window();
    const auto act = [&](const ui::Action& a, const std::function<void()>& run) {
        kept.recorded.recorder.beforeAction(a);
        run();
        kept.recorded.recorder.afterAction(a);
    };
    const auto click = [&](ui::Control& c) { act(ui::Action::click(c.name()), [&c] { c.click(); }); };
    click(w.MulGame);
    click(w.gold400);
    click(w.Savenames);
    act(ui::Action::select(w.ChooseHero1.name(), 2), [&w] { w.ChooseHero1.setIndex(2); });
    click(w.Saveclases);
    for (int i = 0; i < 20; ++i) click(w.SilaProkachka1);
    click(w.KonecProkachka);
    click(w.KonecShop1);  // Hard chooses its hero against player 1's
    click(w.Golova);
    ASSERT_TRUE(w.Golova.visible()) << "the battle goes on";
    EXPECT_NE(saved.str().find("\ncomputer expert 1\n"), std::string::npos) << saved.str();

    const auto point = app::resumePoint(saved.str());
    ASSERT_TRUE(point) << saved.str();
    std::ostringstream appended;
    platform::ScriptedRandom live;
    platform::FixedClock liveClock;
    platform::RecordingShell liveShell;
    app::KeptGame resumed(live, liveClock, liveShell, appended, [](const std::string&) {});
    resumed.catchUp(point->lines);
    EXPECT_EQ(resumed.game().playing, game::Level::Expert);
    std::ostringstream before, after;
    journal::printState(before, kept.game().s);
    journal::printState(after, resumed.game().s);
    EXPECT_EQ(after.str(), before.str());
}

}  // namespace
