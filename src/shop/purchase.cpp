// Buying an artifact, the column rule and the shop labels.
#include "game/game.h"

namespace game {

void Game::buyArtifact(std::int32_t) {}
void Game::refreshHeroTexts(chel&) {}
void Game::showArtColumns(const chel&) {}
void Game::showShopLabels(const chel&) {}

}  // namespace game
