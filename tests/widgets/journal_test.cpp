// Whole games played in the real window with the recorder on, and their journals
// run through the scenario runner: the rules must reproduce every final value.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "app/command_line.h"
#include "app/recorded_session.h"
#include "app/replay.h"
#include "journal/state_report.h"
#include "script/runner.h"
#include "support.h"

namespace {

using widget_tests::chooseIn;
using widget_tests::clickOn;

// A game recorded as it is played: its own draws come from a fixed sequence and
// its clock reads what the test sets.
struct RecordedGame {
    platform::ScriptedRandom generator;
    platform::FixedClock time;
    platform::RecordingShell shell;
    std::vector<std::string> stops;
    app::RecordedSession recorded;
    window::MainWindow& w = recorded.session.window;
    game::GameState& s = recorded.session.game.s;
    qt::Window window{w};

    RecordedGame(std::ostream& out, std::uint32_t seed,
                 text::Language language = text::Language::Russian)
        : recorded(generator, time, shell, out, [this](const std::string& r) { stops.push_back(r); },
                   language) {
        generator.fallback(seed);
        time.set(1'700'000'000);
        recorded.start(1'700'000'000);
        window.binding().setObserver(&recorded.recorder);
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
    void click(const ui::Control& c) const { clickOn(window, c); }
    void clickTimes(const ui::Control& c, int n) const {
        for (int i = 0; i < n; ++i) click(c);
    }
    void typeInto(const ui::Edit& e, const QString& text) const { widget_tests::typeInto(window, e, text); }
    void key(Qt::Key k) { QTest::keyClick(&window, k); }
};

int count(const std::string& text, const std::string& piece) {
    int n = 0;
    for (std::size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, at + 1)) ++n;
    return n;
}

// The journal through the runner: it must pass, and every key of every control,
// of the window and of the state must equal what the recorded game ended with.
void expectReproduced(const RecordedGame& g, const std::string& journal) {
    script::Runner runner;
    std::istringstream in(journal);
    std::ostringstream out, err;
    ASSERT_EQ(runner.run(in, out, err), script::kPassed) << err.str() << "\n" << journal;
    EXPECT_EQ(err.str(), "");
    EXPECT_EQ(journal::stateProperties(runner.session.game.s), journal::stateProperties(g.s));
    EXPECT_EQ(journal::formProperties(runner.session.window), journal::formProperties(g.w));
    EXPECT_EQ(runner.random.seeds(), g.recorded.random.seeds());
    const auto& played = g.w.controls();
    const auto& replayed = runner.session.window.controls();
    ASSERT_EQ(played.size(), replayed.size());
    for (std::size_t i = 0; i < played.size(); ++i)
        EXPECT_EQ(journal::controlProperties(*replayed[i], true), journal::controlProperties(*played[i], true));
}

TEST(RecordedGame, TwoPlayersToTheWinnerReproduceThroughTheRunner) {
    std::ostringstream journal;
    RecordedGame g(journal, 20240611);
    g.click(g.w.Newgame);
    g.click(g.w.gold500);
    g.typeInto(g.w.EditName1, "Аня ");  // a trailing blank is kept
    g.typeInto(g.w.EditName2, "Борис");
    g.click(g.w.Savenames);
    chooseIn(g.window, g.w.ChooseHero1, 0);
    chooseIn(g.window, g.w.ChooseHero2, 9);
    g.click(g.w.Saveclases);
    g.clickTimes(g.w.SilaProkachka1, 10);
    g.clickTimes(g.w.KoncProkachka1, 5);
    g.clickTimes(g.w.LovkProkachka1, 5);
    g.clickTimes(g.w.LovkProkachka2, 20);
    g.click(g.w.KonecProkachka);
    for (const ui::Control* art : {&g.w.Art6, &g.w.Art7, &g.w.Art1, &g.w.Art8}) g.click(*art);
    g.click(g.w.KonecShop1);
    g.click(g.w.Art21);
    g.click(g.w.Art10);
    g.time.set(1'700'000'042);  // the battle start seeds from the clock
    g.click(g.w.KonecShop1);
    ASSERT_TRUE(g.w.Golova.visible());

    g.key(Qt::Key_1);   // player 1 strikes the head by key
    g.key(Qt::Key_F1);  // player 2 casts from his first slot, B1
    int moves = 0;
    while (g.w.Golova.visible() && moves < 400) {
        if (g.s.hod == 1)
            g.key(Qt::Key_2);
        else
            g.click(g.w.Zivot);
        ++moves;
    }
    ASSERT_FALSE(g.w.Golova.visible()) << "no winner after " << moves << " moves";
    ASSERT_TRUE(g.w.Label5.visible());
    g.key(Qt::Key_Escape);  // on the main menu Esc ends the game
    ASSERT_TRUE(g.w.closed());
    EXPECT_TRUE(g.recorded.recorder.finished());
    EXPECT_EQ(g.stops, std::vector<std::string>{});

    const std::string text = journal.str();
    EXPECT_EQ(text.rfind("# Quillor-Torvel 2.0.0 journal, recorded 2023-11-14 22:13:20 UTC\n", 0), 0u) << text;
    // The typing is one line a field, with the text as the next action read it.
    EXPECT_EQ(count(text, "\ntype "), 2) << text;
    EXPECT_EQ(count(text, "\ntype EditName1 Аня \n"), 1) << text;
    EXPECT_EQ(count(text, "\nselect ChooseHero2 9\n"), 1) << text;
    // The keys are written as the clicks they stand for.
    EXPECT_EQ(count(text, "\nclick Golova\n"), 1) << text;
    EXPECT_EQ(count(text, "\nclick B1\n"), 1) << text;
    EXPECT_EQ(count(text, "\nclick Grud\n") + count(text, "\nclick Zivot\n"), moves) << text;
    EXPECT_EQ(count(text, "\nclock 1700000042\n"), 1) << "only the battle start reads the clock";
    EXPECT_EQ(count(text, "\nkey Escape\n"), 1) << text;
    EXPECT_EQ(count(text, "\nexpect hero1.name=Аня\\s\n"), 0) << "a blank at the end is written as it is";
    EXPECT_EQ(count(text, "\nexpect hero1.name=Аня \n"), 1) << text;
    EXPECT_EQ(count(text, "\nexpect seeds=1700000042\n"), 1) << text;
    expectReproduced(g, text);
}

TEST(RecordedGame, OnePlayerAgainstTheComputerReproducesThroughTheRunner) {
    std::ostringstream journal;
    RecordedGame g(journal, 77);
    g.click(g.w.MulGame);
    g.click(g.w.gold650);
    g.typeInto(g.w.EditName1, "Вася");
    // Enter in the last field presses the button after it: recorded as its click.
    QTest::keyClick(g.window.widget(g.w.EditName1), Qt::Key_Return);
    ASSERT_TRUE(g.w.ChooseHero1.visible());
    chooseIn(g.window, g.w.ChooseHero1, 6);
    g.click(g.w.Saveclases);
    for (int i = 0; i < 10; ++i) {
        g.click(g.w.SilaProkachka1);
        g.click(g.w.KoncProkachka1);
    }
    g.click(g.w.KonecProkachka);
    g.click(g.w.Art6);
    g.click(g.w.Art14);
    g.time.set(1'700'000'100);
    g.click(g.w.KonecShop1);  // the computer shops and the battle opens
    ASSERT_TRUE(g.w.Golova.visible());
    int moves = 0;
    const Qt::Key strikes[] = {Qt::Key_1, Qt::Key_3, Qt::Key_5};
    while (g.w.Golova.visible() && moves < 400) {
        if (moves % 2 == 0)
            g.key(strikes[(moves / 2) % 3]);
        else
            g.click(g.w.Grud);
        ++moves;
    }
    ASSERT_FALSE(g.w.Golova.visible()) << "no winner after " << moves << " moves";
    g.window.close();  // the close box
    ASSERT_TRUE(g.w.closed());
    EXPECT_TRUE(g.recorded.recorder.finished());

    const std::string text = journal.str();
    EXPECT_EQ(count(text, "\ntype EditName1 Вася\nclick Savenames\n"), 1) << text;
    EXPECT_EQ(count(text, "\nclose\n"), 1) << text;
    EXPECT_GT(count(text, "\ndraws "), moves / 2) << text;
    EXPECT_EQ(count(text, "\nexpect singleGame=1\n"), 1) << text;
    expectReproduced(g, text);
}

// A game in English says so before its first action, so that the runner and a
// replay play it in English: its final texts are English ones.
TEST(RecordedGame, AnEnglishGameBeginsWithItsLanguageAndReproducesInIt) {
    std::ostringstream journal;
    RecordedGame g(journal, 5, text::Language::English);
    g.click(g.w.MulGame);
    g.click(g.w.gold400);
    g.click(g.w.Savenames);
    g.click(g.w.Saveclases);
    g.clickTimes(g.w.SilaProkachka1, 20);
    g.click(g.w.KonecProkachka);
    g.click(g.w.KonecShop1);
    int moves = 0;
    while (g.w.Golova.visible() && moves < 400) {
        g.click(g.w.Nogi);
        ++moves;
    }
    ASSERT_FALSE(g.w.Golova.visible()) << "no winner after " << moves << " moves";
    g.window.close();

    const std::string text = journal.str();
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line) && line.rfind('#', 0) == 0) {
    }
    EXPECT_EQ(line, "language en") << "the first command\n" << text;
    EXPECT_EQ(count(text, "\nlanguage "), 1) << text;
    EXPECT_EQ(count(text, "\nexpect hero2.name=Computer\n"), 1) << text;
    EXPECT_EQ(count(text, "\nexpect clasText2=Death Knight\n"), 1) << text;
    expectReproduced(g, text);
    std::istringstream in(text);
    EXPECT_EQ(app::checkJournal(app::readJournal(in)).has_value(), false) << text;
}

// A journal that a full disk refuses stops with one message; the game goes on.
TEST(RecordedGame, AFullDiskStopsTheRecordingNotTheGame) {
    std::ofstream full("/dev/full", std::ios::binary);
    ASSERT_TRUE(full.is_open());
    RecordedGame g(full, 1);
    g.click(g.w.Newgame);
    g.click(g.w.gold400);
    g.typeInto(g.w.EditName1, "Аня");
    g.click(g.w.Savenames);
    EXPECT_TRUE(g.w.ChooseHero1.visible());
    EXPECT_EQ(g.s.hero1.name, "Аня");
    EXPECT_EQ(g.stops, std::vector<std::string>{"No space left on device"});
    EXPECT_FALSE(g.recorded.recorder.recording());
}

// The journal's options on the command line: what they ask for, and the refusals
// (one line, then the usage).
TEST(JournalCommandLine, OptionsAndRefusals) {
    using Mode = app::JournalOptions::Mode;
    const struct {
        QStringList args;
        Mode mode;
        std::string file;
        int delay;
    } accepted[] = {
        {{}, Mode::Play, "", 600},
        {{"-platform", "offscreen"}, Mode::Play, "", 600},
        {{"--record", "game.journal"}, Mode::Record, "game.journal", 600},
        {{"--record=игра.journal"}, Mode::Record, "игра.journal", 600},
        {{"--replay", "g", "--delay", "0"}, Mode::Replay, "g", 0},
        {{"--delay=50", "--replay", "g"}, Mode::Replay, "g", 50},
    };
    for (const auto& c : accepted) {
        const app::CommandLine line = app::parseCommandLine(QStringList{"quillor-torvel"} + c.args);
        SCOPED_TRACE(c.args.join(' ').toStdString());
        EXPECT_TRUE(line.play) << line.standardError;
        EXPECT_EQ(line.journal.mode, c.mode);
        EXPECT_EQ(line.journal.file, c.file);
        EXPECT_EQ(line.journal.delayMs, c.delay);
    }
    const struct {
        QStringList args;
        std::string error;
    } refused[] = {
        {{"--record", "a", "--replay", "b"}, "--record and --replay cannot be used together."},
        {{"--replay", "a", "--record", "b"}, "--record and --replay cannot be used together."},
        {{"--record", "a", "--record", "b"}, "--record is given twice."},
        {{"--record"}, "Missing value after '--record'."},
        {{"--record="}, "--record needs a file name."},
        {{"--replay", "g", "--delay", "soon"}, "--delay takes whole milliseconds from 0 to 3600000, not 'soon'."},
        {{"--replay", "g", "--delay", "-5"}, "--delay takes whole milliseconds from 0 to 3600000, not '-5'."},
        {{"--replay", "g", "--delay", "3600001"},
         "--delay takes whole milliseconds from 0 to 3600000, not '3600001'."},
        {{"--delay", "5"}, "--delay goes with --replay."},
    };
    const std::string usage = app::parseCommandLine({"quillor-torvel", "--help"}).standardOutput;
    for (const auto& c : refused) {
        const app::CommandLine line = app::parseCommandLine(QStringList{"quillor-torvel"} + c.args);
        SCOPED_TRACE(c.args.join(' ').toStdString());
        EXPECT_FALSE(line.play);
        EXPECT_EQ(line.exitStatus, 2);
        EXPECT_EQ(line.standardError, "quillor-torvel: " + c.error + "\n" + usage);
    }
    for (const char* option : {"--record <FILE>", "--replay <FILE>", "--delay <MS>"})
        EXPECT_NE(usage.find(option), std::string::npos) << option << " missing from\n" << usage;
}

}  // namespace
