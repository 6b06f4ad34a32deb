// The casting protocol shared by all sixteen slots, and the artifact spells.
#include "game/game.h"

namespace game {

void Game::castFromSlot(int, int) {}

}  // namespace game
