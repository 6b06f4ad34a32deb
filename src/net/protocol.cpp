// Reading and writing the lines of a network game: the journal's lines for the
// actions, draws and clock readings, and the connection's own few.
#include "net/protocol.h"

#include <algorithm>
#include <charconv>
#include <random>

#include "journal/journal.h"

namespace net {

namespace {

bool digitsOnly(std::string_view text) {
    return !text.empty() && text.size() <= 19 &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

template <class T>
std::optional<T> number(std::string_view text, T max) {
    if (!digitsOnly(text)) return std::nullopt;
    std::uint64_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || value > static_cast<std::uint64_t>(max))
        return std::nullopt;
    return static_cast<T>(value);
}

// A control's name as the window knows them: letters and digits only.
bool plainName(std::string_view name) {
    return !name.empty() && name.size() <= 64 && std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
    });
}

// A language's code as the hello writes it: a few small letters.
bool languageCode(std::string_view code) {
    return !code.empty() && code.size() <= 8 &&
           std::all_of(code.begin(), code.end(), [](char c) { return c >= 'a' && c <= 'z'; });
}

// A level's word as the journal writes it: a few small letters. Which words there
// are is the game's to know.
bool levelWord(std::string_view word) {
    return !word.empty() && word.size() <= 16 &&
           std::all_of(word.begin(), word.end(), [](char c) { return c >= 'a' && c <= 'z'; });
}

bool hasLineBreak(std::string_view text) { return text.find_first_of("\r\n") != std::string_view::npos; }

// Splits at single blanks; an empty word (two blanks in a row) makes it fail.
std::optional<std::vector<std::string_view>> words(std::string_view rest) {
    std::vector<std::string_view> out;
    if (rest.empty()) return out;
    std::size_t start = 0;
    while (true) {
        const std::size_t blank = rest.find(' ', start);
        const std::string_view w = rest.substr(start, blank - start);
        if (w.empty()) return std::nullopt;
        out.push_back(w);
        if (blank == std::string_view::npos) break;
        start = blank + 1;
    }
    return out;
}

Message ofType(Message::Type type) {
    Message m;
    m.type = type;
    return m;
}

}  // namespace

std::string_view commandOf(std::string_view line) { return line.substr(0, line.find(' ')); }

bool sendable(const ui::Action& a) {
    switch (a.kind) {
        case ui::Action::Kind::Click: return plainName(a.control);
        case ui::Action::Kind::Type: return plainName(a.control) && !hasLineBreak(a.text);
        case ui::Action::Kind::Select: return plainName(a.control) && a.index >= 0;
        case ui::Action::Kind::Escape: return true;
        // A battle key travels as the click it stands for.
        case ui::Action::Kind::Key:
        case ui::Action::Kind::Close: return false;
        // A press (a label's or a picture's own handler) is no line of a network
        // game: refused, so it runs on neither side rather than on one alone.
        case ui::Action::Kind::Press: return false;
    }
    return false;
}

// A line of the runner's language, as the journal reads it; nothing for one the
// game would not send (a query, a press, a key other than Esc, a foreign name).
static std::optional<Message> parseJournalLine(std::string_view line) {
    std::optional<journal::Entry> e;
    try {
        e = journal::parseLine(line);
    } catch (const journal::SyntaxError&) {
        return std::nullopt;
    }
    if (!e) return std::nullopt;  // a blank line or a comment is no message either
    std::optional<Message> m;
    switch (e->command) {
        case journal::Command::Clock: m = clockAt(e->number); break;
        case journal::Command::Draws: m = drawsOf(std::move(e->draws)); break;
        case journal::Command::Action: m = actionOf(std::move(e->action)); break;
        case journal::Command::Computer:
            if (levelWord(e->name))
                m = computerLevel(e->number != 0 ? e->name + " " + std::to_string(e->number) : std::move(e->name));
            break;
        default: break;
    }
    if (m && m->type == Message::Type::Action && !sendable(m->action)) return std::nullopt;
    return m;
}

