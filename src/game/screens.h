// The screens: a screen is nothing but the set of controls it shows.
#pragma once

#include <cstdint>
#include <vector>

#include "game/mode.h"
#include "game/player.h"
#include "ui/control.h"
#include "window/form1.h"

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

// The screens by name, for the operations that go from one to the next.
enum class Screen : std::uint8_t {
    MainMenu,
    Gold,
    Names,
    ClassChoice,
    Training,
    Shop,
    Battle,
    Tutorial,
    Versions,
    Credits,
};

// What a screen shows when it opens: the names, classes and training screens show
// player 2's side only in a two-player game; the shop is the shopper's.
Controls shown(window::MainWindow& w, Screen screen, Mode mode, Player shopper);
// What leaving a screen hides: every control it may have shown, for either kind of
// game (the main menu's winner's message with it, the training's end button, the
// shop at player 2's turn with its Art buttons, both information screens).
Controls left(window::MainWindow& w, Screen screen);
// From one screen to the next. Between the main menu and the tutorial or an
// information screen the corner pictures stay as they are: they frame them all.
void open(window::MainWindow& w, Screen from, Screen to, Mode mode = Mode::TwoPlayers,
          Player shopper = Player::One);
// The shop's turn passes to a player: what only the other's shop shows goes, what
// only this player's shows comes.
void passShop(window::MainWindow& w, Player to);

void show(const Controls& controls);
void hide(const Controls& controls);

}  // namespace game::screens
