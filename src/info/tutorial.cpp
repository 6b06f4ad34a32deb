// The tutorial reader.
#include "game/game.h"

namespace game {

void Game::openTutorial() {}
void Game::tutorialNext() {}
void Game::tutorialBack() {}

}  // namespace game
