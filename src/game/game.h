// The game: the state, the window and the outside services that the rules reach.
// The operations live in the header of their folder (game/flow.h, shop/shop.h,
// battle/battle.h, info/info.h); each changes the state first and then the
// controls of the window. The window is only named here: a file that touches its
// controls includes the headers of the groups it touches (window/battle_controls.h
// ...) and reaches them through their accessors (window::battleControls(g.w)).
#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "game/events.h"
#include "game/level.h"
#include "game/state.h"
#include "platform/clock.h"
#include "platform/random.h"
#include "platform/shell.h"
#include "text/source.h"
#include "window/form1.h"

namespace game {

// The two addresses of the versions screen, fixed when the program is built.
struct Links {
    std::string downloadUrl;
    std::string mailAddress;
};

class Game {
public:
    Game(window::MainWindow& window, platform::Random& randomSource, platform::Clock& clockSource,
         platform::Shell& desktopShell, Links versionLinks, text::Language language = text::Language::Russian)
        : w(window), random(randomSource), clock(clockSource), shell(desktopShell), links(std::move(versionLinks)),
          lang(language) {}
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    GameState s;
    window::MainWindow& w;
    platform::Random& random;
    platform::Clock& clock;
    platform::Shell& shell;
    const Links links;
    text::Language lang;  // of every text the rules show; chosen before the game starts
    // How the computer of the next single-player game plays; chosen on the main menu.
    Level level = Level::Classic;
    // The level of the game under way, taken from level when a single-player game
    // starts (a two-player game ignores it), so a change on the menu waits for the next game.
    Level playing = Level::Classic;
    // What the rules tell the world; anyone may subscribe.
    EventHub events;
    // The battle under way, for its end's report: a battle ends once, however
    // many strikes of its last move find both heroes beaten.
    bool battleUnderWay = false;
    std::int32_t battleMoves = 0;

    // A text, and a sentence with its placeholders filled, in the game's language.
    std::string_view tr(text::Source t) const { return text::tr(lang, t); }
    std::string say(text::Source t, std::initializer_list<text::Value> values) const {
        return text::say(lang, t, values);
    }
};

// The window's design texts in the game's language: every caption, hint, item and
// memo line that the catalogue knows, replaced once before the window is shown.
void translateWindow(Game& g);

// Randomness: the generator seeded from the clock; a roll 0..100.
void seedFromClock(Game& g);
std::int32_t rollPercent(Game& g);

}  // namespace game
