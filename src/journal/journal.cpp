// Parsing and formatting the lines of a journal.
#include "journal/journal.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <istream>
#include <ostream>

namespace journal {

namespace {

// How the words after a command are read.
enum class Shape {
    None,     // no arguments
    Name,     // one word
    Numbers,  // one or more numbers (draws)
    Number,   // one number
    NameAndNumber,
    NameAndOptionalNumber,  // computer: a word, then a number or nothing (0)
    NameAndRest,  // type: a word, then the rest of the line
    KeyValue,     // expect: KEY=rest of the line
};

using Kind = ui::Action::Kind;

// One row of the journal's grammar. parseLine finds a row by its word and formatLine by the
// entry's command and kind, so both directions share one spelling and one argument shape.
struct Syntax {
    Command command;
    Kind kind;  // Action: the kind of action the word writes
    std::string_view word;
    Shape shape;
    std::string_view usage;   // the arguments, as a message shows them
    // Stays 0 in the rows whose shape reads no number, where parseNumber is not called.
    std::uint64_t max = 0;    // for numbers
    std::string_view range;   // for numbers
};

constexpr std::array<Syntax, 18> kSyntax{{
    {Command::Draws, Kind::Click, "draws", Shape::Numbers, "N ...", 0x7FFFFFFF, "0 <= N < 2^31"},
    {Command::Random, Kind::Click, "random", Shape::Number, "S", 0xFFFFFFFF, "0 <= S < 2^32"},
    {Command::Clock, Kind::Click, "clock", Shape::Number, "S", 0x7FFFFFFFFFFFFFFF, "0 <= S < 2^63"},
    {Command::Language, Kind::Click, "language", Shape::Name, "L", 0, ""},
    {Command::Computer, Kind::Click, "computer", Shape::NameAndOptionalNumber, "LEVEL [VERSION]", 99999, "0 < VERSION < 100000"},
    {Command::AgreedDraw, Kind::Click, "agreed-draw", Shape::None, "(no arguments)", 0, ""},
    {Command::Action, Kind::Click, "click", Shape::Name, "NAME", 0, ""},
    {Command::Action, Kind::Press, "press", Shape::Name, "NAME", 0, ""},
    {Command::Action, Kind::Type, "type", Shape::NameAndRest, "NAME TEXT", 0, ""},
    {Command::Action, Kind::Select, "select", Shape::NameAndNumber, "NAME INDEX", 0x7FFFFFFF, "an item index"},
    {Command::Action, Kind::Key, "key", Shape::Name, "Escape", 0, ""},
    {Command::Action, Kind::Close, "close", Shape::None, "(no arguments)", 0, ""},
    {Command::Show, Kind::Click, "show", Shape::Name, "NAME", 0, ""},
    {Command::State, Kind::Click, "state", Shape::None, "(no arguments)", 0, ""},
    {Command::Screen, Kind::Click, "screen", Shape::None, "(no arguments)", 0, ""},
    {Command::Shell, Kind::Click, "shell", Shape::None, "(no arguments)", 0, ""},
    {Command::Seeds, Kind::Click, "seeds", Shape::None, "(no arguments)", 0, ""},
    {Command::Expect, Kind::Click, "expect", Shape::KeyValue, "KEY=VALUE", 0, ""},
}};

// The row that writes the entry: its command's, or for an action its kind's
// (Esc is the key row's too).
const Syntax& syntaxOf(const Entry& e) {
    // Escape has no row of its own, so it is looked up as Key; without this, the search would miss
    // and end at the fallback row.
    const Kind kind = e.action.kind == Kind::Escape ? Kind::Key : e.action.kind;
    for (const Syntax& s : kSyntax)
        if (s.command == e.command && (e.command != Command::Action || s.kind == kind)) return s;
    // Reached when no row matches; it gives the reference something valid to bind to, in this case
    // the expect row.
    return kSyntax.back();
}

// The action a parsed row holds: its words as the action's.
ui::Action actionOf(Kind kind, std::string name, std::string typed, std::int64_t number) {
    switch (kind) {
        case Kind::Press: return ui::Action::press(std::move(name));
        case Kind::Type: return ui::Action::type(std::move(name), std::move(typed));
        // The narrowing to int loses nothing for a parsed line: the select row's max is
        // 0x7FFFFFFF, and parseNumber has already refused anything larger.
        case Kind::Select: return ui::Action::select(std::move(name), static_cast<int>(number));
        case Kind::Key:
        case Kind::Escape: return ui::Action::key(std::move(name));
        case Kind::Close: return ui::Action::close();
        case Kind::Click: break;
    }
    return ui::Action::click(std::move(name));
}

bool isBlank(std::string_view line) {
    return line.find_first_not_of(" \t") == std::string_view::npos;
}

// Joins up to three pieces; longer messages nest a second call as the third piece. The inner
// string lives until the full expression ends, so the view of it is still valid while it is
// copied.
std::string text(std::string_view a, std::string_view b = {}, std::string_view c = {}) {
    std::string t(a);
    t += b;
    t += c;
    return t;
}

// The words after the command, separated by single blanks; two blanks in a row
// would make an empty word, which is never a valid argument.
std::vector<std::string_view> splitWords(std::string_view rest) {
    // The words are views into the caller's line, so they must be copied before that line changes
    // or goes away.
    std::vector<std::string_view> words;
    std::size_t start = 0;
    while (true) {
        const std::size_t blank = rest.find(' ', start);
        // For the last word blank is npos, and substr cuts the oversized count at the end of the
        // text. "a  b" gives "a", "" and "b", and the empty one is refused below.
        words.push_back(rest.substr(start, blank - start));
        if (blank == std::string_view::npos) break;
        start = blank + 1;
    }
    for (const auto& w : words)
        if (w.empty()) throw SyntaxError{"empty word: words are separated by single blanks"};
    return words;
}

// A decimal number of digits only, at most max.
std::uint64_t parseNumber(std::string_view word, const Syntax& s) {
    std::uint64_t value = 0;
    const char* end = word.data() + word.size();
    // Checked apart from the conversion so that a sign or a letter is refused whatever from_chars
    // makes of it. Leading zeros pass: "007" is 7.
    const bool digitsOnly = !word.empty() && std::all_of(word.begin(), word.end(), [](char ch) {
        return ch >= '0' && ch <= '9';
    });
    const auto [ptr, ec] = std::from_chars(word.data(), end, value);
    // Two limits apply: from_chars reports a value beyond 64 bits, and the row's max narrows the
    // rest. For draws, 2147483647 is accepted and 2147483648 is refused.
    if (!digitsOnly || ec != std::errc() || ptr != end || value > s.max)
        throw SyntaxError{text("bad number: ", word, text(" (", s.range, ")"))};
    return value;
}

void needWords(const Syntax& s, std::size_t have, std::size_t want) {
    if (have < want) throw SyntaxError{text("missing argument: ", s.word, text(" ", s.usage))};
    if (have > want) throw SyntaxError{text("too many arguments: ", s.word, text(" ", s.usage))};
}

void parseArguments(const Syntax& s, bool hasRest, std::string_view rest, Entry& e) {
    switch (s.shape) {
        case Shape::KeyValue: {
            const std::size_t eq = rest.find('=');
            if (!hasRest || eq == std::string_view::npos || eq == 0)
                throw SyntaxError{text("missing argument: ", s.word, text(" ", s.usage))};
            e.name = rest.substr(0, eq);
            e.written = rest.substr(eq + 1);
            const auto value = unescapeValue(e.written);
            if (!value)
                throw SyntaxError{text("bad escape in ", e.written,
                                       " (\\n, \\\\ and \\s are known)")};
            e.text = *value;
            return;
        }
        case Shape::NameAndRest: {
            const std::size_t gap = rest.find(' ');
            if (!hasRest || rest.empty() || gap == std::string_view::npos)
                throw SyntaxError{text("missing argument: ", s.word, text(" ", s.usage))};
            e.name = rest.substr(0, gap);
            e.text = rest.substr(gap + 1);
            return;
        }
        default: break;
    }
    const auto words = hasRest ? splitWords(rest) : std::vector<std::string_view>{};
    switch (s.shape) {
        case Shape::None: needWords(s, words.size(), 0); break;
        case Shape::Name:
            needWords(s, words.size(), 1);
            e.name = words[0];
            break;
        case Shape::Number:
            needWords(s, words.size(), 1);
            e.number = static_cast<std::int64_t>(parseNumber(words[0], s));
            break;
        case Shape::NameAndNumber:
            needWords(s, words.size(), 2);
            e.name = words[0];
            e.number = static_cast<std::int64_t>(parseNumber(words[1], s));
            break;
        case Shape::NameAndOptionalNumber:
            if (words.size() != 2) needWords(s, words.size(), 1);
            e.name = words[0];
            if (words.size() == 2) {
                e.number = static_cast<std::int64_t>(parseNumber(words[1], s));
                if (e.number == 0) throw SyntaxError{text("bad number: 0 (", s.range, ")")};
            }
            break;
        case Shape::Numbers:
            if (words.empty()) throw SyntaxError{text("missing argument: ", s.word, text(" ", s.usage))};
            for (const auto w : words) e.draws.push_back(static_cast<std::int32_t>(parseNumber(w, s)));
            break;
        default: break;
    }
}

// Shared by both directions: parseLine drops one trailing carriage return, so formatLine must
// refuse a text ending in one, or it would read back shorter.
bool endsInReturn(std::string_view t) { return !t.empty() && t.back() == '\r'; }

}  // namespace

bool isAction(Command command) { return command == Command::Action; }

Entry Entry::of(ui::Action action) { return {.command = Command::Action, .action = std::move(action)}; }
Entry Entry::clock(std::int64_t seconds) { return {.command = Command::Clock, .number = seconds}; }
Entry Entry::drawn(std::vector<std::int32_t> values) {
    return {.command = Command::Draws, .draws = std::move(values)};
}
Entry Entry::expect(std::string key, std::string value) {
    // Must come before the return, which moves value away.
    std::string written = escapeValue(value);
    return {.command = Command::Expect, .name = std::move(key), .text = std::move(value), .written = std::move(written)};
}

// Doubling the backslash keeps the result reversible: a newline becomes \n, while a backslash
// followed by the letter n becomes \\n. Carriage returns and blanks pass unchanged.
std::string escapeValue(std::string_view raw) {
    std::string t;
    t.reserve(raw.size());
    for (char ch : raw) {
        if (ch == '\n')
            t += "\\n";
        else if (ch == '\\')
            t += "\\\\";
        else
            t += ch;
    }
    return t;
}

std::optional<std::string> unescapeValue(std::string_view written) {
    std::string raw;
    raw.reserve(written.size());
    for (std::size_t i = 0; i < written.size(); ++i) {
        if (written[i] != '\\') {
            raw += written[i];
            continue;
        }
        // Steps onto the character after the backslash. If the text ends there, the escape is
        // unfinished and the whole value is refused.
        if (++i == written.size()) return std::nullopt;
        switch (written[i]) {
            case 'n': raw += '\n'; break;
            case '\\': raw += '\\'; break;
            case 's': raw += ' '; break;
            default: return std::nullopt;
        }
    }
    return raw;
}

// The text must not be empty, as its first byte is read unconditionally.
std::size_t characterLength(std::string_view text) {
    const auto lead = static_cast<unsigned char>(text[0]);
    std::size_t length = 0;
    // The lead byte alone gives the length. 0x80 to 0xBF are continuation bytes, 0xC0 and 0xC1
    // could begin only overlong forms, and 0xF5 upward would lie beyond Unicode's last code point;
    // all of these leave length at 0.
    if (lead < 0x80) length = 1;
    else if (lead >= 0xC2 && lead < 0xE0) length = 2;
    else if (lead >= 0xE0 && lead < 0xF0) length = 3;
    else if (lead >= 0xF0 && lead < 0xF5) length = 4;
    if (length == 0 || length > text.size()) return 0;
    // Each following byte must have the form 10xxxxxx. A lead byte 0xD0 followed by 'A' (0x41)
    // gives 0, because 0x41 & 0xC0 is 0x40.
    for (std::size_t i = 1; i < length; ++i)
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) return 0;
    return length;
}

