// What bounds a journal: lines of at most 64 KiB for every reader, a recording
// that a failing write cuts back to its last whole line, and names cut by the
// characters a reader sees, stray bytes included.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "app/journal_file.h"
#include "app/replay.h"
#include "app/saved_games.h"
#include "journal/journal.h"
#include "platform/scripted.h"
#include "platform/storage.h"
#include "script/runner.h"
#include "ui/control.h"
#include "window/main_window.h"

namespace {

// What a test needs from a scenario run: the runner's status and its error text. In these tests 0
// is a clean run and 2 a line that could not be read. What goes to standard output is dropped.
struct Outcome {
    int status;
    std::string err;
};

// Plays the scenario in a Runner of its own, so no game state passes from one call to the next.
Outcome run(const std::string& scenario) {
    script::Runner runner;
    std::istringstream in(scenario);
    std::ostringstream out, err;
    const int status = runner.run(in, out, err);
    return {status, err.str()};
}

TEST(JournalBounds, ReadLineSplitsAtNewlinesAndStopsPastTheLimit) {
    using journal::LineRead;
    // The limit counts a line's bytes without its newline: with max 10, ten x's are a line and
    // eleven are TooLong. The text after an overlong line is not read on as a new line.
    struct Case {
        std::string input;
        std::size_t max;
        std::vector<std::string> lines;  // read in order, then the last result
        LineRead last;
    };
    // 4095 characters fill a piece exactly, so the newline falls into the next one. The case with
    // two pieces and an "x" is 8191 characters long and needs a third piece to finish its line.
    const std::string piece(4095, 'p');  // the reader's piece is 4096 bytes with its terminator
    const std::vector<Case> cases = {
        {"", 10, {}, LineRead::End},
        {"a\n\nb", 10, {"a", "", "b"}, LineRead::End},
        {"abc\r\n", 10, {"abc\r"}, LineRead::End},
        {std::string("n\0ul\n", 5), 10, {std::string("n\0ul", 4)}, LineRead::End},
        {piece + "\n" + piece, 10000, {piece, piece}, LineRead::End},
        {piece + piece + "x\nend\n", 10000, {piece + piece + "x", "end"}, LineRead::End},
        {std::string(10, 'x') + "\n", 10, {std::string(10, 'x')}, LineRead::End},
        {std::string(11, 'x') + "\nnext\n", 10, {}, LineRead::TooLong},
        {"ok\n" + std::string(9000, 'x'), 8192, {"ok"}, LineRead::TooLong},
    };
    for (const Case& c : cases) {
        std::istringstream in(c.input);
        std::string line;
        std::vector<std::string> got;
        // Declared outside the loop because the result that ends it, End or TooLong, is checked
        // too. A last line without a newline still counts as a Line, and End comes on the
        // following call.
        LineRead r;
        while ((r = journal::readLine(in, line, c.max)) == LineRead::Line) got.push_back(line);
        EXPECT_EQ(got, c.lines) << c.input.substr(0, 40);
        EXPECT_EQ(r, c.last) << c.input.substr(0, 40);
    }
}

TEST(JournalBounds, ALineOver64KiBIsRefusedWithItsNumberBeforeTheNextIsRead) {
    // 15 bytes of command and 102400 of text, well over the 65536 allowed.
    const std::string longType = "type EditName1 " + std::string(100 * 1024, 'x');
    // The third line is an unknown command. Had reading gone on past the long line, its complaint
    // would be in the error text as well.
    const Outcome r = run("click Newgame\n" + longType + "\nfrobnicate\n");
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err, "line 2: a line longer than 65536 bytes\n");

    std::istringstream in("# header\nclick Newgame\n" + longType + "\n");
    try {
        (void)app::readJournal(in);
        ADD_FAILURE() << "a 100 KiB line was read";
    } catch (const app::ReplayError& e) {
        EXPECT_EQ(e.status, 2);
        EXPECT_EQ(e.reason, "line 3: a line longer than 65536 bytes");
    }
    // The longest line the network carries is still a line of the journal.
    const std::string longest = "# " + std::string(journal::kMaxLineBytes - 2, 'c');
    // The two bytes of "# " bring the line to exactly kMaxLineBytes. Status 0 with a met
    // expectation shows that the lines after it were read and played.
    EXPECT_EQ(run(longest + "\nclick Newgame\nexpect Newgame.visible=0\n").status, 0);
}

