// The journal without a window: its lines read and written back, the recording
// stand-ins, the recorder fed the actions a window reports, and the replay's steps.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "app/recorded_session.h"
#include "app/replay.h"
#include "journal/journal.h"
#include "journal/recorder.h"
#include "platform/scripted.h"
#include "script/runner.h"
#include "window/main_window.h"

namespace {

using journal::Command;
using journal::Entry;

// Reading and writing must be exact inverses for these lines, down to trailing blanks, an empty
// text and an empty expected value. A backslash and an n in typed text stay two characters,
// whereas in an expected value they are an escape.
TEST(JournalLines, EveryCommandIsWrittenBackAsItWasRead) {
    for (const char* line : {
             "draws 0 2147483647 5", "random 4294967295", "clock 9223372036854775807", "language ru",
             "click Newgame", "press KonecShop1", "type EditName1 Аня  ", "type EditName2 ",
             "type EditName1 a\\nb", "select ChooseHero1 9", "key Escape", "close", "show Form1",
             "state", "screen", "shell", "seeds", "expect hero1.name=a\\\\b\\nc ",
             "expect Memo1.text=", "expect visible=Button1 Label5"}) {
        const auto entry = journal::parseLine(line);
        ASSERT_TRUE(entry) << line;
        EXPECT_EQ(journal::formatLine(*entry), std::string(line) + "\n");
    }
    // Comments and blank lines give no entry, which is different from a syntax error: that one
    // throws.
    EXPECT_FALSE(journal::parseLine("# a comment"));
    EXPECT_FALSE(journal::parseLine(" \t\r"));
    // Only the carriage return of a CRLF ending is dropped. The blank before it belongs to what
    // the user typed.
    const auto typed = journal::parseLine("type EditName1 x \r");
    ASSERT_TRUE(typed);
    EXPECT_EQ(typed->action.text, "x ");
    // \s reads as a blank and is written back as one.
    EXPECT_EQ(journal::formatLine(*journal::parseLine("expect hero1.name=\\s")), "expect hero1.name= \n");
}

// A user's line is the window's own action, and the action writes the same line.
TEST(JournalLines, AUsersLineHoldsTheWindowsAction) {
    // Each pair is checked in both directions: the line parses to the action, and an entry made
    // from the action is written as the same line.
    const struct {
        const char* line;
        ui::Action action;
    } cases[] = {
        {"click Newgame", ui::Action::click("Newgame")},
        {"press KonecShop1", ui::Action::press("KonecShop1")},
        {"type EditName1 Аня  ", ui::Action::type("EditName1", "Аня  ")},
        {"select ChooseHero1 9", ui::Action::select("ChooseHero1", 9)},
        {"key Escape", ui::Action::escape()},
        {"key F1", ui::Action::key("F1")},  // read; the runner refuses it by name
        {"close", ui::Action::close()},
    };
    for (const auto& c : cases) {
        const auto entry = journal::parseLine(c.line);
        ASSERT_TRUE(entry) << c.line;
        EXPECT_EQ(entry->command, Command::Action) << c.line;
        EXPECT_EQ(entry->action, c.action) << c.line;
        EXPECT_EQ(journal::formatLine(Entry::of(c.action)), std::string(c.line) + "\n");
    }
    // A show line names a control just as a click does, but it is an instruction to the runner and
    // not something the user did.
    EXPECT_FALSE(journal::isAction(journal::parseLine("show Newgame")->command));
}

TEST(JournalLines, TextsALineCannotHoldAreRefused) {
    // Typed text has no escapes, so a newline would split the line in two and a final carriage
    // return would be lost in reading. Writing throws rather than record something that reads back
    // differently.
    EXPECT_THROW(journal::formatLine(Entry::of(ui::Action::type("EditName1", "a\nb"))), journal::Unwritable);
    EXPECT_THROW(journal::formatLine(Entry::of(ui::Action::type("EditName1", "a\r"))), journal::Unwritable);
    EXPECT_THROW(journal::formatLine(Entry::expect("hero1.name", "a\r")), journal::Unwritable);
    // A blank separates a command's parts, so a control name containing one could not be read back
    // as a single name. Likewise, a draws line needs at least one number.
    EXPECT_THROW(journal::formatLine(Entry::of(ui::Action::click("two words"))), journal::Unwritable);
    EXPECT_THROW(journal::formatLine(Entry::drawn({})), journal::Unwritable);
    // A newline inside an expected value is escaped, not refused.
    EXPECT_EQ(journal::formatLine(Entry::expect("Memo1.text", "a\nb\\")), "expect Memo1.text=a\\nb\\\\\n");
}

TEST(JournalLines, MessagesShowControlBytesAndBrokenCharactersVisibly) {
    const struct {
        std::string line;
        std::string shown;
    } cases[] = {
        {"\x89PNG", "unknown command: \\x89PNG"},
        {std::string("cl\0ck x", 7), "unknown command: cl\\x00ck"},
        {"\xEF\xBB\xBF" "click Newgame", "unknown command: \\uFEFFclick"},
        {"draws 1\x1B", "bad number: 1\\x1B (0 <= N < 2^31)"},
        {"Щёлк \xD0", "unknown command: Щёлк"},
        {"type\xD0\x9F", "unknown command: type\xD0\x9F"},
        {"type\xD0", "unknown command: type\\xD0"},
    };
    for (const auto& c : cases) {
        try {
            journal::parseLine(c.line);
            ADD_FAILURE() << c.line;
        } catch (const journal::SyntaxError& e) {
            // The text is made visible here, at the point of showing, and not by the parser.
            EXPECT_EQ(journal::visibleText(e.reason), c.shown);
        }
    }
    // The reason itself keeps every byte; only its showing escapes them.
    try {
        journal::parseLine(std::string("a\0b", 3));
    } catch (const journal::SyntaxError& e) {
        // The length is given because the reason holds a zero byte, at which a plain literal would
        // end: 17 characters of message and 3 of command make 20.
        EXPECT_EQ(e.reason, std::string("unknown command: a\0b", 20));
    }
}

TEST(JournalStreams, TheReaderCountsLinesAndTheWriterFlushesEach) {
    std::istringstream in("# header\n\nclick Newgame\r\ndraws 5\nbogus\n");
    journal::Reader reader(in);
    auto e = reader.next();
    ASSERT_TRUE(e);
    EXPECT_EQ(e->command, Command::Action);
    EXPECT_EQ(e->action, ui::Action::click("Newgame"));
    EXPECT_EQ(reader.line(), 3u);
    e = reader.next();
    ASSERT_TRUE(e);
    EXPECT_EQ(e->draws, std::vector<std::int32_t>{5});
    EXPECT_THROW(reader.next(), journal::SyntaxError);
    // The count already stands at the bad line when the parser throws, so a caller can name the
    // line after catching the error.
    EXPECT_EQ(reader.line(), 5u);

    std::stringstream stream;
    journal::Writer writer(stream);
    // A newline in a comment becomes a blank, since the second half would otherwise be read as a
    // command.
    writer.comment("two\nlines");
    writer.write(Entry::of(ui::Action::select("ChooseHero1", 3)));
    EXPECT_EQ(stream.str(), "# two lines\nselect ChooseHero1 3\n");

    // This device opens normally and refuses every write with ENOSPC. The stream buffers, so the
    // error can surface in write only because the writer flushes each line; otherwise it would
    // pass unnoticed until later.
    std::ofstream full("/dev/full", std::ios::binary);
    ASSERT_TRUE(full.is_open());
    journal::Writer refused(full);
    try {
        refused.write(Entry::of(ui::Action::close()));
        ADD_FAILURE() << "a full disk took the line";
    } catch (const journal::WriteError& error) {
        EXPECT_STREQ(error.what(), "No space left on device");
    }
}

TEST(JournalRecording, TheClockHoldsOneReadingAnActionAndTheGeneratorNotesItsDraws) {
    platform::FixedClock real;
    // The first reading is held until take, so everything within one action sees the same second,
    // and one clock line is enough to replay it.
    journal::RecordingClock clock(real);
    real.set(10);
    EXPECT_EQ(clock.seconds(), 10);
    real.set(11);  // a second ends halfway through the action
    EXPECT_EQ(clock.seconds(), 10);
    EXPECT_EQ(clock.take(), std::optional<std::int64_t>(10));
    // take also clears the held reading. With no reading since, there is nothing to hand over, and
    // the next call asks the real clock again and gets 11.
    EXPECT_EQ(clock.take(), std::nullopt);
    EXPECT_EQ(clock.seconds(), 11);

    platform::ScriptedRandom scripted;
    journal::RecordingRandom random(scripted);
    scripted.queue(7);
    scripted.queue(8);
    random.seed(42);
    EXPECT_EQ(random.next(), 7);
    EXPECT_EQ(random.next(), 8);
    EXPECT_EQ(random.take(), (std::vector<std::int32_t>{7, 8}));
    // take empties the list, so one action's draws are not written again with the next. The seeds
    // stay available and are passed on to the real generator too.
    EXPECT_TRUE(random.take().empty());
    EXPECT_EQ(random.seeds(), std::vector<std::uint32_t>{42});
    EXPECT_EQ(scripted.seeds(), std::vector<std::uint32_t>{42});
}

// The recorder fed as the window feeds it: told before and after each action.
struct Recording {
    platform::ScriptedRandom generator;
    platform::FixedClock time;
    platform::RecordingShell shell;
    std::ostringstream out;
    std::vector<std::string> stops;
    // It is built from the members above it, and members are initialized in the order of
    // declaration. Keep the generator, clock, shell, output and stops before it, and w after it,
    // since w refers into its session.
    app::RecordedSession r{generator, time, shell, out, [this](const std::string& why) { stops.push_back(why); }};
    window::MainWindow& w = r.session.window;

