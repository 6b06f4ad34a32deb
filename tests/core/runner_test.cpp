// The scenario runner driven through string streams: what it prints, how it
// escapes, and how it reports a bad scenario or a failed expectation.
#include "script/runner.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <stdexcept>
#include <streambuf>
#include <string>
#include <vector>

#include "app/settings.h"
#include "window/main_window.h"

namespace {

// What one run left behind. Status 0 means the scenario ran through, 1 that an expectation failed,
// and 2 that the scenario or its input or output was bad.
struct Outcome {
    int status;
    std::string out;
    std::string err;
};

// The caller keeps the runner, so the window, game, clock and queued draws carry over from one
// call to the next. The streams are new each time, so the texts in an Outcome belong to that run
// alone.
Outcome play(script::Runner& runner, const std::string& scenario) {
    std::istringstream in(scenario);
    std::ostringstream out, err;
    const int status = runner.run(in, out, err);
    return {status, out.str(), err.str()};
}

// A new runner for each call: the scenario starts at the main menu with nothing left from earlier
// ones.
Outcome play(const std::string& scenario) {
    script::Runner runner;
    return play(runner, scenario);
}

// The line ends are dropped, and a final newline adds no empty element, so the size of the result
// is the number of printed lines.
std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> result;
    std::istringstream in(text);
    for (std::string l; std::getline(in, l);) result.push_back(l);
    return result;
}

// The whole output of the screen command in a new window, newline included, so tests can compare
// it with the complete output and notice a second or a missing print.
const std::string kMainMenu =
    "visible=Button1 Button2 Button3 Button4 Button6 Image1 Image2 Image3 Image4 Label1 Label2 "
    "Label3 Label4 MulGame Newgame\n";

}  // namespace

// The keys depend on the kind: an image has visible alone, an edit has text where a button has
// caption, and the form adds closed. Newgame prints no hint line because its hint is empty, though
// expect can still ask for Newgame.hint. Line breaks inside a value are printed as a backslash and
// n, which keeps each key on one line.
TEST(RunnerShow, PrintsTheKeysOfEachKindInOrder) {
    script::Runner runner;
    auto& w = runner.session.window;
    // The maximum is raised to 250 first, so that 120 lies within the range when the progress is
    // set.
    w.CGauge1.setMaxValue(250);
    w.CGauge1.setProgress(120);
    w.Label5.setCaption("Победил Player1");
    struct Case {
        const char* name;
        std::string printed;
    } cases[] = {
        {"Form1", "Form1.visible=1\nForm1.caption=Quillor-Torvel\nForm1.closed=0\n"},
        {"Newgame", "Newgame.visible=1\nNewgame.caption=Мултиплеерная игра\n"},
        {"Label5", "Label5.visible=0\nLabel5.caption=Победил Player1\nLabel5.hint=Поздравляем\n"},
        {"Label2", "Label2.visible=1\nLabel2.hint=Дуэль двух героев: сила, магия и артефакты\n"},
        {"Image1", "Image1.visible=1\n"},
        {"EditName2", "EditName2.visible=0\nEditName2.text=Player2\n"},
        {"ChooseHero2", "ChooseHero2.visible=0\nChooseHero2.caption=\nChooseHero2.index=0\n"},
        {"StaticText2", "StaticText2.visible=0\nStaticText2.caption=Написать мне письмо\n"},
        {"Memo4",
         "Memo4.visible=0\nMemo4.text=Программирование, графика и баланс: команда "
         "Quillor-Torvel\\nПоддержка: друзья, тестеры и первые игроки\\nИдея игры: "
         "Quillor\\nРуководитель проекта: Quillor\n"},
        {"CGauge1",
         "CGauge1.visible=0\nCGauge1.hint=HP игрока 1\nCGauge1.min=0\nCGauge1.max=250\n"
         "CGauge1.progress=120\n"},
    };
    // All cases share the runner prepared above. They can run in any order, since show leaves the
    // values as they are.
    for (const auto& c : cases) {
        const Outcome r = play(runner, std::string("show ") + c.name + "\n");
        EXPECT_EQ(r.status, 0) << c.name;
        EXPECT_EQ(r.out, c.printed) << c.name;
        EXPECT_EQ(r.err, "") << c.name;
    }
}

