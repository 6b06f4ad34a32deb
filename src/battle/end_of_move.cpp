// The end of every move, and the end of the battle.
#include "game/game.h"

namespace game {

void Game::endOfMove() {}
void Game::endBattle() {}

}  // namespace game
