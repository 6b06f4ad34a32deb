// The game folder's operations: the screen flow, the class choice, the training,
// and what the battle start shares with the strikes and spells.
#pragma once

#include <cstdint>
#include <string>

#include "game/game.h"

namespace game {

enum class Stat { Sila, Konc, Lovk };

// The class screen's captions from the class table, set once at start-up.
void captionClasses(window::MainWindow& w);

// Screen flow (game/screen_flow.cpp)
void startGame(Game& g, Mode mode);  // Newgame (two players), MulGame (one)
void chooseGold(Game& g, std::int32_t amount);
void saveNames(Game& g);
void toMainMenu(Game& g);  // Button6

// Class choice (game/classes.cpp)
void saveClasses(Game& g);    // Saveclases, "Готово"
void randomClasses(Game& g);  // Saveclases2, "Случайные классы"

// Training (game/training.cpp)
void train(Game& g, Player player, Stat stat);
// Whether player's training buttons still raise anything: points are left.
inline bool canTrain(const GameState& s, Player player) {
    return (player == Player::Two ? s.ochki2 : s.ochki1) != 0;
}
// The nine derived characteristics from the three base values, with the
// class's passive bonus on top: done once, when training ends.
void deriveCharacteristics(chel& hero);

// Damage ranges (game/attack_ranges.cpp), shown at the battle start and after a curse.
// "low-high" of atak × 0.5 and atak × 1.5, the text of HarAtak1/HarAtak2; an
// attack below zero shows 0-0, as it deals nothing.
std::string attackText(std::int32_t atak);
// The five damage ranges of a player's attacks into atakaText at chanceIndex(part, player).
void computeAttackRanges(GameState& s, Player player);
inline void computeAttackRanges(Game& g, Player player) { computeAttackRanges(g.s, player); }
inline void computeAttackRanges(Game& g, int player) { computeAttackRanges(g, playerOf(player)); }

}  // namespace game
