// Reading, checking and running the commands of a scenario: one table names each
// command with its arguments, its usage and its handler.
#include "script/runner.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <istream>
#include <limits>
#include <ostream>
#include <stdexcept>

namespace script {

namespace {

// A bad scenario: the reason, without the line number. Held as a string, not as
// an exception's what(), so an echoed NUL does not cut the message short.
struct ScenarioError {
    std::string reason;
};

// An expectation that did not hold: "KEY: expected VALUE, got ACTUAL".
struct Mismatch {
    std::string reason;
};

bool isBlank(std::string_view line) {
    return line.find_first_not_of(" \t") == std::string_view::npos;
}

// The words after the command, separated by single blanks; two blanks in a row
// would make an empty word, which is never a valid argument.
std::vector<std::string> splitWords(std::string_view rest) {
    std::vector<std::string> words;
    std::size_t start = 0;
    while (true) {
        const std::size_t blank = rest.find(' ', start);
        words.emplace_back(rest.substr(start, blank - start));
        if (blank == std::string_view::npos) break;
        start = blank + 1;
    }
    for (const auto& w : words)
        if (w.empty()) throw ScenarioError{"empty word: words are separated by single blanks"};
    return words;
}

// A decimal number of digits only, at most max.
std::uint64_t parseNumber(const std::string& text, std::uint64_t max, const char* range) {
    std::uint64_t value = 0;
    const char* end = text.data() + text.size();
    const bool digitsOnly = !text.empty() && std::all_of(text.begin(), text.end(), [](char ch) {
        return ch >= '0' && ch <= '9';
    });
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (!digitsOnly || ec != std::errc() || ptr != end || value > max)
        throw ScenarioError{"bad number: " + text + " (" + range + ")"};
    return value;
}

void userReaches(const ui::Control& c) {
    if (!c.visible()) throw ScenarioError{c.name() + " is hidden"};
}

}  // namespace

std::string visibleText(std::string_view text) {
    static constexpr std::string_view kBom = "\xEF\xBB\xBF";
    std::string shown;
    shown.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (text.substr(i, kBom.size()) == kBom) {
            shown += "\\uFEFF";
            i += kBom.size() - 1;
        } else if (byte < 0x20 || byte == 0x7F) {
            char hex[5];
            std::snprintf(hex, sizeof hex, "\\x%02X", byte);
            shown += hex;
        } else {
            shown += text[i];
        }
    }
    return shown;
}

// One command: how many words it takes (or the rest of the line), how to use it,
// whether it is a user's or the program's action (refused once the window is
// closed), and what it does.
struct Runner::Command {
    std::string_view name;
    std::size_t minWords;
    std::size_t maxWords;  // unbounded: max of size_t
    bool restOfLine;       // the last argument is the rest of the line, kept exactly
    std::string_view usage;
    bool action;
    void (Runner::*handler)(const Arguments&, std::ostream&);
};

namespace {
constexpr std::size_t kAny = std::numeric_limits<std::size_t>::max();
}

// clang-format off
const Runner::Command* Runner::findCommand(const std::string& name) {
    static constexpr Command commands[] = {
        {"draws",  1, kAny, false, "N ...",          false, &Runner::draws},
        {"random", 1, 1,    false, "S",              false, &Runner::randomSequence},
        {"clock",  1, 1,    false, "S",              false, &Runner::setClock},
        {"click",  1, 1,    false, "NAME",           true,  &Runner::click},
        {"press",  1, 1,    false, "NAME",           true,  &Runner::press},
        {"type",   2, 2,    true,  "NAME TEXT",      true,  &Runner::type},
        {"select", 2, 2,    false, "NAME INDEX",     true,  &Runner::select},
        {"key",    1, 1,    false, "Escape",         true,  &Runner::key},
        {"close",  0, 0,    false, "(no arguments)", true,  &Runner::close},
        {"show",   1, 1,    false, "NAME",           false, &Runner::show},
        {"state",  0, 0,    false, "(no arguments)", false, &Runner::state},
        {"screen", 0, 0,    false, "(no arguments)", false, &Runner::screen},
        {"shell",  0, 0,    false, "(no arguments)", false, &Runner::shellRequests},
        {"seeds",  0, 0,    false, "(no arguments)", false, &Runner::seeds},
        {"expect", 1, 1,    true,  "KEY=VALUE",      false, &Runner::expect},
    };
    for (const Command& c : commands)
        if (c.name == name) return &c;
    return nullptr;
}
// clang-format on

Runner::Runner() = default;

void Runner::execute(const std::string& line, std::ostream& out) {
    const std::size_t blank = line.find(' ');
    const std::string name = line.substr(0, blank);
    const Command* command = findCommand(name);
    if (command == nullptr) throw ScenarioError{"unknown command: " + name};
    // The queries still answer from the state the window closed with.
    if (command->action && session.window.closed()) throw ScenarioError{"the window is closed"};

    Arguments a;
    a.hasRest = blank != std::string::npos;
    if (a.hasRest) a.rest = line.substr(blank + 1);
    const std::string usage = name + " " + std::string(command->usage);
    if (command->restOfLine) {
        // The handler reads the rest itself; an empty rest is a missing argument.
        if (!a.hasRest || a.rest.empty()) throw ScenarioError{"missing argument: " + usage};
    } else {
        if (a.hasRest) a.words = splitWords(a.rest);
        if (a.words.size() < command->minWords) throw ScenarioError{"missing argument: " + usage};
        if (a.words.size() > command->maxWords) throw ScenarioError{"too many arguments: " + usage};
    }
    (this->*command->handler)(a, out);
}

ui::Control& Runner::control(const std::string& name) const {
    ui::Control* c = session.window.find(name);
    if (!c) throw ScenarioError{"unknown control: " + name};
    return *c;
}

