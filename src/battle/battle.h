// The battle folder's operations: strikes, spells, the end of a move and of the
// battle, and the computer opponent.
#pragma once

#include <string>

#include "game/body_parts.h"
#include "game/game.h"

namespace battle {

// Physical attacks and the shared move steps (battle/physical_attack.cpp)
void regenerateHeroes(game::Game& g);
void addLogEntry(game::Game& g, const std::string& text);
void passMove(game::Game& g, game::Player next);
void physicalAttack(game::Game& g, game::BodyPart part);

// End of move (battle/end_of_move.cpp)
void endOfMove(game::Game& g);
void endBattle(game::Game& g);
// hpText and mpText of both heroes from their values, shown on the HP/MP labels.
void showHpMp(game::Game& g);

// Spells (battle/spells.cpp, battle/class_spells.cpp)
void castFromSlot(game::Game& g, game::Player p, int k);

// The computer opponent (battle/computer.cpp)
void computerMove(game::Game& g);

}  // namespace battle
