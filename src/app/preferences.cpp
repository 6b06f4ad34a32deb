// The settings file: [game] and key=value lines.
#include "app/preferences.h"

#include <charconv>
#include <ostream>

namespace app {

namespace {

// Takes spaces and tabs off both ends, and a carriage return off the back, so a file with Windows
// line ends reads the same. The result is a view into the caller's text.
std::string_view trimmed(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

// Only these two exact words count; "True" or "1" gives nothing, and the whole file is then taken
// as damaged.
std::optional<bool> parseBool(std::string_view v) {
    if (v == "true") return true;
    if (v == "false") return false;
    return std::nullopt;
}

std::optional<std::uint16_t> parsePort(std::string_view v) {
    // Wider than a port, so that 65536 is read whole and refused by the range test instead of
    // wrapping to 0.
    unsigned value = 0;
    const auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), value);
    // The number must reach the end of the value: "80x" stops at the x and is refused, and an
    // empty value fails in from_chars.
    if (ec != std::errc() || end != v.data() + v.size() || value == 0 || value > 65535)
        return std::nullopt;
    return static_cast<std::uint16_t>(value);
}

// Applies one key; false when the value is not one the key takes.
bool apply(Preferences& p, std::string_view key, std::string_view value) {
    if (key == "language") {
        if (value.empty()) {
            p.language.reset();
            return true;
        }
        p.language = text::fromCode(value);
        return p.language.has_value();
    }
    if (key == "computer") {
        const auto level = game::parseLevel(value);
        if (level) p.level = *level;
        return level.has_value();
    }
    if (key == "join") {
        // An address is letters, digits and the few signs of a host name, an IPv6
        // address and a port: nothing that could break a line of the file.
        for (const char c : value)
            if (static_cast<unsigned char>(c) < 0x21 || c == 0x7F) return false;
        p.joinAddress = std::string(value);
        return true;
    }
    if (key == "port") {
        const auto port = parsePort(value);
        if (port) p.hostPort = *port;
        return port.has_value();
    }
    if (key == "menubar" || key == "statusbar") {
        const auto b = parseBool(value);
        if (!b) return false;
        (key == "menubar" ? p.menuBar : p.statusLine) = *b;
        return true;
    }
    if (key == "local-only" || key == "record") {
        const auto b = parseBool(value);
        if (b) (key == "record" ? p.recordGames : p.hostLocalOnly) = *b;
        return b.has_value();
    }
    return true;  // a key of another version
}

}  // namespace

ReadPreferences readPreferences(std::string_view text) {
    ReadPreferences read;
    bool known = true;  // in [game], or before any section
    for (std::size_t number = 1; !text.empty(); ++number) {
        const std::size_t end = text.find('\n');
        const std::string_view line = trimmed(text.substr(0, end));
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        const auto problem = [&](const std::string& what) {
            read.problems.push_back("line " + std::to_string(number) + ": " + what);
        };
        if (line.empty() || line.front() == '#' || line.front() == ';') continue;
        if (line.front() == '[') {
            if (line.back() != ']') problem("a section without its ]");
            else known = line == "[game]";
            continue;
        }
        const std::size_t eq = line.find('=');
        if (eq == std::string_view::npos || eq == 0) {
            problem("no key=value");
            continue;
        }
        if (!known) continue;
        const std::string_view key = trimmed(line.substr(0, eq));
        Preferences tried = read.values;
        if (apply(tried, key, trimmed(line.substr(eq + 1))))
            read.values = tried;
        else
            problem(std::string(key) + " cannot take its value");
    }
    return read;
}