void Runner::draws(const Arguments& a, std::ostream&) {
    std::vector<std::int32_t> values;
    for (const auto& word : a.words)
        values.push_back(static_cast<std::int32_t>(parseNumber(word, 0x7FFFFFFF, "0 <= N < 2^31")));
    for (auto v : values) random.queue(v);
}

void Runner::randomSequence(const Arguments& a, std::ostream&) {
    random.fallback(static_cast<std::uint32_t>(parseNumber(a.words[0], 0xFFFFFFFF, "0 <= S < 2^32")));
}

void Runner::setClock(const Arguments& a, std::ostream&) {
    clock.set(static_cast<std::int64_t>(parseNumber(a.words[0], 0x7FFFFFFFFFFFFFFF, "0 <= S < 2^63")));
}

void Runner::click(const Arguments& a, std::ostream&) {
    ui::Control& c = control(a.words[0]);
    if (c.kind() != ui::Kind::Button && c.kind() != ui::Kind::LinkText)
        throw ScenarioError{c.name() + " is not a button or link"};
    userReaches(c);
    c.click();
}

void Runner::press(const Arguments& a, std::ostream&) {
    ui::Control& c = control(a.words[0]);
    if (!c.hasClickHandler()) throw ScenarioError{c.name() + " has no click handler"};
    c.click();
}

void Runner::type(const Arguments& a, std::ostream&) {
    const std::size_t gap = a.rest.find(' ');
    if (gap == std::string::npos) throw ScenarioError{"missing argument: type NAME TEXT"};
    ui::Control& c = control(a.rest.substr(0, gap));
    if (c.kind() != ui::Kind::Edit) throw ScenarioError{c.name() + " is not an edit"};
    userReaches(c);
    // As typed by a user: cut to what the field holds.
    static_cast<ui::Edit&>(c).type(a.rest.substr(gap + 1));
}

void Runner::select(const Arguments& a, std::ostream&) {
    ui::Control& c = control(a.words[0]);
    if (c.kind() != ui::Kind::RadioGroup) throw ScenarioError{c.name() + " is not a radio group"};
    userReaches(c);
    auto& group = static_cast<ui::RadioGroup&>(c);
    const auto count = static_cast<std::uint64_t>(group.items().size());
    const std::uint64_t index = parseNumber(a.words[1], 0x7FFFFFFF, "an item index");
    if (index >= count)
        throw ScenarioError{c.name() + " has no item " + a.words[1] + " (it has " +
                            std::to_string(count) + ")"};
    group.setIndex(static_cast<int>(index));
}

void Runner::key(const Arguments& a, std::ostream&) {
    if (a.words[0] != "Escape") throw ScenarioError{"unknown key name: " + a.words[0] + " (only Escape)"};
    session.window.pressEscape();
}

void Runner::close(const Arguments&, std::ostream&) { session.window.close(); }

void Runner::show(const Arguments& a, std::ostream& out) {
    if (a.words[0] == session.window.name())
        printForm(out, session.window);
    else
        printControl(out, control(a.words[0]));
}

void Runner::state(const Arguments&, std::ostream& out) { printState(out, session.game.s); }

void Runner::screen(const Arguments&, std::ostream& out) {
    out << "visible=" << visibleNames(session.window) << '\n';
}

void Runner::shellRequests(const Arguments&, std::ostream& out) {
    for (const auto& r : shell.requests())
        out << "shell=open " << escapeValue(r.address) << ' ' << platform::showCommandName(r.show)
            << '\n';
}

void Runner::seeds(const Arguments&, std::ostream& out) { out << "seeds=" << seedList(random) << '\n'; }

void Runner::expect(const Arguments& a, std::ostream&) {
    const std::size_t eq = a.rest.find('=');
    if (eq == std::string::npos || eq == 0) throw ScenarioError{"missing argument: expect KEY=VALUE"};
    const std::string key = a.rest.substr(0, eq);
    const std::string written = a.rest.substr(eq + 1);
    const auto expected = unescapeValue(written);
    if (!expected) throw ScenarioError{"bad escape in " + written + " (\\n, \\\\ and \\s are known)"};
    const auto actual = reportValue(session.window, session.game.s, random, key);
    if (!actual) throw ScenarioError{"unknown key: " + key};
    if (*actual != *expected)
        throw Mismatch{key + ": expected " + written + ", got " + escapeValue(*actual)};
}

int Runner::run(std::istream& in, std::ostream& out, std::ostream& err) {
    std::string line;
    std::size_t number = 0;
    auto fail = [&](int status, const std::string& reason) {
        out.flush();
        err << "line " << number << ": " << visibleText(reason) << '\n';
        return status;
    };
    while (std::getline(in, line)) {
        ++number;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (isBlank(line) || line.front() == '#') continue;
        try {
            execute(line, out);
        } catch (const Mismatch& e) {
            return fail(kExpectationFailed, e.reason);
        } catch (const ScenarioError& e) {
            return fail(kBadScenario, e.reason);
        } catch (const platform::NoDrawQueued& e) {
            return fail(
                kBadScenario,
                std::string(e.what()) + " (queue values with draws or set a sequence with random)");
        } catch (const std::exception& e) {
            // In the game the toolkit's error box would show it; a scenario cannot go on.
            return fail(kBadScenario, std::string("a handler raised an error: ") + e.what());
        }
        if (!out) return fail(kBadScenario, "the output could not be written");
    }
    if (in.bad()) {
        ++number;  // the line that could not be read
        return fail(kBadScenario, "the scenario could not be read");
    }
    if (!out.flush()) return fail(kBadScenario, "the output could not be written");
    return kPassed;
}

}  // namespace script
