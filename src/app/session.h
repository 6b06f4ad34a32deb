// One running game: the window, the rules and the services they use, wired together.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "app/bindings.h"
#include "app/english_hints.h"
#include "app/settings.h"
#include "game/flow.h"
#include "game/game.h"
#include "info/info.h"
#include "shop/shop.h"
#include "window/form1.h"
#include "window/pictures.h"

namespace app {

struct Session {
    Session(platform::Random& random, platform::Clock& clock, platform::Shell& shell,
            const window::Pictures& pictures = window::embeddedPictures(),
            text::Language language = text::Language::Russian);
    ~Session();
    // Plays in another language; only before anything has happened, while the
    // window still shows its design texts.
    void useLanguage(text::Language language) {
        game.lang = language;
        game::translateWindow(game);
    }
    // The level of the next single-player game, as "computer LEVEL [VERSION]" or
    // --computer give it: refused (with the reason) off the main menu, for an
    // unknown word or for a version the level no longer plays.
    std::optional<std::string> chooseComputer(std::string_view choice) {
        const game::LevelChoice chosen = game::chooseLevel(choice);
        if (!chosen.level) return chosen.refused;
        if (!onMainMenu()) return std::string("computer: only on the main menu");
        game.level = *chosen.level;
        return std::nullopt;
    }
    // Ends the battle under way as a draw both sides agreed on ("agreed-draw", the
    // game menu's "Ничья"): refused, with the reason, when no battle is under way.
    std::optional<std::string> agreeDraw();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

private:
    // Held apart, so that a file that touches no control is not rebuilt when one
    // changes; a file that does includes the group of controls it touches.
    std::unique_ptr<window::MainWindow> window_;
    bool onMainMenu() const;

public:
    window::MainWindow& window;
    // The same window as the form the journal and the binding see.
    ui::Form& form;
    game::Game game;
};

}  // namespace app