// The order of the keys is part of what is tested. Each hero gives 33 keys: 7 plain ones, 12
// numbers each followed by its text, and the two maxima. With the 19 keys of the game itself that
// makes 85 lines. A key added to the state has to be added here at its own place.
TEST(RunnerState, PrintsEveryKeyInOrderWithTablesJoined) {
    script::Runner runner;
    auto& s = runner.session.game.s;
    // The gap between 17 and 21 shows that empty slots are printed as 0 and not skipped, so a
    // number's position still tells its slot.
    s.hero1.arts = {3, 17, 0, 0, 0, 21};
    s.hero2.name = "Компьютер";
    s.hero2.bronText = "12";
    // Every entry gets a different value, 0 to 90, so entries joined in the wrong order would
    // show.
    for (int i = 0; i < 10; ++i) {
        s.hitChance[static_cast<std::size_t>(i)] = 10 * i;
        s.procentText[static_cast<std::size_t>(i)] = std::to_string(10 * i) + "%";
    }
    // Only the second entry is filled. Empty entries keep their commas, which is why the expected
    // line has one comma before 5-15 and a row of them after it.
    s.atakaText[1] = "5-15";
    s.tutorStep = 4;
    const Outcome r = play(runner, "state\n");
    ASSERT_EQ(r.status, 0);

    std::vector<std::string> keys;
    for (const char* h : {"hero1", "hero2"}) {
        for (const char* k :
             {"name", "dengi", "dengiText", "clas", "arts", "lastMagic", "artCount"})
            keys.push_back(std::string(h) + "." + k);
        for (const char* k : {"sila", "lovk", "konc", "hp", "mp", "hpreg", "mpreg", "toch", "uclon",
                              "ispart", "atak", "bron"}) {
            keys.push_back(std::string(h) + "." + k);
            keys.push_back(std::string(h) + "." + k + "Text");
        }
        keys.push_back(std::string(h) + ".hpMax");
        keys.push_back(std::string(h) + ".mpMax");
    }
    for (const char* k :
         {"ochki1", "ochki2", "ochki1Text", "ochki2Text", "clasText1", "clasText2", "shopPlayer",
          "artCountText", "singleGame", "compVariant", "hod", "uron", "uronText", "roll", "mpBurn",
          "hitChance", "procentText", "atakaText", "tutorStep"})
        keys.push_back(k);

    const auto printed = lines(r.out);
    // Must be an ASSERT: the loop below indexes printed by the number of keys and would read past
    // its end if lines were missing.
    ASSERT_EQ(printed.size(), keys.size());
    for (std::size_t i = 0; i < keys.size(); ++i)
        EXPECT_EQ(printed[i].substr(0, printed[i].find('=')), keys[i]) << "line " << i;

    // Looks for a whole line, so a value with anything extra after it doesn't match.
    auto has = [&](const std::string& line) {
        return std::find(printed.begin(), printed.end(), line) != printed.end();
    };
    EXPECT_TRUE(has("hero1.arts=3,17,0,0,0,21"));
    EXPECT_TRUE(has("hero2.name=Компьютер"));
    EXPECT_TRUE(has("hero2.bronText=12"));
    // Not set above: this is the value a new game starts with.
    EXPECT_TRUE(has("ochki1=20"));
    EXPECT_TRUE(has("hitChance=0,10,20,30,40,50,60,70,80,90"));
    EXPECT_TRUE(has("procentText=0%,10%,20%,30%,40%,50%,60%,70%,80%,90%"));
    EXPECT_TRUE(has("atakaText=,5-15,,,,,,,,"));
    EXPECT_TRUE(has("tutorStep=4"));
}

TEST(RunnerScreen, PrintsTheVisibleNamesSortedBytewise) {
    EXPECT_EQ(play("screen\n").out, kMainMenu);
    // Lower-case names sort after every capital.
    EXPECT_EQ(play("click MulGame\nclick gold400\nscreen\n").out,
              "visible=Button6 EditName1 Savenames p1name\n");
}

