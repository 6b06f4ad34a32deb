// Versions, credits, the two links and exit.
#include "game/game.h"

namespace game {

void Game::openVersions() {}
void Game::openCredits() {}
void Game::infoBack() {}
void Game::openDownloadPage() {}
void Game::openMail() {}
void Game::exitGame() { w.close(); }

}  // namespace game