std::string visibleText(std::string_view text) {
    static constexpr std::string_view kBom = "\xEF\xBB\xBF";
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string shown;
    shown.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const auto byte = static_cast<unsigned char>(text[i]);
        const std::size_t length = characterLength(text.substr(i));
        // Tested before the general case because the mark is itself a well-formed three-byte
        // character and would otherwise be copied unseen. Its length is 3, so the common step at
        // the end of the loop passes it.
        if (text.substr(i, kBom.size()) == kBom) {
            shown += "\\uFEFF";
        } else if (length == 0 || byte < 0x20 || byte == 0x7F) {
            // Two hex digits, high half first: byte 0x1B becomes \x1B. Just this one byte is
            // consumed, so a character directly after a broken sequence is still recognised.
            shown += "\\x";
            shown += kHex[byte >> 4];
            shown += kHex[byte & 0xF];
            i += 1;
            continue;
        } else {
            shown += text.substr(i, length);
        }
        i += length;
    }
    return shown;
}

std::optional<Entry> parseLine(std::string_view line) {
    // Done first, so that a line holding nothing but a carriage return counts as blank.
    if (endsInReturn(line)) line.remove_suffix(1);
    // The blank test comes first because front() needs a non-empty line. '#' begins a comment only
    // in the first column.
    if (isBlank(line) || line.front() == '#') return std::nullopt;
    const std::size_t blank = line.find(' ');
    const std::string_view word = line.substr(0, blank);
    const bool hasRest = blank != std::string_view::npos;
    const std::string_view rest = hasRest ? line.substr(blank + 1) : std::string_view();
    for (const Syntax& s : kSyntax) {
        // The word must match exactly, case included. A line starting with a blank has an empty
        // word, matches no row and ends as an unknown command.
        if (s.word != word) continue;
        Entry e;
        e.command = s.command;
        parseArguments(s, hasRest, rest, e);
        // For an action, name, text and number were only carriers: they move into the ui::Action,
        // and the returned entry has its own fields at their defaults.
        if (s.command == Command::Action)
            return Entry::of(actionOf(s.kind, std::move(e.name), std::move(e.text), e.number));
        return e;
    }
    throw SyntaxError{text("unknown command: ", word)};
}

