// What the queries print: the keys of a control, of the window and of the game
// state, and the lookup of one key for expect, which makes that key's value alone.
#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

#include "game/state.h"
#include "platform/scripted.h"
#include "ui/form.h"

namespace script {

// A value as the runner prints it: newline as \n, backslash as \\.
std::string escapeValue(std::string_view raw);
// The reverse, as expect reads its value; \s is a blank as well. Empty when the
// text holds an unknown or unfinished escape.
std::optional<std::string> unescapeValue(std::string_view text);

// show NAME, for a control and for the window; state; screen's names; seeds' list.
void printControl(std::ostream& out, const ui::Control& c);
void printForm(std::ostream& out, const ui::Form& form);
void printState(std::ostream& out, const game::GameState& s);
std::string visibleNames(const ui::Form& form);
std::string seedList(const platform::ScriptedRandom& random);

// Any key that show, state, screen or seeds prints; nothing for an unknown key.
std::optional<std::string> reportValue(const ui::Form& form, const game::GameState& s,
                                       const platform::ScriptedRandom& random,
                                       std::string_view key);

}  // namespace script