// The seeds gather across several runs of one runner. Before the first seeding the key is still
// printed, with an empty value. Each call of seedFromClock adds the time that the clock command
// set last, so 1700000000 and then 7 give the two values in that order.
TEST(RunnerSeeds, PrintsEverySeedSoFar) {
    script::Runner runner;
    EXPECT_EQ(play(runner, "seeds\n").out, "seeds=\n");
    EXPECT_EQ(play(runner, "clock 1700000000\n").status, 0);
    game::seedFromClock(runner.session.game);
    EXPECT_EQ(play(runner, "clock 7\n").status, 0);
    game::seedFromClock(runner.session.game);
    // Printing and expecting use the same comma-joined form, so a printed line can be pasted into
    // a scenario after expect.
    EXPECT_EQ(play(runner, "seeds\nexpect seeds=1700000000,7\n").out, "seeds=1700000000,7\n");
}

// The first shell command comes before any request and prints nothing at all, unlike seeds, which
// prints its empty key. The three clicks then give two lines, one for each request, in the order
// they were made.
TEST(RunnerShell, PrintsEachRequestWithItsShowCommand) {
    const Outcome r = play("shell\nclick Button4\nclick StaticText1\nclick StaticText2\nshell\n");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "shell=open " + std::string(app::kDownloadUrl) +
                         " SW_SHOW\nshell=open mailto:" + std::string(app::kMailAddress) +
                         "?x-priority=normal&subject=Тема_письма SW_SHOWNORMAL\n");
}

// Values go out with backslash and line break escaped, and expect reads them back with one escape
// more, the s form for a blank, which makes a trailing blank visible in a scenario. Text given to
// type is not unescaped: a backslash followed by n stays two characters, so expect has to write
// that backslash doubled.
TEST(RunnerEscaping, ValuesArePrintedEscapedAndReadBackByExpect) {
    EXPECT_EQ(script::escapeValue("a\\b\nc"), "a\\\\b\\nc");
    EXPECT_EQ(script::unescapeValue("a\\\\b\\nc\\s"), std::optional<std::string>("a\\b\nc "));
    // A lone backslash at the end, an unknown letter and a capital N are all refused; none is
    // passed through as plain text.
    for (const char* bad : {"\\", "x\\t", "\\N"})
        EXPECT_EQ(script::unescapeValue(bad), std::nullopt) << bad;

    // What type receives is kept exactly: backslashes and trailing blanks too.
    const Outcome r = play(
        "click Newgame\nclick gold650\ntype EditName1 a\\nb \ntype EditName2 \nclick Savenames\n"
        "show ChooseHero1\nexpect hero1.name=a\\\\nb\\s\nexpect hero1.name=a\\\\nb \n"
        "expect hero2.name=\nexpect ChooseHero2.caption=Выберите героя\\s\n"
        "expect Memo2.text=Обучение. Обучение поможет вам \\nразобраться \\nв игре Торвель. Для "
        "простоты изучения всё \\nобучение разделено на шаги. Желаю удачи!\n");
    // The two expectations for hero1.name write the final blank as an escape and as a plain blank,
    // and both must match. Typing with nothing after the blank empties EditName2, so hero2.name is
    // empty too.
    EXPECT_EQ(r.status, 0) << r.err;
    // show escapes the backslash of the name but prints the trailing blank as it is.
    EXPECT_EQ(
        r.out,
        "ChooseHero1.visible=1\nChooseHero1.caption=Выберите героя a\\\\nb \nChooseHero1.index=0\n");
}

// One expectation for each source of keys: the visible list, the seeds, the form, several kinds of
// control, and the game state with a joined table.
TEST(RunnerExpect, ComparesEveryKindOfKey) {
    const Outcome r = play(
        "expect visible=Button1 Button2 Button3 Button4 Button6 Image1 Image2 Image3 Image4 Label1 "
        "Label2 Label3 Label4 MulGame Newgame\n"
        "expect seeds=\nexpect Form1.caption=Quillor-Torvel\nexpect Form1.closed=0\n"
        "expect Form1.visible=1\nexpect Newgame.hint=\nexpect Label5.hint=Поздравляем\n"
        "expect CGauge4.max=100\nexpect ChooseHero1.index=0\nexpect hero1.arts=0,0,0,0,0,0\n"
        "expect shopPlayer=1\n");
    EXPECT_EQ(r.status, 0) << r.err;
    // An expectation that holds prints nothing.
    EXPECT_EQ(r.out, "");
}

