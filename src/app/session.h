// One running game: the window, the rules and the services they use, wired together.
#pragma once

#include "app/bindings.h"
#include "app/english_hints.h"
#include "app/settings.h"
#include "game/flow.h"
#include "game/game.h"
#include "info/info.h"
#include "shop/shop.h"
#include "window/main_window.h"

namespace app {

struct Session {
    Session(platform::Random& random, platform::Clock& clock, platform::Shell& shell,
            const window::Pictures& pictures = window::embeddedPictures(),
            text::Language language = text::Language::Russian)
        : window(pictures), game(window, random, clock, shell, links(), language) {
        makeEnglishHints();
        // The captions that come from the rules' tables, before anything is shown.
        game::captionClasses(window);
        shop::captionArtifacts(window);
        info::fillInformationMemos(window, game.links);
        game::translateWindow(game);
        bindHandlers(window, game);
    }
    // Plays in another language; only before anything has happened, while the
    // window still shows its design texts.
    void useLanguage(text::Language language) {
        game.lang = language;
        game::translateWindow(game);
    }
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    window::MainWindow window;
    game::Game game;
};

}  // namespace app
