// The reports: state and show print the keys of app/state_keys.h, expect makes
// the one key it asks for.
#include "script/state_report.h"

#include <algorithm>
#include <ostream>
#include <vector>

#include "app/state_keys.h"

namespace script {

namespace {

using game::GameState;

// Renders forms, controls and game state as key=value lines, or finds the value of one key.
// Printing and lookup build form and control properties with the same functions. Values are
// escaped only when printed; reportValue() returns them raw.
std::string flag(bool b) { return b ? "1" : "0"; }

void print(std::ostream& out, std::string_view key, const std::string& value) {
    out << key << '=' << escapeValue(value) << '\n';
}

using app::Property;

std::vector<Property> formProperties(const ui::Form& f) {
    return {{f.name() + ".visible", flag(!f.closed())},
            {f.name() + ".caption", f.caption()},
            {f.name() + ".closed", flag(f.closed())}};
}

// Takes the list by value so that the match can be moved out; nullopt means that no such key
// exists, unlike an empty value.
std::optional<std::string> find(std::vector<Property> properties, std::string_view key) {
    for (auto& [k, v] : properties)
        if (k == key) return std::move(v);
    return std::nullopt;
}

}  // namespace

// Keeps a value on one line. Backslashes are doubled so that the result can be reversed: a newline
// becomes a backslash and n, while a backslash followed by n in the value becomes two backslashes
// and n.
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

// Reverses escapeValue() and also takes \s for a space, which escapeValue() never writes. A lone
// backslash at the end or an unknown escape gives nullopt.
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

void printControl(std::ostream& out, const ui::Control& c) {
    for (const auto& [key, value] : app::controlKeys(c, false)) print(out, key, value);
}

void printForm(std::ostream& out, const ui::Form& form) {
    for (const auto& [key, value] : formProperties(form)) print(out, key, value);
}

void printState(std::ostream& out, const GameState& s) {
    for (const auto& [key, value] : app::stateKeys(s)) print(out, key, value);
}

std::string visibleNames(const ui::Form& form) {
    std::vector<std::string> names;
    for (const ui::Control* c : form.controls())
        if (c->visible()) names.push_back(c->name());
    // Sorted, so the report does not depend on the order of controls in the form.
    std::sort(names.begin(), names.end());
    std::string text;
    for (const auto& n : names) {
        if (!text.empty()) text += ' ';
        text += n;
    }
    return text;
}

std::string seedList(const platform::ScriptedRandom& random) {
    std::string text;
    // Seeds 7 and 12 give "7,12"; no seeds give an empty string.
    for (const auto seed : random.seeds()) text += (text.empty() ? "" : ",") + std::to_string(seed);
    return text;
}

std::optional<std::string> reportValue(const ui::Form& form, const GameState& s,
                                       const platform::ScriptedRandom& random,
                                       std::string_view key) {
    if (key == "visible") return visibleNames(form);
    if (key == "seeds") return seedList(random);
    // Without a dot, find() gives npos and owner is the whole key, so the size tests below skip
    // form and control and the key goes to the game state.
    const std::string_view owner = key.substr(0, key.find('.'));
    // The form's name wins over a control of the same name, and an unknown property of it ends
    // here with nullopt.
    if (owner.size() < key.size() && owner == form.name()) return find(formProperties(form), key);
    if (const ui::Control* c = owner.size() < key.size() ? form.find(owner) : nullptr)
        return find(app::controlKeys(*c, true), key);
    return app::stateValue(s, key);
}

}  // namespace script