TEST(RunnerExpect, AMismatchStopsWithStatusOne) {
    const Outcome r =
        play("click MulGame\nexpect singleGame=1\nexpect hero1.dengi=400\nfrobnicate\n");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "line 3: hero1.dengi: expected 400, got 0\n");

    // The actual value is shown escaped, the expected one as written.
    const Outcome memo = play("expect Memo4.text=x\\sy\n");
    // The expected value is unescaped for the comparison, yet the message repeats it in its
    // escaped spelling, so it can be found in the scenario.
    EXPECT_EQ(memo.status, 1);
    EXPECT_EQ(memo.err,
              "line 1: Memo4.text: expected x\\sy, got Программирование, графика и баланс: команда "
              "Quillor-Torvel\\nПоддержка: друзья, тестеры и первые игроки\\nИдея игры: "
              "Quillor\\nРуководитель проекта: Quillor\n");
}

TEST(RunnerErrors, ABadScenarioStopsWithStatusTwoAndTheReason) {
    struct Case {
        // Where select is tested on ChooseHero1, press Savenames comes first: it runs the handler
        // of a hidden button and so brings the group on screen, and the index is what fails.
        // Without it the answer would be that the group is hidden.
        std::string scenario;
        std::string err;
    } cases[] = {
        {"frobnicate\n", "line 1: unknown command: frobnicate\n"},
        {"Click Newgame\n", "line 1: unknown command: Click\n"},
        {"\n# a comment\n   \nclick\n", "line 4: missing argument: click NAME\n"},
        {"click Newgame Button1\n", "line 1: too many arguments: click NAME\n"},
        {"click  Newgame\n", "line 1: empty word: words are separated by single blanks\n"},
        {"click Newgame \n", "line 1: empty word: words are separated by single blanks\n"},
        {"click Nothing\n", "line 1: unknown control: Nothing\n"},
        {"click Savenames\n", "line 1: Savenames is hidden\n"},
        {"click Label1\n", "line 1: Label1 is not a button or link\n"},
        {"click Form1\n", "line 1: unknown control: Form1\n"},
        {"press Label1\n", "line 1: Label1 has no click handler\n"},
        {"type EditName1 x\n", "line 1: EditName1 is hidden\n"},
        {"type Newgame x\n", "line 1: Newgame is not an edit\n"},
        {"type EditName1\n", "line 1: missing argument: type NAME TEXT\n"},
        {"type\n", "line 1: missing argument: type NAME TEXT\n"},
        {"select ChooseHero1 0\n", "line 1: ChooseHero1 is hidden\n"},
        {"select Newgame 0\n", "line 1: Newgame is not a radio group\n"},
        {"press Savenames\nselect ChooseHero1 10\n",
         "line 2: ChooseHero1 has no item 10 (it has 10)\n"},
        {"press Savenames\nselect ChooseHero1 -1\n", "line 2: bad number: -1 (an item index)\n"},
        {"press Savenames\nselect ChooseHero1\n", "line 2: missing argument: select NAME INDEX\n"},
        {"draws\n", "line 1: missing argument: draws N ...\n"},
        {"draws 1 2147483648\n", "line 1: bad number: 2147483648 (0 <= N < 2^31)\n"},
        {"draws -1\n", "line 1: bad number: -1 (0 <= N < 2^31)\n"},
        {"draws +1\n", "line 1: bad number: +1 (0 <= N < 2^31)\n"},
        {"draws 12x\n", "line 1: bad number: 12x (0 <= N < 2^31)\n"},
        {"draws 99999999999999999999999\n",
         "line 1: bad number: 99999999999999999999999 (0 <= N < 2^31)\n"},
        {"random\n", "line 1: missing argument: random S\n"},
        {"random 4294967296\n", "line 1: bad number: 4294967296 (0 <= S < 2^32)\n"},
        {"clock soon\n", "line 1: bad number: soon (0 <= S < 2^63)\n"},
        {"key Enter\n", "line 1: unknown key name: Enter (only Escape)\n"},
        {"key\n", "line 1: missing argument: key Escape\n"},
        {"close now\n", "line 1: too many arguments: close (no arguments)\n"},
        {"state all\n", "line 1: too many arguments: state (no arguments)\n"},
        {"show\n", "line 1: missing argument: show NAME\n"},
        {"show Nothing\n", "line 1: unknown control: Nothing\n"},
        {"expect\n", "line 1: missing argument: expect KEY=VALUE\n"},
        {"expect ochki1\n", "line 1: missing argument: expect KEY=VALUE\n"},
        {"expect =1\n", "line 1: missing argument: expect KEY=VALUE\n"},
        {"expect nokey=1\n", "line 1: unknown key: nokey\n"},
        {"expect Newgame.text=x\n", "line 1: unknown key: Newgame.text\n"},
        {"expect Nothing.visible=1\n", "line 1: unknown key: Nothing.visible\n"},
        {"expect hero3.name=x\n", "line 1: unknown key: hero3.name\n"},
        {"expect shell=open\n", "line 1: unknown key: shell\n"},
        {"expect ochki1=2\\0\n", "line 1: bad escape in 2\\0 (\\n, \\\\ and \\s are known)\n"},
        {"click Button1\nfrobnicate\n", "line 2: unknown command: frobnicate\n"},
    };
    for (const auto& c : cases) {
        // A new runner for each case, because some of the scenarios change the screen before they
        // fail.
        const Outcome r = play(c.scenario);
        EXPECT_EQ(r.status, 2) << c.scenario;
        EXPECT_EQ(r.err, c.err) << c.scenario;
    }
}

