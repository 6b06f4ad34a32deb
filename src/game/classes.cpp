// Class choice: confirmed by the players or drawn at random.
#include "game/game.h"

namespace game {

void Game::saveClasses() {}
void Game::randomClasses() {}

}  // namespace game
