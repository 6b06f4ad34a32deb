// Which operation each control's click runs.
#pragma once

#include "app/main_window.h"
#include "game/game.h"

namespace app {

void bindHandlers(MainWindow& w, game::Game& g);

}  // namespace app