// Echoed bytes that a terminal would hide are shown: NUL, CR, DEL, the byte-order mark.
TEST(RunnerErrors, HiddenBytesOfAnEchoedLineAreShown) {
    const struct {
        // The first scenario is built with its length of 15, since a plain literal would end at
        // the NUL. In the third the literal is split after the byte-order mark, because the c of
        // click is a hexadecimal digit and would be read as part of the escape.
        std::string scenario;
        // The last case is status 1: the hidden byte sits in a readable value that merely doesn't
        // match. In the others it makes a control or command name unknown.
        int status;
        std::string err;
    } cases[] = {
        {std::string("click New\0game\n", 15), 2, "line 1: unknown control: New\\x00game\n"},
        {"click Newgame\rx\n", 2, "line 1: unknown control: Newgame\\x0Dx\n"},
        {"\xEF\xBB\xBF" "click Newgame\n", 2, "line 1: unknown command: \\uFEFFclick\n"},
        {"expect ochki1=2\x7F\n", 1, "line 1: ochki1: expected 2\\x7F, got 20\n"},
    };
    for (const auto& c : cases) {
        const Outcome r = play(c.scenario);
        EXPECT_EQ(r.status, c.status) << c.err;
        EXPECT_EQ(r.err, c.err);
    }
}

// Once the window is closed the queries answer from the state it closed with;
// only the actions, the user's and the program's, are refused.
TEST(RunnerClosedWindow, QueriesAnswerAndActionsAreRefused) {
    const std::string closing = "click MulGame\nclick Button6\nkey Escape\n";
    const Outcome queries = play(closing +
                                 "expect Form1.closed=1\nexpect Form1.visible=0\nexpect singleGame=1\n"
                                 "expect Newgame.visible=1\nshow Form1\nstate\nscreen\nshell\nseeds\n");
    EXPECT_EQ(queries.status, 0) << queries.err;
    const auto out = lines(queries.out);
    // The expectations print nothing, so the first line of output comes from show Form1.
    EXPECT_EQ(out.front(), "Form1.visible=0");
    EXPECT_NE(std::find(out.begin(), out.end(), "singleGame=1"), out.end());
    EXPECT_NE(std::find(out.begin(), out.end(), "seeds="), out.end());
    EXPECT_EQ(queries.err, "");

    for (const char* action : {"click Newgame", "press Newgame", "type EditName1 x",
                               "select ChooseHero1 1", "key Escape", "close"}) {
        const Outcome r = play(closing + "screen\n" + action + "\n");
        EXPECT_EQ(r.status, 2) << action;
        EXPECT_EQ(r.err, "line 5: the window is closed\n") << action;
        EXPECT_EQ(r.out, kMainMenu) << action;
    }
    // Setting up the services is no action on the window.
    EXPECT_EQ(play("close\ndraws 1\nrandom 2\nclock 3\nexpect Form1.closed=1\n").status, 0);
}

