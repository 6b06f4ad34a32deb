// Keyboard play in battle: 1..5 strike, F1..F8 cast from the mover's slots.
#pragma once

#include <string_view>

#include "game/state.h"
#include "ui/control.h"
#include "window/form1.h"

namespace app {

// The control a battle key stands for: only while the battle screen is shown and
// only a visible control; null when the key means nothing now.
ui::Control* battleKeyTarget(window::MainWindow& w, const game::GameState& s, std::string_view key);

// Clicks the control a battle key stands for, exactly as a mouse click would.
// Returns whether the key meant anything.
bool pressBattleKey(window::MainWindow& w, const game::GameState& s, std::string_view key);

}  // namespace app