    // Any draw with nothing queued yields 3, so a test queues values only where the written
    // numbers matter to it.
    Recording() { generator.fallback(3); }

    template <class Run>
    void act(const ui::Action& what, Run action) {
        // The recorder must hear of the action before it runs and again after it, because the
        // readings and draws made in between are what belongs to it.
        r.recorder.beforeAction(what);
        try {
            action();
        } catch (...) {
            // Reported on failure too and then rethrown, so the recorder can still write the
            // action while the test sees the exception.
            r.recorder.afterAction(what);
            throw;
        }
        r.recorder.afterAction(what);
    }
    // As the window reports a click: on a button or a link, else a press of the control.
    void click(ui::Control& c) {
        const bool button = c.kind() == ui::Kind::Button || c.kind() == ui::Kind::LinkText;
        act(button ? ui::Action::click(c.name()) : ui::Action::press(c.name()), [&c] { c.click(); });
    }
    // Each call replaces the box's whole text, so a later one stands for everything typed so far
    // and the recorder needs only the last.
    void typeInto(ui::Edit& e, const std::string& text) {
        act(ui::Action::type(e.name(), text), [&] { e.setText(text); });
    }
    void key(const std::string& name) {
        act(ui::Action::key(name), [&] { w.pressKey(name); });
    }
    // What was written after the header.
    std::string lines() const {
        // rfind from position 0 matches only at the very start, so comment lines are dropped from
        // the top and the text is left alone from the first command on.
        std::string text = out.str();
        while (text.rfind("#", 0) == 0) text.erase(0, text.find('\n') + 1);
        return text;
    }
};

TEST(JournalRecorder, WritesEachActionWithItsClockAndDrawsAndFoldsTheTyping) {
    Recording g;
    g.click(g.w.Newgame);
    g.click(g.w.gold400);
    // None of these four edits is written at once. The click on Savenames brings them out as one
    // line a box with its last text, EditName1 ahead of EditName2 although it was edited last.
    g.typeInto(g.w.EditName1, "А");
    g.typeInto(g.w.EditName1, "Ан");
    g.typeInto(g.w.EditName2, "Б");
    g.typeInto(g.w.EditName1, "Аня");
    g.click(g.w.Label1);  // a label without a handler: nothing to write, nothing flushed
    g.click(g.w.Savenames);
    g.time.set(500);
    g.generator.queue(4);
    g.generator.queue(13);
    g.click(g.w.Saveclases2);  // random classes: the clock seeds, two draws
    // The clock and draws lines stand before their click, since a replay has to set both before it
    // runs the action that uses them.
    EXPECT_EQ(g.lines(),
              "click Newgame\nclick gold400\ntype EditName1 Аня\ntype EditName2 Б\nclick Savenames\n"
              "clock 500\ndraws 4 13\nclick Saveclases2\n");
    g.click(g.w.Button6);  // the clock is written again only when its reading changes
    g.click(g.w.MulGame);
    g.click(g.w.gold400);
    g.click(g.w.Savenames);
    // The clock still reads 500 for this second random choice, so only a draws line is expected
    // with it.
    g.generator.queue(0);
    g.generator.queue(1);
    g.click(g.w.Saveclases2);
    EXPECT_EQ(g.lines().substr(g.lines().find("click Button6")),
              "click Button6\nclick MulGame\nclick gold400\nclick Savenames\ndraws 0 1\nclick Saveclases2\n");
}

TEST(JournalRecorder, BattleKeysAreWrittenAsTheirClicksAndTheEndAsExpectations) {
    Recording g;
    // The casts give the list a single element type; it cannot be deduced from pointers to
    // different control classes.
    for (ui::Control* c : {static_cast<ui::Control*>(&g.w.Newgame), static_cast<ui::Control*>(&g.w.gold650),
                           static_cast<ui::Control*>(&g.w.Savenames), static_cast<ui::Control*>(&g.w.Saveclases)})
        g.click(*c);
    for (int i = 0; i < 20; ++i) {
        g.click(g.w.SilaProkachka1);
        g.click(g.w.SilaProkachka2);
    }
    g.click(g.w.KonecProkachka);
    g.click(g.w.KonecShop1);
    g.click(g.w.KonecShop1);
    ASSERT_TRUE(g.w.Golova.visible());
    // Marks where the battle's lines begin, so that the keys are checked apart from the clicks
    // that led up to them.
    const std::size_t before = g.lines().size();
    g.key("3");   // Zivot
    g.key("F7");  // player 2's class slot
    g.key("9");   // means nothing: not written
    g.key("Escape");  // the cancel button is hidden in battle; still the user's key
    // The draws lines are left out because how many numbers a blow uses is not the point here,
    // only which actions were written and in what order.
    std::istringstream battle(g.lines().substr(before));
    std::string actions;
    for (std::string line; std::getline(battle, line);)
        if (line.rfind("draws ", 0) != 0) actions += line + "\n";
    EXPECT_EQ(actions, "click Zivot\nclick B7\nkey Escape\n");
    EXPECT_EQ(g.lines().find("expect"), std::string::npos) << "the window is still open";

    g.act(ui::Action::close(), [&] { g.w.close(); });
    // Closing the window ends the recording: the expectations about the final state are written
    // after the close line, and not before the window is gone.
    EXPECT_TRUE(g.r.recorder.finished());
    const std::string all = g.lines();
    EXPECT_NE(all.find("close\nexpect hero1.name=Player1\n"), std::string::npos) << all;
    EXPECT_NE(all.find("\nexpect visible="), std::string::npos);
    // The tail is exactly 16 characters, both newlines included, so this must be the very last
    // line of the journal.
    EXPECT_EQ(all.substr(all.size() - 16), "\nexpect seeds=0\n");

    // What was written plays back to the same end.
    script::Runner runner;
    // The complete output goes in, header included, as comment lines are skipped in reading. The
    // runner then checks the recorded expectations against the game it has played.
    std::istringstream in(g.out.str());
    std::ostringstream out, err;
    EXPECT_EQ(runner.run(in, out, err), script::kPassed) << err.str();
}

TEST(JournalRecorder, AnActionThatFailsIsStillWrittenSoTheJournalReproducesIt) {
    Recording g;
    // The handler uses up one random number before it throws, so there is something to record from
    // an action that never finished.
    g.w.Button4.setOnClick([&g] {
        game::rollPercent(g.r.session.game);
        throw std::runtime_error("broken");
    });
    EXPECT_THROW(g.click(g.w.Button4), std::runtime_error);
    // The draw comes ahead of its click even though the click failed, so a replay would give the
    // handler the same number.
    EXPECT_EQ(g.lines().substr(0, 6), "draws ");
    EXPECT_NE(g.lines().find("\nclick Button4\n"), std::string::npos);
}

TEST(JournalRecorder, ATextALineCannotHoldStopsTheRecordingOnce) {
    Recording g;
    g.click(g.w.Newgame);
    g.click(g.w.gold400);
    // Typing is held back until the next written action, so the refusal comes only with the click
    // on Savenames.
    g.typeInto(g.w.EditName1, "a\nb");
    g.click(g.w.Savenames);
    g.click(g.w.Saveclases);
    // One stop for three actions: the later clicks neither report again nor write anything. The
    // journal ends after gold400 with whole lines, and the game itself is not disturbed.
    EXPECT_EQ(g.stops, std::vector<std::string>{"a line break in the text of EditName1"});
    EXPECT_EQ(g.lines(), "click Newgame\nclick gold400\n");
    EXPECT_TRUE(g.w.KonecProkachka.visible() || g.w.SilaProkachka1.visible()) << "the game went on";
}

// Reads the whole text before anything is played, so a line that cannot be parsed throws
// ReplayError from here.
std::vector<app::JournalLine> journalOf(const std::string& text) {
    std::istringstream in(text);
    return app::readJournal(in);
}

TEST(JournalReplay, EachStepIsOneActionWithTheDrawsAndClockBeforeIt) {
    app::Replay replay(journalOf(
        "# recorded\nclick MulGame\nexpect singleGame=1\nclick gold400\nclick Savenames\nclick Saveclases\n"
        "clock 9\ndraws 1 1\nclick Button6\nstate\n"));
    // A step plays one user's action. The five clicks make five steps; the expect, clock, draws
    // and state lines make none of their own.
    EXPECT_TRUE(replay.step());
    EXPECT_TRUE(replay.session.window.gold400.visible());
    EXPECT_TRUE(replay.step());
    EXPECT_TRUE(replay.session.window.EditName1.visible());
    EXPECT_TRUE(replay.step());
    EXPECT_TRUE(replay.step());
    EXPECT_EQ(replay.random.queued(), 0u) << "the next action's draws wait for its step";
    EXPECT_EQ(replay.clock.seconds(), 0);
    EXPECT_TRUE(replay.step());
    // Both numbers are still queued because the click on Button6 draws none. This shows that the
    // draws line was taken up in this step together with the clock.
    EXPECT_EQ(replay.random.queued(), 2u);
    EXPECT_EQ(replay.clock.seconds(), 9);
    // Only the state line followed the last click, and it does not count as a step still to be
    // made.
    EXPECT_TRUE(replay.done());
    EXPECT_FALSE(replay.step());
}

TEST(JournalReplay, AJournalThatCannotBeReplayedSaysWhereAndWhy) {
    const struct {
        std::string text;
        int status;
        std::string reason;
    } cases[] = {
        {"click MulGame\nexpect singleGame=0\n", 1, "line 2: singleGame: expected 0, got 1"},
        {"click MulGame\nclick Nothing\n", 2, "line 2: unknown control: Nothing"},
        {"click Savenames\n", 2, "line 1: Savenames is hidden"},
        {"click MulGame\nclick gold400\nclick Savenames\nclick Saveclases\n"
         "click SilaProkachka1\nclose\nclick Newgame\n",
         2, "line 7: the window is closed"},
        {"click Newgame\nclick gold400\nclick Savenames\nclick Saveclases2\n", 2,
         "line 4: a random number was drawn with nothing queued (queue values with draws or set a "
         "sequence with random)"},
    };
    for (const auto& c : cases) {
        const auto failure = app::checkJournal(journalOf(c.text));
        ASSERT_TRUE(failure) << c.text;
        EXPECT_EQ(failure->status, c.status) << c.text;
        EXPECT_EQ(failure->reason, c.reason);
    }
    try {
        journalOf("click Newgame\n\x89PNG\r\n");
        ADD_FAILURE() << "a picture read as a journal";
    } catch (const app::ReplayError& e) {
        // The reason holds the raw first byte, unescaped, but not the carriage return of the
        // line's ending.
        EXPECT_EQ(e.reason, "line 2: unknown command: \x89PNG");
    }
    // A click after close is refused, as above, but an expectation can still be checked then. That
    // is what lets a recording end with its expectations.
    EXPECT_FALSE(app::checkJournal(journalOf("click Button4\nclick StaticText1\nclose\nexpect Form1.closed=1\n")));
}

}  // namespace