std::string formatLine(const Entry& e) {
    const Syntax& s = syntaxOf(e);
    const bool act = e.command == Command::Action;
    // An action's words are its own: the control (a key: its name), the text, the item.
    const std::string_view name = !act                            ? std::string_view(e.name)
                                  : e.action.kind == Kind::Key    ? std::string_view(e.action.text)
                                  : e.action.kind == Kind::Escape ? std::string_view("Escape")
                                                                  : std::string_view(e.action.control);
    const std::string& rest = act ? e.action.text : e.text;
    const std::int64_t number = act ? e.action.index : e.number;
    std::string line(s.word);
    auto word = [&line](std::string_view w) {
        if (w.empty() || w.find_first_of(" \n\r") != std::string_view::npos)
            throw Unwritable(text("not a word of the journal: ", w));
        line += ' ';
        line += w;
    };
    switch (s.shape) {
        case Shape::None: break;
        case Shape::Name: word(name); break;
        case Shape::Number: word(std::to_string(number)); break;
        case Shape::NameAndNumber:
            word(name);
            word(std::to_string(number));
            break;
        case Shape::NameAndOptionalNumber:
            word(name);
            if (number != 0) word(std::to_string(number));
            break;
        case Shape::Numbers:
            if (e.draws.empty()) throw Unwritable("draws without a value");
            for (const auto v : e.draws) word(std::to_string(v));
            break;
        case Shape::NameAndRest:
            word(name);
            if (rest.find('\n') != std::string::npos || endsInReturn(rest))
                throw Unwritable(text("a line break in the text of ", name));
            line += ' ';
            line += rest;
            break;
        case Shape::KeyValue: {
            const std::string value = escapeValue(e.text);
            if (endsInReturn(value)) throw Unwritable(text("a line break at the end of ", e.name));
            word(e.name);
            line += '=';
            line += value;
            break;
        }
    }
    line += '\n';
    return line;
}

