// One running game: the window, the rules and the services they use, wired together.
#pragma once

#include "app/bindings.h"
#include "app/main_window.h"
#include "game/game.h"

namespace app {

struct Session {
    Session(platform::Random& random, platform::Clock& clock, platform::Shell& shell,
            const Pictures& pictures = embeddedPictures())
        : window(pictures), game(window, random, clock, shell) {
        bindHandlers(window, game);
    }
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    MainWindow window;
    game::Game game;
};

}  // namespace app
