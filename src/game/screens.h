// The screens: a screen is nothing but the set of controls it shows.
#pragma once

#include <vector>

#include "window/main_window.h"

namespace game::screens {

using Controls = std::vector<ui::Control*>;

Controls mainMenu(window::MainWindow& w);  // the 14 controls of the main menu
Controls gold(window::MainWindow& w);
Controls names(window::MainWindow& w, bool single);
Controls classChoice(window::MainWindow& w, bool single);
Controls training(window::MainWindow& w, bool single);  // without KonecProkachka
Controls shop(window::MainWindow& w, int player);       // without the Art buttons
Controls battle(window::MainWindow& w);                 // the 89 controls of the battle
Controls tutorial(window::MainWindow& w);
Controls versions(window::MainWindow& w);
Controls credits(window::MainWindow& w);

void show(const Controls& controls);
void hide(const Controls& controls);

}  // namespace game::screens
