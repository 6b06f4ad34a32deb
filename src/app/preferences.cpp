// The settings file: [game] and key=value lines.
#include "app/preferences.h"

#include <charconv>
#include <ostream>

namespace app {

namespace {

std::string_view trimmed(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

std::optional<bool> parseBool(std::string_view v) {
    if (v == "true") return true;
    if (v == "false") return false;
    return std::nullopt;
}

std::optional<std::uint16_t> parsePort(std::string_view v) {
    unsigned value = 0;
    const auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), value);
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

std::optional<Preferences> parsePreferences(std::string_view text) {
    Preferences p;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        const std::string_view line = trimmed(text.substr(0, end));
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        if (line.empty() || line.front() == '#' || line.front() == ';') continue;
        if (line.front() == '[') {
            if (line.back() != ']') return std::nullopt;
            continue;
        }
        const std::size_t eq = line.find('=');
        if (eq == std::string_view::npos || eq == 0) return std::nullopt;
        if (!apply(p, trimmed(line.substr(0, eq)), trimmed(line.substr(eq + 1)))) return std::nullopt;
    }
    return p;
}

std::string formatPreferences(const Preferences& p) {
    std::string out = "# Quillor-Torvel: what the game menu remembers\n[game]\n";
    out += "language=" + (p.language ? std::string(text::code(*p.language)) : std::string()) + "\n";
    out += "computer=" + std::string(game::levelWord(p.level)) + "\n";
    out += "join=" + p.joinAddress + "\n";
    out += "port=" + std::to_string(p.hostPort) + "\n";
    out += std::string("local-only=") + (p.hostLocalOnly ? "true" : "false") + "\n";
    out += std::string("record=") + (p.recordGames ? "true" : "false") + "\n";
    // Written only when hidden: a file of the bars' defaults reads as it always did.
    if (!p.menuBar) out += "menubar=false\n";
    if (!p.statusLine) out += "statusbar=false\n";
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
    if (const auto parsed = parsePreferences(read.bytes))
        current_ = *parsed;
    else
        err_ << "quillor-torvel: the settings file " << kPreferencesFile
             << " is damaged; the defaults are used and the file is left as it is" << std::endl;
}

void PreferenceStore::set(const Preferences& changed) {
    if (changed == current_) return;
    current_ = changed;
    if (const auto error = storage_.write(platform::Place::Config, kPreferencesFile,
                                          formatPreferences(current_)))
        err_ << "quillor-torvel: cannot save the settings: " << *error << std::endl;
}

}  // namespace app
