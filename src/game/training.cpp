// Training points and the derivation of the characteristics.
#include "game/game.h"

namespace game {

void Game::train(int, Stat) {}
void Game::endTraining() {}

}  // namespace game
