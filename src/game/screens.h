// The screens: a screen is nothing but the set of controls it shows.
#pragma once

#include <vector>

#include "game/player.h"
#include "window/main_window.h"

namespace game::screens {

using Controls = std::vector<ui::Control*>;

Controls mainMenu(window::MainWindow& w);  // the 14 controls of the main menu
Controls gold(window::MainWindow& w);
Controls names(window::MainWindow& w, bool single);
Controls classChoice(window::MainWindow& w, bool single);
Controls training(window::MainWindow& w, bool single);  // without KonecProkachka
Controls shop(window::MainWindow& w, Player player);    // without the Art buttons
inline Controls shop(window::MainWindow& w, int player) { return shop(w, playerOf(player)); }
Controls artButtons(window::MainWindow& w);             // the shop's Art1..Art21
Controls battle(window::MainWindow& w);                 // the 89 controls of the battle
Controls tutorial(window::MainWindow& w);
Controls versions(window::MainWindow& w);
Controls credits(window::MainWindow& w);
Controls information(window::MainWindow& w);  // the versions and the credits: one back button serves both

void show(const Controls& controls);
void hide(const Controls& controls);
// From one screen to the next: hides what the next one does not show, then shows it.
void change(const Controls& from, const Controls& to);

}  // namespace game::screens