LineRead readLine(std::istream& in, std::string& line, std::size_t max) {
    line.clear();
    // The stream's own getline into a piece at a time: it keeps the stream's
    // state (a buffer that throws sets badbit) and never takes more than a piece
    // beyond the limit.
    char piece[4096];
    bool started = false;
    while (true) {
        in.getline(piece, sizeof piece);
        // gcount includes the newline although it is not stored. "ab" with a newline counts 3 and
        // stores 2; "ab" at the end of the stream counts 2 and stores 2.
        const auto got = static_cast<std::size_t>(in.gcount());
        if (in.bad()) return LineRead::Failed;
        if (!in.fail()) {
            // The newline was taken (not stored), or the stream ended after the line's last byte.
            const std::size_t stored = in.eof() ? got : got - 1;
            line.append(piece, stored);
            return line.size() > max ? LineRead::TooLong : LineRead::Line;
        }
        if (in.eof()) {
            // Nothing more: the end, or the end of a line that filled whole pieces.
            line.append(piece, got);
            // An empty line still has its newline and is returned above, so finding nothing at all
            // here means the end of the stream.
            if (!started && line.empty()) return LineRead::End;
            // Removes just failbit. eofbit stays, so the next call's getline takes nothing and
            // reports End.
            in.clear(in.rdstate() & ~std::ios::failbit);
            return line.size() > max ? LineRead::TooLong : LineRead::Line;
        }
        // The piece filled up before the newline.
        line.append(piece, got);
        started = true;
        // A full piece sets failbit, and getline would take nothing more until it is cleared.
        in.clear(in.rdstate() & ~std::ios::failbit);
        // Checked after each piece, so line can exceed max by at most 4095 bytes. The rest of the
        // long line stays in the stream, and a further call would begin in the middle of it.
        if (line.size() > max) return LineRead::TooLong;
    }
}

