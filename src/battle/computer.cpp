// The computer opponent's moves.
#include "game/game.h"

namespace game {

void Game::computerMove() {}

}  // namespace game