std::optional<Message> parse(std::string_view line) {
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    const std::string_view command = commandOf(line);
    const bool hasRest = command.size() < line.size();
    const std::string_view rest = hasRest ? line.substr(command.size() + 1) : std::string_view();

    if (command == "bye") return bye(std::string(rest));
    if (command != "hello" && command != "digest" && command != "refused" && command != "ping" && command != "seat")
        return parseJournalLine(line);

    const auto args = words(rest);
    if (!args) return std::nullopt;
    const auto count = args->size();
    // An older program's hello has its version only: read, so that it is told so.
    if (command == "hello" && (count == 1 || count == 2)) {
        const auto v = number<int>((*args)[0], 1'000'000);
        if (!v) return std::nullopt;
        Message m = hello();
        m.version = *v;
        m.language.clear();
        if (count == 2) {
            if (!languageCode((*args)[1])) return std::nullopt;
            m.language = std::string((*args)[1]);
        }
        return m;
    }
    // hello VERSION LANGUAGE CODE, and with a place to come back to TOKEN N after
    // it (an older program's came back without the code).
    if (command == "hello" && count >= 3 && count <= 5) {
        const auto v = number<int>((*args)[0], 1'000'000);
        if (!v || !languageCode((*args)[1])) return std::nullopt;
        Message m = hello();
        m.version = *v;
        m.language = std::string((*args)[1]);
        std::size_t next = 2;
        if (count != 4) {
            if (!joinCode((*args)[2])) return std::nullopt;
            m.code = std::string((*args)[2]);
            next = 3;
        }
        if (next < count) {
            const auto from = number<std::uint64_t>((*args)[next + 1], std::uint64_t{1} << 62);
            if (!seatToken((*args)[next]) || !from) return std::nullopt;
            m.token = std::string((*args)[next]);
            m.resumeFrom = static_cast<std::size_t>(*from);
        }
        return m;
    }
    if (command == "seat" && count == 1) {
        if (!seatToken((*args)[0])) return std::nullopt;
        return seat(std::string((*args)[0]));
    }
    if (command == "digest" && count == 1) {
        const std::string_view hex = (*args)[0];
        if (hex.size() != 16) return std::nullopt;
        std::uint64_t value = 0;
        const auto [end, ec] = std::from_chars(hex.data(), hex.data() + hex.size(), value, 16);
        if (ec != std::errc() || end != hex.data() + hex.size()) return std::nullopt;
        return digestOf(value);
    }
    if (command == "refused" && count == 0) return refused();
    if (command == "ping" && count == 0) return ping();
    return std::nullopt;
}

// The journal's line of an entry, without its newline.
static std::string journalLine(const journal::Entry& e) {
    std::string line = journal::formatLine(e);
    if (!line.empty() && line.back() == '\n') line.pop_back();
    return line;
}

std::string format(const Message& m) {
    switch (m.type) {
        case Message::Type::Hello:
            return "hello " + std::to_string(m.version) + (m.language.empty() ? "" : " " + m.language) +
                   (m.code.empty() || m.language.empty() ? "" : " " + m.code) +
                   (m.token.empty() || !m.resumeFrom ? ""
                                                     : " " + m.token + " " + std::to_string(*m.resumeFrom));
        case Message::Type::Seat: return "seat " + m.token;
        case Message::Type::Computer: return "computer " + m.level;
        case Message::Type::Clock: return journalLine(journal::Entry::clock(m.clock));
        case Message::Type::Draws: return journalLine(journal::Entry::drawn(m.draws));
        // Never a press: see sendable().
        case Message::Type::Action:
            return m.action.kind == ui::Action::Kind::Press ? std::string() : journalLine(journal::Entry::of(m.action));
        case Message::Type::Digest: {
            static constexpr char hexDigits[] = "0123456789abcdef";
            std::string hex(16, '0');
            for (int i = 15, shift = 0; i >= 0; --i, shift += 4)
                hex[static_cast<std::size_t>(i)] = hexDigits[(m.digest >> shift) & 0xF];
            return "digest " + hex;
        }
        case Message::Type::Refused: return "refused";
        case Message::Type::Ping: return "ping";
        case Message::Type::Bye: return m.reason.empty() ? "bye" : "bye " + m.reason;
    }
    return {};
}

bool joinCode(std::string_view code) {
    return code.size() == kJoinCodeDigits &&
           std::all_of(code.begin(), code.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::string freshJoinCode() {
    // Uniform over the million codes: values past the last whole million are drawn again.
    std::random_device entropy;
    constexpr std::uint32_t kCodes = 1'000'000;
    constexpr std::uint32_t kLimit = 0xFFFFFFFFu - 0xFFFFFFFFu % kCodes;
    std::uint32_t v = entropy();
    while (v >= kLimit) v = entropy();
    std::string code = std::to_string(v % kCodes);
    return std::string(kJoinCodeDigits - code.size(), '0') + code;
}

bool seatToken(std::string_view token) {
    return token.size() >= 16 && token.size() <= 64 && std::all_of(token.begin(), token.end(), [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
    });
}

Message seat(std::string token) {
    Message m = ofType(Message::Type::Seat);
    m.token = std::move(token);
    return m;
}

Message computerLevel(std::string level) {
    Message m = ofType(Message::Type::Computer);
    m.level = std::move(level);
    return m;
}

Message hello(text::Language language) {
    Message m = ofType(Message::Type::Hello);
    m.version = kProtocolVersion;
    m.language = std::string(text::code(language));
    return m;
}
Message clockAt(std::int64_t seconds) {
    Message m = ofType(Message::Type::Clock);
    m.clock = seconds;
    return m;
}
Message drawsOf(std::vector<std::int32_t> values) {
    Message m = ofType(Message::Type::Draws);
    m.draws = std::move(values);
    return m;
}
Message actionOf(ui::Action action) {
    Message m = ofType(Message::Type::Action);
    m.action = std::move(action);
    return m;
}
Message digestOf(std::uint64_t value) {
    Message m = ofType(Message::Type::Digest);
    m.digest = value;
    return m;
}
Message refused() { return ofType(Message::Type::Refused); }
Message ping() { return ofType(Message::Type::Ping); }
Message bye(std::string reason) {
    Message m = ofType(Message::Type::Bye);
    // One line, whatever the reason held.
    for (char& c : reason)
        if (c == '\n' || c == '\r') c = ' ';
    m.reason = std::move(reason);
    return m;
}

}  // namespace net