std::string tooLongLine(std::size_t max) {
    return "a line longer than " + std::to_string(max) + " bytes";
}

std::optional<Entry> Reader::next() {
    std::string raw;
    while (true) {
        switch (readLine(in_, raw)) {
            case LineRead::End: return std::nullopt;
            // Counted before throwing, so that line() names the line that failed.
            case LineRead::Failed: ++line_; throw SyntaxError{"the journal could not be read"};
            case LineRead::TooLong: ++line_; throw SyntaxError{tooLongLine()};
            case LineRead::Line: break;
        }
        // Counted before parsing because parseLine may throw. Blank lines and comments are counted
        // too, then the loop goes on to the next line.
        ++line_;
        if (auto e = parseLine(raw)) return e;
    }
}

// The line is formatted completely before put runs, so an Unwritable entry leaves the stream
// untouched.
void Writer::write(const Entry& entry) { put(formatLine(entry)); }

void Writer::comment(std::string_view note) {
    std::string line = "# ";
    // Line breaks become blanks, since whatever followed one would stand without the '#' and be
    // parsed as a command.
    for (char ch : note) line += ch == '\n' || ch == '\r' ? ' ' : ch;
    line += '\n';
    put(line);
}

void Writer::put(const std::string& line) {
    // Cleared so that an error left by some earlier call is not reported as the reason for this
    // one.
    errno = 0;
    out_.write(line.data(), static_cast<std::streamsize>(line.size()));
    // Without the flush, a failure could stay hidden in the buffer and surface at a later line.
    out_.flush();
    if (!out_) {
        // Saved at once, before building the message can change it. A stream may fail without
        // setting it, hence the general wording for 0.
        const int error = errno;
        throw WriteError(error != 0 ? std::strerror(error) : "the stream refused the line");
    }
}

}  // namespace journal
