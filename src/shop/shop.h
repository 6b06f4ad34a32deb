// The shop folder's operations: the shop's opening after training, buying, and
// the shop's "Готово" (hand-over to player 2, the computer's purchases, the battle start).
#pragma once

#include <cstdint>

#include "game/game.h"

namespace shop {

// The shop buttons' captions and hints from the catalogue, set once at start-up.
void captionArtifacts(window::MainWindow& w);

// The end of training, KonecProkachka: the characteristics derived and player 1's shop opened.
void endTraining(game::Game& g);

// Buying (shop/purchase.cpp)
// Why the hero could not buy artifact id now: there is no such artifact, the gold
// falls short of its price, six artifacts are bought already.
enum class PurchaseRefusal { None, NoSuchArtifact, TooLittleGold, SixBought };
PurchaseRefusal purchaseRefusal(const game::chel& hero, std::int32_t id);
void buyArtifact(game::Game& g, std::int32_t id);
void refreshHeroTexts(game::Game& g, game::chel& hero);
void showArtColumns(game::Game& g, const game::chel& hero);
void showShopLabels(game::Game& g, const game::chel& hero);  // the nine characteristic labels

// Battle preparation (shop/battle_preparation.cpp, shop/battle_start.cpp)
void konecShop1Click(game::Game& g);
void handOverShop(game::Game& g);
void computerShopping(game::Game& g);
void startBattle(game::Game& g);

}  // namespace shop