namespace {

// A stream buffer that takes or gives its first bytes and then fails.
struct FailingBuffer : std::streambuf {
    // The read area points into text_, the object's own copy, so text_ must not change while the
    // buffer is in use. No write area is set, so the very first byte written goes to overflow().
    explicit FailingBuffer(std::string text = {}) : text_(std::move(text)) {
        setg(text_.data(), text_.data(), text_.data() + text_.size());
    }
    // Returning end-of-file makes the output stream set its bad state; nothing is stored.
    int_type overflow(int_type) override { return traits_type::eof(); }
    // Called once the text is used up. The input stream catches the exception and sets its bad
    // state, which is how a read error differs from an ordinary end of input.
    int_type underflow() override { throw std::runtime_error("read error"); }
    std::string text_;
};

}  // namespace

TEST(RunnerErrors, OutputThatCannotBeWrittenIsABadScenario) {
    script::Runner runner;
    std::istringstream in("click Newgame\nscreen\nscreen\n");
    FailingBuffer full;
    std::ostream out(&full);
    std::ostringstream err;
    EXPECT_EQ(runner.run(in, out, err), 2);
    EXPECT_EQ(err.str(), "line 2: the output could not be written\n");
}

// Both lines of the text are complete and are carried out; the error comes on reading the third.
// It must not pass for the end of the scenario, which would give status 0.
TEST(RunnerErrors, ALineThatCannotBeReadIsReported) {
    script::Runner runner;
    FailingBuffer broken("click Newgame\nexpect singleGame=0\n");
    std::istream in(&broken);
    std::ostringstream out, err;
    EXPECT_EQ(runner.run(in, out, err), 2);
    EXPECT_EQ(err.str(), "line 3: the scenario could not be read\n");
    // The gold choice is on screen, so the click before the failed read did take effect.
    EXPECT_TRUE(runner.session.game.w.gold400.visible());
}

// The output holds the main menu once: the screen before the bad line is kept, and the one after
// it never runs.
TEST(RunnerErrors, WhatRanBeforeTheFailureIsPrinted) {
    const Outcome r = play("screen\nfrobnicate\nscreen\n");
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.out, kMainMenu);
}

// The expected rolls follow the remainder by 101, which gives 0 to 100: 150 leaves 49, 2147483647
// leaves 33, and 202 leaves 0. The largest value that draws accepts is among them.
TEST(RunnerDraws, ADrawWithNothingQueuedIsABadScenario) {
    script::Runner runner;
    // The handler holds a reference to the game inside the runner, so it must not be called after
    // the runner is gone.
    auto& g = runner.session.game;
    // A handler that rolls, as the battle's handlers will.
    runner.session.window.Button6.setOnClick([&g] { g.s.roll = game::rollPercent(g); });

    Outcome r = play(runner,
                     "draws 150 2147483647\nclick Button6\nexpect roll=49\nclick Button6\n"
                     "expect roll=33\nclick Button6\n");
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(
        r.err,
        "line 6: a random number was drawn with nothing queued (queue values with draws or set "
        "a sequence with random)\n");

    // With a sequence set, the queue still comes first.
    r = play(runner,
             "random 5\ndraws 202\nclick Button6\nexpect roll=0\nclick Button6\nclick Button6\n");
    // The same runner works on after the failed run. The queued 202 is used by the first click
    // although a sequence is set, and the other two clicks take their numbers from the sequence.
    EXPECT_EQ(r.status, 0) << r.err;
    // The count runs over both scenarios: two queued draws and the failed one in the first, then
    // three in the second. A draw that fails is counted as well.
    EXPECT_EQ(runner.random.draws(), 6u);
}

