// The battle folder's operations: strikes, spells, the end of a move and of the
// battle, and the computer opponent. Each runs on the plain state (game::Duel)
// and writes nothing of the window; the window's handlers run them through the
// overloads on game::Game, which write the battle screen from the state after.
#pragma once

#include <string>

#include "game/body_parts.h"
#include "game/duel.h"
#include "game/game.h"

namespace battle {

// Physical attacks and the shared move steps (battle/physical_attack.cpp)
void regenerateHeroes(game::GameState& s);
void addLogEntry(game::Duel& d, const std::string& text);
void passMove(game::Duel& d, game::Player next);
void physicalAttack(game::Duel& d, game::BodyPart part);

// End of move (battle/end_of_move.cpp)
void endOfMove(game::Duel& d);
void endBattle(game::Duel& d);
// Ends the battle under way as a draw (the players agreed); false when no battle is.
bool agreeDraw(game::Duel& d);
// hpText and mpText of both heroes from their values, for the HP/MP labels.
void showHpMp(game::Duel& d);

// Spells (battle/spells.cpp, battle/class_spells.cpp)
void castFromSlot(game::Duel& d, game::Player p, int k);

// The computer opponent (battle/computer.cpp)
void computerMove(game::Duel& d);

// The same operations played in the window (battle/view.cpp): the log goes to
// Memo1, and the battle screen is written from the state once they are done.
void physicalAttack(game::Game& g, game::BodyPart part);
void castFromSlot(game::Game& g, game::Player p, int k);
void endBattle(game::Game& g);
bool agreeDraw(game::Game& g);

// Writes the battle screen's controls from the state: those the operations
// changed, as `shown` names them.
void showBattle(game::Game& g, const game::Shown& shown);

}  // namespace battle
