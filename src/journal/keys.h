// The keys that a journal's queries print and its expect lines compare: each
// control's properties, the window's, the game state, the visible controls and
// the generator's seeds.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/state.h"
#include "ui/form.h"

namespace journal {

using Property = std::pair<std::string, std::string>;

// What the keys are read from.
struct Sources {
    const ui::Form& form;
    const game::GameState& state;
    const std::vector<std::uint32_t>& seeds;
};

// A control's keys in print order; emptyHint keeps an empty hint (expect may ask for it).
std::vector<Property> controlProperties(const ui::Control& c, bool emptyHint = false);
std::vector<Property> formProperties(const ui::Form& form);
std::vector<Property> stateProperties(const game::GameState& s);
// The names of the visible controls, sorted bytewise, separated by one blank.
std::string visibleNames(const ui::Form& form);
std::string seedList(const std::vector<std::uint32_t>& seeds);

// Any key that show, state, screen (visible) or seeds prints; nothing for an unknown key.
std::optional<std::string> lookup(const Sources& from, std::string_view key);

// The whole final state as the recorder checks it: every key of the state, the
// visible controls and the seeds.
std::vector<Property> finalKeys(const Sources& from);

}  // namespace journal
