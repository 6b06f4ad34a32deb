// Reading, checking and running the commands of a scenario.
#include "script/runner.h"

#include "app/state_keys.h"

#include <algorithm>
#include <charconv>
#include <istream>
#include <ostream>
#include <stdexcept>

namespace script {

namespace {

// A bad scenario: the reason, without the line number.
struct ScenarioError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// An expectation that did not hold: "KEY: expected VALUE, got ACTUAL".
struct Mismatch : std::runtime_error {
    using std::runtime_error::runtime_error;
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
        if (w.empty()) throw ScenarioError("empty word: words are separated by single blanks");
    return words;
}

void needArguments(const std::string& command, const std::vector<std::string>& args,
                   std::size_t count, const char* usage) {
    if (args.size() < count) throw ScenarioError("missing argument: " + command + " " + usage);
    if (args.size() > count) throw ScenarioError("too many arguments: " + command + " " + usage);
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
        throw ScenarioError("bad number: " + text + " (" + range + ")");
    return value;
}

std::string flag(bool b) { return b ? "1" : "0"; }

void print(std::ostream& out, const std::vector<Property>& properties) {
    for (const auto& [key, value] : properties) out << key << '=' << escapeValue(value) << '\n';
}

}  // namespace

std::string escapeValue(std::string_view raw) {
    std::string text;
    text.reserve(raw.size());
    for (char ch : raw) {
        if (ch == '\n')
            text += "\\n";
        else if (ch == '\\')
            text += "\\\\";
        else
            text += ch;
    }
    return text;
}

std::optional<std::string> unescapeValue(std::string_view text) {
    std::string raw;
    raw.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\') {
            raw += text[i];
            continue;
        }
        if (++i == text.size()) return std::nullopt;
        switch (text[i]) {
            case 'n': raw += '\n'; break;
            case '\\': raw += '\\'; break;
            case 's': raw += ' '; break;
            default: return std::nullopt;
        }
    }
    return raw;
}

Runner::Runner() = default;

std::vector<Property> Runner::controlProperties(const ui::Control& c) const {
    return app::controlKeys(c, false);
}

std::vector<Property> Runner::formProperties() const {
    const ui::Form& f = session.window;
    return {{f.name() + ".visible", flag(!f.closed())},
            {f.name() + ".caption", f.caption()},
            {f.name() + ".closed", flag(f.closed())}};
}

std::vector<Property> Runner::stateProperties() const {
    return app::stateKeys(session.game.s);
}

std::string Runner::visibleNames() const {
    std::vector<std::string> names;
    for (const ui::Control* c : session.window.controls())
        if (c->visible()) names.push_back(c->name());
    std::sort(names.begin(), names.end());
    std::string text;
    for (const auto& n : names) {
        if (!text.empty()) text += ' ';
        text += n;
    }
    return text;
}

std::string Runner::seedList() const {
    std::string text;
    for (const auto seed : random.seeds()) text += (text.empty() ? "" : ",") + std::to_string(seed);
    return text;
}

std::optional<std::string> Runner::lookup(std::string_view key) const {
    if (key == "visible") return visibleNames();
    if (key == "seeds") return seedList();
    std::vector<Property> candidates;
    const std::string_view owner = key.substr(0, key.find('.'));
    if (owner.size() < key.size() && owner == session.window.name())
        candidates = formProperties();
    else if (const ui::Control* c =
                 owner.size() < key.size() ? session.window.find(owner) : nullptr)
        candidates = app::controlKeys(*c, true);
    else
        candidates = stateProperties();
    for (auto& [k, v] : candidates)
        if (k == key) return std::move(v);
    return std::nullopt;
}

