// The main menu making way for an information screen, and coming back.
#pragma once

#include "game/screens.h"
#include "window/main_window.h"

namespace info {

// The corner pictures frame the information screens too, so they stay; the
// winner's message goes with the menu.
inline void leaveMainMenu(window::MainWindow& w) {
    for (ui::Control* c : game::screens::mainMenu(w))
        if (c != &w.Image3 && c != &w.Image4) c->setVisible(false);
    w.Label5.setVisible(false);
}

// Label5 is not among the menu's controls: a winner's message, once put away, stays away.
inline void returnToMainMenu(window::MainWindow& w) {
    game::screens::show(game::screens::mainMenu(w));
}

}  // namespace info