namespace {

// The settings as key and value, in the file's order.
std::vector<std::pair<std::string, std::string>> entries(const Preferences& p) {
    return {{"language", p.language ? std::string(text::code(*p.language)) : std::string()},
            {"computer", std::string(game::levelWord(p.level))},
            {"join", p.joinAddress},
            {"port", std::to_string(p.hostPort)},
            {"local-only", p.hostLocalOnly ? "true" : "false"},
            {"record", p.recordGames ? "true" : "false"},
            {"menubar", p.menuBar ? "true" : "false"},
            {"statusbar", p.statusLine ? "true" : "false"}};
}

// Sets one key in the lines: its last line in [game] (or before any section)
// replaced, else a line added at the end of that part of the file.
void setKey(std::vector<std::string>& lines, const std::string& key, const std::string& value) {
    bool known = true;
    std::size_t found = lines.size(), afterKnown = lines.size(), firstSection = lines.size();
    bool anyGame = false;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string_view line = trimmed(lines[i]);
        if (!line.empty() && line.front() == '[' && line.back() == ']') {
            if (firstSection == lines.size()) firstSection = i;
            known = line == "[game]";
            if (known) {
                anyGame = true;
                afterKnown = i + 1;
            }
            continue;
        }
        if (!known) continue;
        if (!line.empty() && line.front() != '#' && line.front() != ';') afterKnown = i + 1;
        const std::size_t eq = line.find('=');
        if (eq != std::string_view::npos && trimmed(line.substr(0, eq)) == key) found = i;
    }
    const std::string written = key + "=" + value;
    if (found < lines.size()) {
        lines[found] = written;
    } else if (anyGame) {
        lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(afterKnown), written);
    } else if (firstSection < lines.size()) {
        // Sections of another game only: the setting goes before the first of them.
        lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(firstSection), written);
    } else {
        lines.push_back(written);
    }
}

}  // namespace

std::string formatPreferences(const Preferences& p) {
    std::string out = "# Quillor-Torvel: what the game menu remembers\n[game]\n";
    for (const auto& [key, value] : entries(p)) {
        // The bars are written only when hidden: a file of defaults reads as it always did.
        if ((key == "menubar" || key == "statusbar") && value == "true") continue;
        out += key + "=" + value + "\n";
    }
    return out;
}

std::string changePreferences(std::string_view text, const Preferences& before, const Preferences& after) {
    std::vector<std::string> lines;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        lines.emplace_back(text.substr(0, end));
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    }
    const auto was = entries(before), now = entries(after);
    for (std::size_t i = 0; i < now.size(); ++i)
        if (was[i].second != now[i].second) setKey(lines, now[i].first, now[i].second);
    std::string out;
    for (const std::string& line : lines) out += line + "\n";
    return out;
}

PreferenceStore::PreferenceStore(platform::Storage& storage, std::ostream& err)
    : storage_(storage), err_(err) {
    const platform::ReadResult read = storage_.read(platform::Place::Config, kPreferencesFile);
    switch (read.status) {
        case platform::ReadResult::Status::Absent: return;
        case platform::ReadResult::Status::Failed:
            err_ << "quillor-torvel: cannot read the settings (" << read.error
                 << "); the defaults are used" << std::endl;
            return;
        case platform::ReadResult::Status::Ok: break;
    }
    const ReadPreferences parsed = readPreferences(read.bytes);
    current_ = parsed.values;
    if (!parsed.problems.empty()) {
        err_ << "quillor-torvel: the settings file " << kPreferencesFile << " has "
             << (parsed.problems.size() == 1 ? "a line" : "lines") << " it cannot take (";
        for (std::size_t i = 0; i < parsed.problems.size() && i < 3; ++i)
            err_ << (i > 0 ? "; " : "") << parsed.problems[i];
        if (parsed.problems.size() > 3) err_ << "; ...";
        err_ << "); each is left as it is and its setting keeps its default" << std::endl;
    }
}

void PreferenceStore::set(const Preferences& changed) {
    if (changed == current_) return;
    const auto held = storage_.lock(platform::Place::Config);
    const platform::ReadResult read = storage_.read(platform::Place::Config, kPreferencesFile);
    const std::string text = read.status == platform::ReadResult::Status::Ok && !read.bytes.empty()
                                 ? changePreferences(read.bytes, current_, changed)
                                 : formatPreferences(changed);
    if (const auto error = storage_.write(platform::Place::Config, kPreferencesFile, text)) {
        err_ << "quillor-torvel: cannot save the settings: " << *error << std::endl;
        current_ = changed;  // the run goes on with it
        return;
    }
    current_ = readPreferences(text).values;
}

}  // namespace app