// A writer that takes only part of what it is given once the file holds limit bytes.
struct Disk {
    std::size_t limit;
    // Counts the bytes really written over all calls, so the limit holds for the whole file and
    // not for one write.
    std::size_t written = 0;
    long operator()(int fd, const char* data, std::size_t size) {
        if (written >= limit) {
            // errno has to be set as a real write would set it: the test expects the WriteError to
            // carry the text of ENOSPC.
            errno = ENOSPC;
            return -1;
        }
        // Near the limit only part of the data is taken. With limit 5 and a 14-byte line, 5 bytes
        // reach the file, the count becomes 5 and the next call fails.
        const std::size_t n = std::min(size, limit - written);
        const long done = ::write(fd, data, n);
        if (done > 0) written += static_cast<std::size_t>(done);
        return done;
    }
};

TEST(JournalBounds, ARecordingCutMidLineEndsAtItsLastWholeLineAndStillReplays) {
    // The process id in the name keeps test runs at the same time out of each other's folder.
    const auto folder = std::filesystem::temp_directory_path() / ("torvel-cut-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const std::string file = (folder / "game.journal").string();
    // The first two lines take 14 bytes each and the third 22. Limits 0 and 5 therefore leave no
    // whole line, while 40 and 41 fall inside the third line and leave the first 28 bytes. All of
    // them lie below the 80 bytes of the five lines, so each round must fail.
    for (const std::size_t limit : {std::size_t{0}, std::size_t{5}, std::size_t{40}, std::size_t{41}}) {
        auto journalFile = std::make_unique<app::JournalFile>();
        Disk disk{limit};
        // std::ref lets the file write through this very Disk, so its count stays in one place.
        // The Disk must outlive the file's use of it, which the reset below ensures. An empty
        // result means that the file was opened.
        ASSERT_FALSE(journalFile->create(file, std::ref(disk)));
        std::ostream out(journalFile.get());
        journal::Writer writer(out);
        std::vector<std::string> stops;
        const std::vector<journal::Entry> entries = {
            journal::Entry::of(ui::Action::click("Newgame")), journal::Entry::of(ui::Action::click("gold400")),
            journal::Entry::of(ui::Action::type("EditName1", "Аня")), journal::Entry::of(ui::Action::click("Savenames")),
            journal::Entry::of(ui::Action::click("Button6"))};
        std::string whole;
        bool failed = false;
        for (const auto& e : entries) {
            try {
                writer.write(e);
                // Added only after write has returned, so whole holds just the lines that were
                // accepted in full. The line that fails throws before reaching this.
                whole += journal::formatLine(e);
            } catch (const journal::WriteError& error) {
                stops.push_back(error.what());
                failed = true;
                break;
            }
        }
        ASSERT_TRUE(failed) << limit;
        EXPECT_EQ(stops, std::vector<std::string>{std::strerror(ENOSPC)});
        // The file object goes before its contents are read back, so the check sees what stays on
        // disk once the recording is over.
        journalFile.reset();
        std::ifstream in(file, std::ios::binary);
        const std::string kept((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_EQ(kept, whole) << limit;
        std::istringstream replayed(kept);
        EXPECT_NO_THROW((void)app::readJournal(replayed)) << limit;
        // back() must not be called on an empty string, and limits 0 and 5 leave one.
        if (!whole.empty()) {
            EXPECT_EQ(kept.back(), '\n');
        }
    }
    std::filesystem::remove_all(folder);
}

TEST(JournalBounds, SpecialFilesAreNamedAndPlainOnesPass) {
    const auto folder = std::filesystem::temp_directory_path() / ("torvel-kind-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const std::string pipe = (folder / "pipe").string();
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    const std::string plain = (folder / "plain").string();
    std::ofstream(plain) << "click Newgame\n";
    EXPECT_EQ(app::notAPlainFile(pipe), "it is a named pipe, not a file");
    EXPECT_EQ(app::notAPlainFile("/dev/zero"), "it is a device, not a file");
    // The third argument lets a device pass, and the second, when false as two lines below, lets a
    // folder pass. With the defaults both are named as unfit.
    EXPECT_EQ(app::notAPlainFile("/dev/full", false, true), std::nullopt);  // a recording's sink
    EXPECT_EQ(app::notAPlainFile(folder.string()), "it is a folder");
    EXPECT_EQ(app::notAPlainFile(folder.string(), false), std::nullopt);
    EXPECT_EQ(app::notAPlainFile(plain), std::nullopt);
    // A path where nothing exists is no special file either, so it gives no complaint.
    EXPECT_EQ(app::notAPlainFile((folder / "none").string()), std::nullopt);
    // Opening for a recording never waits on a pipe either.
    app::JournalFile f;
    // Opening a pipe for writing normally blocks until someone reads it, and nobody reads this
    // one. A create that waited would hang the test here instead of returning its reason.
    EXPECT_TRUE(f.create(pipe).has_value());
    std::filesystem::remove_all(folder);
}

TEST(JournalBounds, ASavedGameBeingWrittenIsNeitherTakenAgainNorRemovedNorPruned) {
    const auto folder = std::filesystem::temp_directory_path() / ("torvel-held-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    platform::XdgStorage storage(folder);
    const std::string name = "games/20261225T101500Z-held.journal";
    const std::string file = storage.pathFor(platform::Place::State, name)->string();
    {
        app::JournalFile saved;
        std::ostream out(&saved);
        out << "language ru\n" << std::flush;  // before the file: kept for it
        EXPECT_FALSE(std::filesystem::exists(file));
        ASSERT_EQ(saved.createNew(file), std::nullopt);
        out << "click Newgame\n" << std::flush;
        EXPECT_TRUE(storage.inUse(platform::Place::State, name));
        app::JournalFile other;
        EXPECT_EQ(other.createNew(file), std::string(std::strerror(EEXIST)));
        EXPECT_EQ(other.continueAt(file, 0), std::string(app::kInUse));
        EXPECT_TRUE(storage.remove(platform::Place::State, name).has_value());
        // A hundred newer games: the one under way is still not pruned.
        for (int i = 0; i < 100; ++i)
            storage.write(platform::Place::State, "games/20261226T0000" + std::to_string(10 + i % 50) + "Z-n" +
                                                      std::to_string(i) + ".journal", "x\n");
        app::pruneSavedGames(storage);
        EXPECT_TRUE(std::filesystem::exists(file));  // the oldest, but under way: a newer one went
        EXPECT_EQ(app::savedGames(storage).size(), 100u);
    }
    // Let go: written whole, and now an old game like any other.
    std::ifstream in(file, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "language ru\nclick Newgame\n");
    EXPECT_FALSE(storage.inUse(platform::Place::State, name));
    storage.write(platform::Place::State, "games/20261227T000000Z-last.journal", "x\n");
    app::pruneSavedGames(storage);
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_EQ(app::savedGames(storage).size(), 100u);
    // Resumed: written on after the lines it keeps, what followed them gone.
    const std::string resumed = storage.pathFor(platform::Place::State, app::savedGames(storage).front())->string();
    std::ofstream(resumed, std::ios::binary) << "a\nb\nhalf";
    {
        app::JournalFile again;
        ASSERT_EQ(again.continueAt(resumed, 2), std::nullopt);
        std::ostream out(&again);
        out << "z\n" << std::flush;
    }
    std::ifstream back(resumed, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(back), {}), "a\nz\n");
    std::filesystem::remove_all(folder);
}

TEST(NameCut, EveryByteThatStartsNoCharacterCountsAsOne) {
    const std::string stray(20000, '\x80');
    struct Case {
        std::string typed, kept;
    };
    // Each kept text is 32 characters by this count. "Аня" is three, so 29 stray bytes follow; the
    // emoji is one, so 16 + 1 + 15 are kept in 35 bytes. The broken sequences count byte by byte:
    // 20 leads, 2 continuations and 10 letters make 32.
    const std::vector<Case> cases = {
        {stray, std::string(32, '\x80')},
        {"Аня" + stray, "Аня" + std::string(29, '\x80')},
        {std::string(40, '\xC3'), std::string(32, '\xC3')},       // leads without their continuation
        {std::string(20, '\xE0') + "\x80\x80" + std::string(20, 'a'),  // an overlong form: three bytes, three characters
         std::string(20, '\xE0') + "\x80\x80" + std::string(10, 'a')},
        {std::string(16, '\xED') + "\xA0\x80" + std::string(20, 'b'),  // a surrogate
         std::string(16, '\xED') + "\xA0\x80" + std::string(14, 'b')},
        {"\xF4\x90\x80\x80" + std::string(40, 'c'), "\xF4\x90\x80\x80" + std::string(28, 'c')},
        {std::string(16, 'a') + "\xF0\x9F\x98\x80" + std::string(40, 'd'),  // a valid 4-byte character is one
         std::string(16, 'a') + "\xF0\x9F\x98\x80" + std::string(15, 'd')},
    };
    for (const Case& c : cases) {
        // The cut is checked twice: in the function itself, and below in the name box, which is
        // reached through Newgame and gold400 as a user would reach it.
        EXPECT_EQ(ui::firstCodePoints(c.typed, window::kNameLength), c.kept);
        script::Runner runner;
        runner.session.window.Newgame.click();
        runner.session.window.gold400.click();
        runner.session.window.EditName1.type(c.typed);
        EXPECT_EQ(runner.session.window.EditName1.text(), c.kept);
    }
    // The result is the length of the whole valid character at the start, and 0 when there is
    // none: an overlong form, a sequence cut short or an empty text.
    EXPECT_EQ(ui::utf8SequenceLength("\xD0\xB0"), 2u);
    EXPECT_EQ(ui::utf8SequenceLength("\xC0\x80"), 0u);
    EXPECT_EQ(ui::utf8SequenceLength("\xE2\x82"), 0u);
    EXPECT_EQ(ui::utf8SequenceLength(""), 0u);
}

}  // namespace

namespace {

TEST(JournalStreaming, AJournalReadAsItIsPlayedChecksAsTheWholeOneDoes) {
    // The language is the one the check reports for the journal: Russian unless a language line
    // says otherwise, as the expected values show. hasAction is true once a user's action was met,
    // even if a later line fails.
    struct Case {
        std::string text;
        bool hasAction;
        std::optional<std::string> error;  // "STATUS line N: reason"
        text::Language language;
    };
    const std::vector<Case> cases = {
        {"# header\nclick Newgame\nclick gold400\nexpect gold400.visible=0\n", true, std::nullopt,
         text::Language::Russian},
        {"language en\nclick Newgame\n", true, std::nullopt, text::Language::English},
        {"# only a comment\n", false, std::nullopt, text::Language::Russian},
        {"click Newgame\nexpect singleGame=7\nclick gold400\n", true, "1 line 2: singleGame: expected 7, got 0",
         text::Language::Russian},
        {"click Newgame\nfrobnicate\n", true, "2 line 2: unknown command: frobnicate", text::Language::Russian},
    };
    for (const Case& c : cases) {
        std::istringstream in(c.text);
        // Given a stream, the check reads while it plays. In the last case the click is played
        // before the bad line is met, so hasAction is true beside an error of status 2.
        const app::JournalCheck check = app::checkJournal(in);
        EXPECT_EQ(check.hasAction, c.hasAction) << c.text;
        EXPECT_EQ(check.language, c.language) << c.text;
        ASSERT_EQ(check.error.has_value(), c.error.has_value()) << c.text;
        if (c.error) {
            EXPECT_EQ(std::to_string(check.error->status) + " " + check.error->reason, *c.error);
        }
        // The whole journal, read first, says the same.
        std::istringstream whole(c.text);
        std::optional<app::ReplayError> atOnce;
        try {
            // A line that cannot be parsed makes readJournal throw before anything is played,
            // while a failure in play is returned by checkJournal. Both end up in atOnce, to be
            // compared with the streamed result.
            atOnce = app::checkJournal(app::readJournal(whole));
        } catch (const app::ReplayError& e) {
            atOnce = e;
        }
        ASSERT_EQ(atOnce.has_value(), check.error.has_value()) << c.text;
        if (atOnce) {
            EXPECT_EQ(atOnce->reason, check.error->reason);
        }
    }
    // Stepped through, a read-as-it-goes replay stands where the whole one stands.
    const std::string game = "click Newgame\nclick gold400\ntype EditName1 Аня\nclick Savenames\n";
    // Two streams over one text, as each replay uses up its own. The streamed one goes on reading
    // from a at every step, so a has to live as long as it does.
    std::istringstream a(game), b(game);
    app::Replay streamed(a);
    app::Replay whole(app::readJournal(b));
    // The whole replay sets the pace, four actions here. The streamed one must then report its end
    // as well and refuse a further step.
    while (!whole.done()) {
        EXPECT_TRUE(whole.step());
        EXPECT_TRUE(streamed.step());
        EXPECT_EQ(streamed.session.window.EditName1.text(), whole.session.window.EditName1.text());
        EXPECT_EQ(streamed.session.game.s.hero1.name, whole.session.game.s.hero1.name);
    }
    EXPECT_TRUE(streamed.done());
    EXPECT_FALSE(streamed.step());
}

}  // namespace
