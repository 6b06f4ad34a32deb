// The keys of the game's state and of a control, in the order the scenario runner
// prints them: what a scenario checks and what a network game compares.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/state.h"
#include "ui/control.h"

namespace app {

using Property = std::pair<std::string, std::string>;

// NAME.visible, NAME.caption, NAME.hint (the empty one only when asked), and the
// kind's own keys: text, index, min, max, progress.
std::vector<Property> controlKeys(const ui::Control& c, bool emptyHint);
// Both heroes' keys, then the game-wide values.
std::vector<Property> stateKeys(const game::GameState& s);
// One key of those; nothing for an unknown key.
std::optional<std::string> stateValue(const game::GameState& s, std::string_view key);

}  // namespace app
