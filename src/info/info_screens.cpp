// Versions, credits, the two links and exit.
#include "app/settings.h"
#include "game/game.h"
#include "game/screens.h"
#include "info/menu.h"

namespace game {

void Game::openVersions() {
    info::leaveMainMenu(w);
    screens::show(screens::versions(w));
}

void Game::openCredits() {
    info::leaveMainMenu(w);
    screens::show(screens::credits(w));
}

// One button serves both screens, so it hides the controls of both.
void Game::infoBack() {
    info::returnToMainMenu(w);
    screens::hide({&w.Memo3, &w.Button5, &w.Memo4, &w.StaticText1, &w.StaticText2});
}

void Game::openDownloadPage() {
    shell.open(std::string(app::kDownloadUrl), platform::ShowCommand::Show);
}

// The subject goes as it is, underscore and all; encoding it is the shell's business.
void Game::openMail() {
    shell.open(
        "mailto:" + std::string(app::kMailAddress) + "?x-priority=normal&subject=Тема_письма",
        platform::ShowCommand::ShowNormal);
}

// Closing the window ends the program; nothing is kept, so nothing is asked.
void Game::exitGame() { w.close(); }

}  // namespace game
