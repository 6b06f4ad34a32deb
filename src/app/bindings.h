// Which operation each control's click runs.
#pragma once

#include "game/game.h"
#include "window/main_window.h"

namespace app {

void bindHandlers(window::MainWindow& w, game::Game& g);

}  // namespace app