void Runner::execute(const std::string& line, std::ostream& out) {
    app::MainWindow& w = session.window;
    if (w.closed()) throw ScenarioError("the window is closed");

    const std::size_t blank = line.find(' ');
    const std::string command = line.substr(0, blank);
    const std::string rest = blank == std::string::npos ? std::string() : line.substr(blank + 1);
    const bool hasRest = blank != std::string::npos;

    // The two commands whose last argument is the rest of the line, kept exactly.
    if (command == "expect") {
        const std::size_t eq = rest.find('=');
        if (!hasRest || eq == std::string::npos || eq == 0)
            throw ScenarioError("missing argument: expect KEY=VALUE");
        const std::string key = rest.substr(0, eq);
        const std::string written = rest.substr(eq + 1);
        const auto expected = unescapeValue(written);
        if (!expected)
            throw ScenarioError("bad escape in " + written + " (\\n, \\\\ and \\s are known)");
        const auto actual = lookup(key);
        if (!actual) throw ScenarioError("unknown key: " + key);
        if (*actual != *expected)
            throw Mismatch(key + ": expected " + written + ", got " + escapeValue(*actual));
        return;
    }
    auto control = [&](const std::string& name) -> ui::Control& {
        ui::Control* c = w.find(name);
        if (!c) throw ScenarioError("unknown control: " + name);
        return *c;
    };
    auto userReaches = [](const ui::Control& c) {
        if (!c.visible()) throw ScenarioError(c.name() + " is hidden");
    };
    if (command == "type") {
        const std::size_t gap = rest.find(' ');
        if (!hasRest || rest.empty() || gap == std::string::npos)
            throw ScenarioError("missing argument: type NAME TEXT");
        ui::Control& c = control(rest.substr(0, gap));
        if (c.kind() != ui::Kind::Edit) throw ScenarioError(c.name() + " is not an edit");
        userReaches(c);
        static_cast<ui::Edit&>(c).setText(rest.substr(gap + 1));
        return;
    }

    const std::vector<std::string> args = hasRest ? splitWords(rest) : std::vector<std::string>{};
    if (command == "draws") {
        if (args.empty()) throw ScenarioError("missing argument: draws N ...");
        std::vector<std::int32_t> values;
        for (const auto& a : args)
            values.push_back(
                static_cast<std::int32_t>(parseNumber(a, 0x7FFFFFFF, "0 <= N < 2^31")));
        for (auto v : values) random.queue(v);
    } else if (command == "random") {
        needArguments(command, args, 1, "S");
        random.fallback(
            static_cast<std::uint32_t>(parseNumber(args[0], 0xFFFFFFFF, "0 <= S < 2^32")));
    } else if (command == "clock") {
        needArguments(command, args, 1, "S");
        clock.set(
            static_cast<std::int64_t>(parseNumber(args[0], 0x7FFFFFFFFFFFFFFF, "0 <= S < 2^63")));
    } else if (command == "click") {
        needArguments(command, args, 1, "NAME");
        ui::Control& c = control(args[0]);
        if (c.kind() != ui::Kind::Button && c.kind() != ui::Kind::LinkText)
            throw ScenarioError(c.name() + " is not a button or link");
        userReaches(c);
        c.click();
    } else if (command == "press") {
        needArguments(command, args, 1, "NAME");
        ui::Control& c = control(args[0]);
        if (!c.hasClickHandler()) throw ScenarioError(c.name() + " has no click handler");
        c.click();
    } else if (command == "select") {
        needArguments(command, args, 2, "NAME INDEX");
        ui::Control& c = control(args[0]);
        if (c.kind() != ui::Kind::RadioGroup)
            throw ScenarioError(c.name() + " is not a radio group");
        userReaches(c);
        auto& group = static_cast<ui::RadioGroup&>(c);
        const auto count = static_cast<std::uint64_t>(group.items().size());
        const std::uint64_t index = parseNumber(args[1], 0x7FFFFFFF, "an item index");
        if (index >= count)
            throw ScenarioError(c.name() + " has no item " + args[1] + " (it has " +
                                std::to_string(count) + ")");
        group.setIndex(static_cast<int>(index));
    } else if (command == "key") {
        needArguments(command, args, 1, "Escape");
        if (args[0] != "Escape")
            throw ScenarioError("unknown key name: " + args[0] + " (only Escape)");
        w.pressEscape();
    } else if (command == "close") {
        needArguments(command, args, 0, "(no arguments)");
        w.close();
    } else if (command == "show") {
        needArguments(command, args, 1, "NAME");
        if (args[0] == w.name())
            print(out, formProperties());
        else
            print(out, app::controlKeys(control(args[0]), false));
    } else if (command == "state") {
        needArguments(command, args, 0, "(no arguments)");
        print(out, stateProperties());
    } else if (command == "screen") {
        needArguments(command, args, 0, "(no arguments)");
        out << "visible=" << visibleNames() << '\n';
    } else if (command == "shell") {
        needArguments(command, args, 0, "(no arguments)");
        for (const auto& r : shell.requests())
            out << "shell=open " << escapeValue(r.address) << ' '
                << platform::showCommandName(r.show) << '\n';
    } else if (command == "seeds") {
        needArguments(command, args, 0, "(no arguments)");
        out << "seeds=" << seedList() << '\n';
    } else {
        throw ScenarioError("unknown command: " + command);
    }
}

int Runner::run(std::istream& in, std::ostream& out, std::ostream& err) {
    std::string line;
    std::size_t number = 0;
    auto fail = [&](int status, const std::string& reason) {
        out.flush();
        err << "line " << number << ": " << reason << '\n';
        return status;
    };
    while (std::getline(in, line)) {
        ++number;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (isBlank(line) || line.front() == '#') continue;
        try {
            execute(line, out);
        } catch (const Mismatch& e) {
            return fail(kExpectationFailed, e.what());
        } catch (const ScenarioError& e) {
            return fail(kBadScenario, e.what());
        } catch (const platform::NoDrawQueued& e) {
            return fail(
                kBadScenario,
                std::string(e.what()) + " (queue values with draws or set a sequence with random)");
        } catch (const std::exception& e) {
            // In the game the toolkit's error box would show it; a scenario cannot go on.
            return fail(kBadScenario, std::string("a handler raised an error: ") + e.what());
        }
    }
    if (in.bad()) return fail(kBadScenario, "the scenario could not be read");
    out.flush();
    return kPassed;
}

}  // namespace script
