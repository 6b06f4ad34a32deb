// The screens: a screen is nothing but the set of controls it shows.
#pragma once

#include <vector>

#include "app/main_window.h"

namespace game::screens {

using Controls = std::vector<ui::Control*>;

Controls mainMenu(app::MainWindow& w);  // the 14 controls of the main menu
Controls gold(app::MainWindow& w);
Controls names(app::MainWindow& w, bool single);
Controls classChoice(app::MainWindow& w, bool single);
Controls training(app::MainWindow& w, bool single);  // without KonecProkachka
Controls shop(app::MainWindow& w, int player);       // without the Art buttons
Controls artButtons(app::MainWindow& w);
Controls battle(app::MainWindow& w);                 // the 89 controls of the battle
Controls tutorial(app::MainWindow& w);
Controls versions(app::MainWindow& w);
Controls credits(app::MainWindow& w);

void show(const Controls& controls);
void hide(const Controls& controls);

}  // namespace game::screens
