// Physical attacks and the steps every move shares.
#include "game/game.h"

namespace game {

void Game::regenerateHeroes() {}
void Game::addLogEntry(const std::string&) {}
void Game::passMove(int) {}
void Game::physicalAttack(int) {}

}  // namespace game
