// The session's wiring: the window made first, the rules' captions on it, then the handlers.
#include "app/session.h"

#include "battle/battle.h"
#include "window/main_window.h"

namespace app {

Session::Session(platform::Random& random, platform::Clock& clock, platform::Shell& shell,
                 const window::Pictures& pictures, text::Language language)
    : window_(std::make_unique<window::MainWindow>(pictures)), window(*window_), form(*window_),
      game(window, random, clock, shell, links(), language) {
    makeEnglishHints();
    // The captions that come from the rules' tables, before anything is shown.
    game::captionClasses(window);
    shop::captionArtifacts(window);
    info::fillInformationMemos(window, game.links);
    game::translateWindow(game);
    bindHandlers(window, game);
}

Session::~Session() = default;

bool Session::onMainMenu() const { return window.Newgame.visible(); }

std::optional<std::string> Session::agreeDraw() {
    if (!battle::agreeDraw(game)) return std::string("agreed-draw: only in a battle");
    return std::nullopt;
}

}  // namespace app
