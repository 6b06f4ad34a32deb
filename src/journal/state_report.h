// What the queries print: the keys of a control, of the window and of the game
// state, and the lookup of one key for expect, which makes that key's value alone.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/state.h"
#include "ui/form.h"

namespace journal {

using Property = std::pair<std::string, std::string>;

// A control's keys in print order; emptyHint keeps an empty hint (expect may ask for it).
std::vector<Property> controlProperties(const ui::Control& c, bool emptyHint = false);
std::vector<Property> formProperties(const ui::Form& form);
// The keys of state, in print order.
std::vector<Property> stateProperties(const game::GameState& s);

// show NAME, for a control and for the window; state; screen's names; seeds' list.
void printControl(std::ostream& out, const ui::Control& c);
void printForm(std::ostream& out, const ui::Form& form);
void printState(std::ostream& out, const game::GameState& s);
std::string visibleNames(const ui::Form& form);
std::string seedList(const std::vector<std::uint32_t>& seeds);

// Any key that show, state, screen or seeds prints; nothing for an unknown key.
std::optional<std::string> reportValue(const ui::Form& form, const game::GameState& s,
                                       const std::vector<std::uint32_t>& seeds, std::string_view key);

// The whole final state as the recorder checks it: every key of the state, the
// visible controls and the seeds.
std::vector<Property> finalKeys(const ui::Form& form, const game::GameState& s,
                                const std::vector<std::uint32_t>& seeds);

}  // namespace journal
