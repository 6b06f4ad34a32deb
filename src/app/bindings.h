// Which operation each control's click runs.
#pragma once

#include "game/game.h"
#include "window/form1.h"

namespace app {

void bindHandlers(window::MainWindow& w, game::Game& g);

}  // namespace app
