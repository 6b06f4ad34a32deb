// The shop's "Готово": hand-over to player 2, the computer's purchases, the battle start.
#include "game/game.h"

namespace game {

void Game::konecShop1Click() {}
void Game::handOverShop() {}
void Game::computerShopping() {}
void Game::startBattle() {}

}  // namespace game
