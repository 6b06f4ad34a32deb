// The journal: the language of user actions, draws, clock readings and queries
// that the scenario runner plays, the recorder writes and the replay shows. One
// command a line; a line is parsed and formatted on its own, so the same code
// serves a file, a pipe or a network stream.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "ui/action.h"

namespace journal {

enum class Command {
    Draws,     // draws N ...
    Random,    // random S
    Clock,     // clock S
    Language,  // language L
    Computer,  // computer LEVEL [VERSION]
    AgreedDraw,  // agreed-draw: the battle under way ends as a draw both sides accepted
    Action,    // a user's action: click NAME, press NAME, type NAME TEXT, select NAME INDEX, key Escape, close
    Show,      // show NAME
    State,     // state
    Screen,    // screen
    Shell,     // shell
    Seeds,     // seeds
    Expect,    // expect KEY=VALUE
};

// Whether the command is a user's action (or a program's press), which needs an open window.
bool isAction(Command command);

// One parsed line. A user's action is the window's own ui::Action; the journal
// adds only its own lines around it.
struct Entry {
    Command command = Command::Action;
    ui::Action action{};                // Action: what the user did (a key other than Esc keeps its name)
    std::string name{};                 // show: the control; language; computer: the level; expect: the key
    std::string text{};                 // expect: the value, unescaped
    std::string written{};              // expect: the value as written
    std::vector<std::int32_t> draws{};  // draws
    std::int64_t number = 0;            // random: seed; clock: seconds; computer: the version (0: none written)

    static Entry of(ui::Action action);
    static Entry clock(std::int64_t seconds);
    static Entry drawn(std::vector<std::int32_t> values);
    static Entry expect(std::string key, std::string value);
};

// A line that is not a command of the journal; the reason, without a line number.
// Held as a string, not as an exception's what(), so an echoed NUL does not cut it short.
struct SyntaxError {
    std::string reason;
};
// An entry that a line cannot hold (a typed text with a line break in it).
struct Unwritable : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A value as the journal writes it: newline as \n, backslash as \\.
std::string escapeValue(std::string_view raw);
// The reverse, as expect reads its value; \s is a blank as well. Empty when the
// text holds an unknown or unfinished escape.
std::optional<std::string> unescapeValue(std::string_view text);
// Bytes that a terminal would hide or act on, written visibly for a message: a
// control byte or a byte that is no part of a UTF-8 character as \xNN, the
// byte-order mark as \uFEFF.
std::string visibleText(std::string_view text);
// The length of the well-formed UTF-8 character at the start of text, 0 if there is none.
std::size_t characterLength(std::string_view text);

// Parses one line (without its newline; a trailing carriage return is dropped).
// Nothing for a blank line or a comment. Throws SyntaxError.
std::optional<Entry> parseLine(std::string_view line);
// The line of an entry, with its newline. Throws Unwritable.
std::string formatLine(const Entry& entry);

// The longest line a journal, a scenario or the network may hold (without its
// newline): nothing the game writes comes near it, and a reader that stops there
// never holds more than this of a file that is no journal (a device, a huge blob).
inline constexpr std::size_t kMaxLineBytes = 64 * 1024;

enum class LineRead { Line, End, TooLong, Failed };
// Reads the next line (without its newline) into line, never more than max bytes
// of it: TooLong as soon as a line passes max, with nothing more read; Failed when
// the stream fails to read (its badbit set).
LineRead readLine(std::istream& in, std::string& line, std::size_t max = kMaxLineBytes);
// The reason a line was refused for its length, without a line number.
std::string tooLongLine(std::size_t max = kMaxLineBytes);

// Reads entries from a byte stream, one line at a time.
class Reader {
public:
    explicit Reader(std::istream& in) : in_(in) {}
    // The next entry; nothing at the end of the stream. Throws SyntaxError for a
    // bad line (line() tells which), a line longer than kMaxLineBytes and for a
    // stream that fails to read.
    std::optional<Entry> next();
    // The number of the line last read, from 1.
    std::size_t line() const { return line_; }

private:
    std::istream& in_;
    std::size_t line_ = 0;
};

// What a writer could not write, with the system's reason.
struct WriteError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Writes entries and comments to a byte stream, each line flushed as it is
// written, so that what is written survives the writer's program.
class Writer {
public:
    explicit Writer(std::ostream& out) : out_(out) {}
    // Throw Unwritable for an entry a line cannot hold (nothing is written), and
    // WriteError when the stream fails.
    void write(const Entry& entry);
    void comment(std::string_view text);

private:
    void put(const std::string& line);
    std::ostream& out_;
};

}  // namespace journal
