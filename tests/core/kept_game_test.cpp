// What the game keeps between runs: the settings file, the statistics, the saved
// games and resuming one of them.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>

#include <fstream>
#include <functional>
#include <map>
#include <memory>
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
// A key pairs a place with a file name, and both must match what the stores under test use. A
// damaged file planted under another key would go unread and its test would check nothing.
const Key kSettings{Place::Config, "settings.ini"};
const Key kStats{Place::State, "statistics.txt"};

// Reads in binary so that byte counts taken on this text can be compared with keepBytes. A file
// that cannot be opened gives an empty string, not an error; the failure then shows up in
// cutBefore, which finds no cut in it.
std::string scenario(const std::string& name) {
    std::ifstream in(std::string(TORVEL_SCENARIO_DIR) + "/" + name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The scenario up to (not including) the first line that starts with cut.
std::string cutBefore(const std::string& text, const std::string& cut) {
    // The leading newline ties the match to the start of a line, so the same words inside a line
    // do not count, and neither does the very first line of the text. Keeping at + 1 characters
    // leaves that newline in, so the result ends with a whole line. When nothing is found, npos +
    // 1 wraps to 0 and the result is empty.
    const std::size_t at = text.find("\n" + cut);
    EXPECT_NE(at, std::string::npos) << cut;
    return text.substr(0, at + 1);
}

TEST(Preferences, WrittenAndReadBackAndABadLineLeftAloneUntilItsSettingChanges) {
    app::Preferences p;
    p.language = text::Language::English;
    p.level = game::Level::Expert;
    p.joinAddress = "[::1]:47401";
    p.hostPort = 5000;
    p.hostLocalOnly = true;
    p.recordGames = false;
    EXPECT_EQ(app::readPreferences(app::formatPreferences(p)).values, p);
    EXPECT_EQ(app::readPreferences("").values, app::Preferences{});
    // A newer game's key is skipped; comments and sections are no values.
    EXPECT_EQ(app::readPreferences("; x\n[game]\nsound=on\r\nrecord = false\n").values.recordGames, false);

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
        EXPECT_EQ(app::readPreferences(storage.files[kSettings]).values, changed);
    }
}

TEST(Preferences, AStoreReadsWhatAnotherWroteAndReportsAFailedWrite) {
    platform::MemoryStorage storage;
    std::ostringstream err;
    app::Preferences p;
    p.language = text::Language::Russian;
    p.level = game::Level::Easy;
    // Both stores are temporaries, so the second has only the storage to learn the values from.
    app::PreferenceStore(storage, err).set(p);
    EXPECT_EQ(app::PreferenceStore(storage, err).get(), p);
    EXPECT_EQ(err.str(), "");
    // Set after the good write, so it is the next set that fails. The store must keep the new
    // value in memory and report the storage's own reason.
    storage.writeError = "No space left on device";
    app::PreferenceStore store(storage, err);
    p.recordGames = false;
    store.set(p);
    EXPECT_EQ(store.get(), p);  // the run goes on with it
    EXPECT_NE(err.str().find("No space left on device"), std::string::npos);
}

// A finished battle through the real rules: player 2 beats player 1 at once.
struct Battle : ::testing::Test {
    // The session is built from these three, and members are initialised in the order they are
    // declared, so they have to stay above it.
    platform::ScriptedRandom random;
    platform::FixedClock clock;
    platform::RecordingShell shell;
    app::Session session{random, clock, shell};
    game::Game& g = session.game;

    // Raises the events of a battle without playing a move, so what listens to the game sees a
    // start, two named heroes of classes 3 and 7, and an end. The 12 is the number of moves, which
    // the statistics test expects back as the longest battle.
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
    // No battle is played here, so the flag and the move count that endBattle works from are set
    // by hand. The 5 comes back as the shortest battle.
    g.battleUnderWay = true;
    g.battleMoves = 5;
    g.s.hero1.hp = 0;
    g.s.hero2.hp = 0;
    battle::endBattle(g);
    // The second call finds the battle already over and must not count it again.
    battle::endBattle(g);
    EXPECT_EQ(keeper.get().twoPlayers.games, 1);
    EXPECT_EQ(keeper.get().shortest, 5);
}

// The names come in the order the file is written in, but a file put together by
// hand reads the same in any order; a name listed twice keeps its last line.
TEST(Statistics, NamesInAnyOrderReadAsListedTheLastLineOfANameWinning) {
    const auto read = app::parseStatistics("mode two-players 9 4\nname 1 0 Вера\nname 2 1 Аня\nname 5 5 Вера\n"
                                           "name 3 2 Юра\nname 4 4 Борис\n");
    ASSERT_TRUE(read);
    const std::map<std::string, app::Tally> names{{"Аня", {2, 1}}, {"Борис", {4, 4}}, {"Вера", {5, 5}}, {"Юра", {3, 2}}};
    EXPECT_EQ(read->names, names);
    app::Statistics many;
    for (int i = 0; i < 5000; ++i) many.names["Герой " + std::to_string(i * 7919 % 5000)] = {i, i / 2};
    EXPECT_EQ(app::parseStatistics(app::formatStatistics(many)), many);
}

TEST(Statistics, ANameOfAnyCharactersReadsBackAndADamagedFileIsSetAside) {
    app::Statistics s;
    // A space, a backslash, an equals sign and a newline would upset a file made of lines and
    // words, so the name has to be escaped on writing and restored on reading.
    s.names["a b\\n=\n"] = {3, 2};
    s.classes[10] = {1, 0};
    s.longest = 40;
    s.shortest = 2;
    EXPECT_EQ(app::parseStatistics(app::formatStatistics(s)), s);
    // In order: more wins than games, a class above 10, a missing number, a word for a number, a
    // last line without its newline as a write cut short would leave, an unknown escape, and an
    // unknown kind of line.
    for (const char* damaged : {"mode two-players 1 2\n", "class 11 1 0\n", "mode two-players 1\n",
                                "longest x\n", "mode two-players 3 1", "name 1 0 bad\\q\n", "what 1 1 1\n"}) {
        EXPECT_EQ(app::parseStatistics(damaged), std::nullopt) << damaged;
        platform::MemoryStorage storage;
        storage.files[kStats] = damaged;
        std::ostringstream err;
        app::StatisticsKeeper keeper(storage, err);
        EXPECT_TRUE(keeper.get().empty());
        // One file in the storage means the damaged one was renamed, not copied: its text is
        // unchanged and the name statistics.txt is free again.
        ASSERT_EQ(storage.files.size(), 1u);
        EXPECT_EQ(storage.files.begin()->second, damaged);
        EXPECT_EQ(storage.files.begin()->first.second.rfind("statistics.txt.damaged-", 0), 0u);
        EXPECT_NE(err.str().find("damaged"), std::string::npos);
    }
}

TEST(SavedGames, NamedByTheirStartAndTheNewestHundredKeptButNeverOneUnderWay) {
    platform::MemoryStorage storage;
    const std::time_t start = 1798193700;  // 2026-12-25 10:15:00 UTC
    EXPECT_EQ(app::newGameName(start, "k3x9"), "games/20261225T101500Z-k3x9.journal");
    // Two windows of one second: names of their own.
    const std::string part = app::uniquePart();
    EXPECT_EQ(part.size(), 8u);
    EXPECT_NE(app::uniquePart(), part);
    const std::string first = app::newGameName(start, "a");
    const std::string second = app::newGameName(start + 1, "b");
    storage.files[(Key{Place::State, first})] = "x";
    storage.files[(Key{Place::State, second})] = "x";
    storage.held.insert(Key{Place::State, first});  // another window is playing it
    for (int i = 2; i <= 100; ++i) storage.files[(Key{Place::State, app::newGameName(start + i, "c")})] = "x";
    storage.files[(Key{Place::State, "games/notes.txt"})] = "kept";
    app::pruneSavedGames(storage);
    const auto left = app::savedGames(storage);
    ASSERT_EQ(left.size(), 100u);
    EXPECT_EQ(storage.files.count((Key{Place::State, first})), 1u);   // under way: kept
    EXPECT_EQ(storage.files.count((Key{Place::State, second})), 0u);  // the oldest of the rest
    EXPECT_EQ(left.front(), "games/20261225T101640Z-c.journal");
    EXPECT_EQ(storage.files.count((Key{Place::State, "games/notes.txt"})), 1u);
    // Nothing beyond the hundred: nothing goes.
    app::pruneSavedGames(storage);
    EXPECT_EQ(app::savedGames(storage).size(), 100u);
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
    // rfind picks the last such line, and adding its length gives the offset just past its
    // newline, where the kept part of the journal must end.
    const std::size_t endOfLast = midBattle.rfind(lastLine) + lastLine.size();
    EXPECT_EQ(cut->keepBytes, endOfLast);
    // Closed by the close box in the battle: the close and what the recorder checked after it go.
    const auto closed = app::resumePoint(midBattle + "close\nexpect Form1.closed=1\n");
    ASSERT_TRUE(closed);
    // The same offset as for the cut line, so both added lines are dropped and the journal can go
    // on from the last check in the battle.
    EXPECT_EQ(closed->keepBytes, endOfLast);
    EXPECT_EQ(closed->lines.back().entry.command, journal::Command::Expect);
}

TEST(Resume, TheGameGoesOnLiveAndTheJournalStillReplaysWhole) {
    const std::string midBattle = cutBefore(scenario("duel.scn"), "# Move 2, Борис");
    const auto point = app::resumePoint(midBattle + "draws 100 75\nclick Nogi\nclose\n");
    ASSERT_TRUE(point);
    // The strike before the close stays, together with its draws; only the close is left out.
    ASSERT_EQ(point->keepBytes, midBattle.size() + std::string("draws 100 75\nclick Nogi\n").size());

    std::ostringstream appended;
    platform::ScriptedRandom live;
    platform::FixedClock liveClock;
    platform::RecordingShell liveShell;
    app::KeptGame kept(live, liveClock, liveShell, appended, [](const std::string&) {});
    // Plays the kept lines into the new game. They are already in the saved journal, so nothing of
    // them may reach appended, which the check for the draws line at its very start confirms.
    kept.catchUp(point->lines);
    EXPECT_EQ(kept.game().s.hod, 1);  // two moves made: Аня's turn again
    EXPECT_EQ(kept.game().s.hero1.hp, 822);
    // The two rolls for the live strike below, which the journal must show as "draws 30 50".
    live.queue(30);
    live.queue(50);
    liveClock.set(100);
    // The recorder has to be told on both sides of the click. The draws happen during the click,
    // yet their line stands ahead of the click's line in the journal.
    kept.recorded.recorder.beforeAction(ui::Action::click(kept.window().Golova.name()));
    kept.window().Golova.click();
    kept.recorded.recorder.afterAction(ui::Action::click(kept.window().Golova.name()));
    EXPECT_EQ(appended.str().rfind("draws 30 50\nclick Golova\n", 0), 0u) << appended.str();

    // The kept part and what was appended replay as one journal.
    std::istringstream whole(midBattle.substr(0, point->keepBytes) + "draws 100 75\nclick Nogi\n" +
                             appended.str() + "expect hod=2\n");
    // No value means no line failed. keepBytes reaches past midBattle, so substr returns all of it
    // and the two kept lines are added again by hand. The last expect holds because Аня's strike
    // passes the move to player 2.
    EXPECT_EQ(app::checkJournal(app::readJournal(whole)), std::nullopt);
}

// Played once into the game that goes on: the same journals resume, from the same
// place, as when they are checked first and then caught up with.
TEST(Resume, InOnePassTheSameJournalsResumeToTheSameState) {
    const std::string duel = scenario("duel.scn");
    const std::string midBattle = cutBefore(duel, "# Move 2, Борис");
    const std::string cases[] = {
        midBattle,
        midBattle + "draws 1",                                    // a line cut short
        midBattle + "close\nexpect Form1.closed=1\n",             // the close box
        midBattle + "draws 100 75\nclick Nogi\nclose\n",          // a move, then the close box
        midBattle + "click Button6\nclick Button1\n",              // Exit on the main menu
        midBattle + "click Button6\nclick Button1\nclose\n",       // an action after the window closed
        midBattle + "expect hod=7\n",                             // does not play as recorded
        cutBefore(duel, "# \"В главное меню\" keeps"),             // the battle ended
        "",
        "click Newgame\nclick Nowhere\n",
    };
    for (const std::string& journal : cases) {
        SCOPED_TRACE(journal.substr(midBattle.size() <= journal.size() ? midBattle.size() : 0));
        const auto point = app::resumePoint(journal);
        std::ostringstream written;
        platform::ScriptedRandom live;
        platform::FixedClock liveClock;
        platform::RecordingShell liveShell;
        int made = 0;
        const auto resumed = app::resume(journal, [&](text::Language language) {
            ++made;
            return std::make_unique<app::KeptGame>(live, liveClock, liveShell, written,
                                                   [](const std::string&) {}, language);
        });
        ASSERT_EQ(resumed.has_value(), point.has_value());
        if (!point) continue;
        EXPECT_EQ(resumed->keepBytes, point->keepBytes);
        app::KeptGame twice(live, liveClock, liveShell, written, [](const std::string&) {});
        twice.catchUp(point->lines);
        std::ostringstream expected, got;
        journal::printState(expected, twice.game().s);
        journal::printState(got, resumed->kept->game().s);
        EXPECT_EQ(got.str(), expected.str());
        EXPECT_FALSE(resumed->kept->recorded.session.form.closed());
        EXPECT_TRUE(resumed->kept->random.handedOver);
        // Played once, but for a window closed by another action than the close box.
        EXPECT_EQ(made, journal.find("click Button1\n") == std::string::npos ? 1 : 2);
    }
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

// A folder of its own for a test's real files, removed afterwards.
struct TempFolder {
    TempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "quillor-kept-XXXXXX").string();
        path = ::mkdtemp(pattern.data());
    }
    ~TempFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
    std::string read(const std::filesystem::path& file) const {
        std::ifstream in(path / file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    void write(const std::filesystem::path& file, const std::string& bytes) const {
        std::filesystem::create_directories((path / file).parent_path());
        std::ofstream(path / file, std::ios::binary) << bytes;
    }
    std::filesystem::path path;
};

// Runs each body in a process of its own at once, and waits for them all.
void inProcesses(const std::vector<std::function<void()>>& bodies) {
    std::vector<pid_t> children;
    for (const auto& body : bodies) {
        const pid_t pid = ::fork();
        if (pid == 0) {
            body();
            std::_Exit(0);
        }
        ASSERT_GT(pid, 0);
        children.push_back(pid);
    }
    for (const pid_t pid : children) {
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
}

TEST(Preferences, ABadLineLosesOnlyItselfAndEveryOtherLineIsKept) {
    const std::string file =
        "# mine\n[game]\nlanguage=en\nport=99999\nsound = loud\ncomputer=hard\n"
        "\n[window]\nport=12\nsize=800x600\n";
    platform::MemoryStorage storage;
    storage.files[kSettings] = file;
    std::ostringstream err;
    app::PreferenceStore store(storage, err);
    EXPECT_EQ(store.get().language, text::Language::English);
    EXPECT_EQ(store.get().level, game::Level::Hard);
    EXPECT_EQ(store.get().hostPort, app::kDefaultPort);  // the bad value alone is lost
    const std::string said = err.str();
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1);
    EXPECT_NE(said.find("line 4"), std::string::npos);

    struct Case {
        std::function<void(app::Preferences&)> change;
        std::string expected;
    };
    const Case cases[] = {
        {[](app::Preferences& p) { p.recordGames = false; },
         "# mine\n[game]\nlanguage=en\nport=99999\nsound = loud\ncomputer=hard\nrecord=false\n"
         "\n[window]\nport=12\nsize=800x600\n"},
        {[](app::Preferences& p) { p.hostPort = 5000; },
         "# mine\n[game]\nlanguage=en\nport=5000\nsound = loud\ncomputer=hard\n"
         "\n[window]\nport=12\nsize=800x600\n"},
        {[](app::Preferences& p) { p.language.reset(); },
         "# mine\n[game]\nlanguage=\nport=99999\nsound = loud\ncomputer=hard\n"
         "\n[window]\nport=12\nsize=800x600\n"},
    };
    for (const Case& c : cases) {
        storage.files[kSettings] = file;
        app::PreferenceStore fresh(storage, err);
        app::Preferences changed = fresh.get();
        c.change(changed);
        fresh.set(changed);
        EXPECT_EQ(storage.files[kSettings], c.expected);
        EXPECT_EQ(fresh.get(), changed);
    }
    // A file of another game's sections only: the setting goes into a [game] of its own.
    storage.files[kSettings] = "[window]\nsize=1\n";
    app::PreferenceStore other(storage, err);
    app::Preferences changed;
    changed.recordGames = false;
    other.set(changed);
    EXPECT_EQ(storage.files[kSettings], "record=false\n[window]\nsize=1\n");
    EXPECT_EQ(app::PreferenceStore(storage, err).get(), changed);
}

TEST(Preferences, ASettingsLinkIsFollowedAndItsTargetReplaced) {
    TempFolder home;
    home.write("dotfiles/settings.ini", "[game]\nlanguage=en\nmine=kept\n");
    std::filesystem::create_directories(home.path / "config");
    std::filesystem::create_symlink("../dotfiles/settings.ini", home.path / "config" / "settings.ini");
    platform::XdgStorage storage(home.path);
    std::ostringstream err;
    app::PreferenceStore store(storage, err);
    EXPECT_EQ(store.get().language, text::Language::English);
    app::Preferences changed = store.get();
    changed.level = game::Level::Easy;
    store.set(changed);
    EXPECT_EQ(err.str(), "");
    EXPECT_TRUE(std::filesystem::is_symlink(home.path / "config" / "settings.ini"));
    EXPECT_EQ(home.read("dotfiles/settings.ini"), "[game]\nlanguage=en\nmine=kept\ncomputer=easy\n");
    EXPECT_EQ(app::PreferenceStore(storage, err).get(), changed);
    // Nothing but the target was written beside it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(home.path / "dotfiles"), {}), 1);
}

TEST(Preferences, TwoWindowsChangingSettingsAtOnceLoseNothing) {
    TempFolder home;
    {
        // Two windows of one process, each started before the other's change.
        platform::XdgStorage one(home.path), two(home.path);
        std::ostringstream err;
        app::PreferenceStore first(one, err), second(two, err);
        app::Preferences a = first.get(), b = second.get();
        a.language = text::Language::English;
        b.recordGames = false;
        first.set(a);
        second.set(b);
        EXPECT_EQ(second.get().language, text::Language::English);  // seen by the other
        const app::Preferences both = app::PreferenceStore(one, err).get();
        EXPECT_EQ(both.language, text::Language::English);
        EXPECT_FALSE(both.recordGames);
    }
    // Two processes, each changing its own setting again and again at the same time.
    constexpr int kChanges = 40;
    const auto changing = [&](bool port) {
        return [&home, port] {
            platform::XdgStorage storage(home.path);
            std::ostringstream err;
            app::PreferenceStore store(storage, err);
            for (int i = 1; i <= kChanges; ++i) {
                app::Preferences p = store.get();
                if (port) p.hostPort = static_cast<std::uint16_t>(1000 + i);
                else p.joinAddress = "host" + std::to_string(i);
                store.set(p);
            }
        };
    };
    inProcesses({changing(true), changing(false)});
    platform::XdgStorage storage(home.path);
    std::ostringstream err;
    const app::Preferences last = app::PreferenceStore(storage, err).get();
    EXPECT_EQ(last.hostPort, 1000 + kChanges);
    EXPECT_EQ(last.joinAddress, "host" + std::to_string(kChanges));
    EXPECT_EQ(last.language, text::Language::English);
    EXPECT_EQ(err.str(), "");
}

TEST_F(Battle, TwoProcessesCountingBattlesAtOnceLoseNone) {
    TempFolder home;
    constexpr int kBattles = 30;
    const auto counting = [&] {
        platform::XdgStorage storage(home.path);
        std::ostringstream err;
        app::StatisticsKeeper keeper(storage, err);
        keeper.watch(g);
        for (int i = 0; i < kBattles; ++i) finish(game::Mode::TwoPlayers, 1, "Аня", "Борис");
    };
    inProcesses({counting, counting, counting});
    platform::XdgStorage storage(home.path);
    std::ostringstream err;
    const app::Statistics s = app::StatisticsKeeper(storage, err).get();
    EXPECT_EQ(s.twoPlayers, (app::Tally{3 * kBattles, 3 * kBattles}));
    EXPECT_EQ(s.names.at("Борис"), (app::Tally{3 * kBattles, 0}));
    EXPECT_EQ(err.str(), "");
}

TEST_F(Battle, CountsAtTheLargestNumberStayThereAndReadBack) {
    platform::MemoryStorage storage;
    app::Statistics full;
    full.twoPlayers = {INT64_MAX, INT64_MAX};
    full.classes[3] = {INT64_MAX, 5};
    storage.files[kStats] = app::formatStatistics(full);
    std::ostringstream err;
    app::StatisticsKeeper keeper(storage, err);
    keeper.watch(g);
    finish(game::Mode::TwoPlayers, 1, "a", "b");
    finish(game::Mode::TwoPlayers, 2, "a", "b");
    const app::Statistics s = app::StatisticsKeeper(storage, err).get();
    EXPECT_EQ(s.twoPlayers, (app::Tally{INT64_MAX, INT64_MAX}));
    EXPECT_EQ(s.classes.at(3), (app::Tally{INT64_MAX, 5}));
    EXPECT_EQ(s.classes.at(7), (app::Tally{2, 1}));
    EXPECT_EQ(err.str(), "");
}

TEST(Statistics, DamagedFilesSetAsideOneAfterAnotherKeepEveryCopy) {
    platform::MemoryStorage storage;
    std::ostringstream err;
    const std::vector<std::string> damaged = {"first 1\n", "second 2\n", "third 3\n"};
    for (const std::string& text : damaged) {
        storage.files[kStats] = text;
        app::StatisticsKeeper keeper(storage, err);
    }
    std::vector<std::string> kept;
    for (const auto& [key, bytes] : storage.files) {
        EXPECT_EQ(key.second.rfind("statistics.txt.damaged-", 0), 0u) << key.second;
        kept.push_back(bytes);
    }
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(kept, damaged);
}

}  // namespace