// A carriage return before the line end is dropped, but the blank in front of it belongs to the
// typed name and stays. A line of blanks is skipped like an empty one, and a comment needs no
// blank after its sign.
TEST(RunnerLines, CarriageReturnsCommentsAndBlankLines) {
    const Outcome r = play(
        "# two players\r\n\r\nclick Newgame\r\n   \r\nexpect singleGame=0\r\n"
        "click gold500\r\ntype EditName2 Вася \r\nexpect EditName2.text=Вася\\s\r\n"
        "#expect nothing=1\n");
    EXPECT_EQ(r.status, 0) << r.err;
    // A scenario without any line is a success.
    EXPECT_EQ(play("").status, 0);
}

// By the time gold400 is pressed, the gold choice has given way to the names, so the button is
// hidden. Its handler runs again and replaces the 500 of both heroes with 400. Index 9 is the last
// of the ten classes.
TEST(RunnerCommands, UserCommandsAndProgramPresses) {
    script::Runner runner;
    // press runs a hidden control's handler; click would refuse it.
    Outcome r = play(
        runner,
        "click Newgame\nclick gold500\npress gold400\nexpect hero1.dengi=400\nexpect hero2.dengi=400\n"
        "expect EditName1.visible=1\nclick Savenames\nselect ChooseHero1 9\n"
        "expect ChooseHero1.index=9\n");
    EXPECT_EQ(r.status, 0) << r.err;
    // Esc away from the main menu does nothing; the close box closes whatever is shown.
    r = play(runner, "key Escape\nexpect Form1.closed=0\nclose\n");
    EXPECT_EQ(r.status, 0) << r.err;
    // The window stays closed after the run, and the runner still answers for it.
    EXPECT_TRUE(runner.session.window.closed());
}

// The runner types as a user does: a name field takes the first 32 code points,
// counted as characters whatever their length in bytes; the program's own setting
// of a field is not cut.
TEST(RunnerCommands, TypeCutsANameToThirtyTwoCodePoints) {
    // Both strings are 40 characters long, 8 over the limit, with two bytes to a letter and four
    // to an arrow.
    std::string cyrillic, arrows;
    for (int i = 0; i < 40; ++i) cyrillic += "Ж";
    for (int i = 0; i < 40; ++i) arrows += "🏹";
    struct Case {
        std::string typed, kept;
    };
    // The kept length in bytes is 32 times the size of a character: 64 for the letters and 128 for
    // the arrows. In the last case the accent is a code point of its own, so the e with its accent
    // uses two places and 30 of the 31 letters after it fit.
    const Case cases[] = {
        {std::string(40, 'x'), std::string(32, 'x')},
        {std::string(32, 'x'), std::string(32, 'x')},
        {cyrillic, cyrillic.substr(0, 64)},
        {arrows, arrows.substr(0, 128)},
        {"e\u0301" + std::string(31, 'a') + "b", "e\u0301" + std::string(30, 'a')},
    };
    for (const Case& c : cases) {
        script::Runner runner;
        // The name is checked twice, in the field and in the hero after Savenames, so the cut text
        // is also what the game receives.
        const Outcome r = play(runner, "click Newgame\nclick gold400\ntype EditName1 " + c.typed +
                                           "\nexpect EditName1.text=" + c.kept + "\nclick Savenames\n"
                                           "expect hero1.name=" + c.kept + "\n");
        EXPECT_EQ(r.status, 0) << r.err << r.out;
    }
    // A limit of 0 gives an empty result, and a text shorter than the limit is returned whole,
    // here the empty one.
    EXPECT_EQ(ui::firstCodePoints("abc", 0), "");
    EXPECT_EQ(ui::firstCodePoints("", 5), "");
    script::Runner runner;
    runner.session.window.EditName1.setText(std::string(40, 'y'));
    EXPECT_EQ(runner.session.window.EditName1.text(), std::string(40, 'y'));
}
