// Why a user's press would change nothing of the game now, said in the game's
// language: the one answer that the status line, the slots' hints, the screen
// reader and the page in the browser all give. The rules decide (battle::castRefusal,
// shop::purchaseRefusal, game::canTrain); this says it with the figures.
#pragma once

#include <optional>
#include <string>

#include "game/game.h"
#include "ui/action.h"

namespace app {

// The reason the action would be refused by the rules, or an empty text when it
// would go through or is not a press the rules answer (typing, a choice, Esc, a
// control the user cannot reach at all). side: the player this window plays in a
// network game, whose presses on the other side's move or controls are refused too;
// none in a game on one computer.
std::string refusalReason(const game::Game& g, const ui::Action& action,
                          std::optional<game::Player> side = std::nullopt);

// The reason a press of player's spell slot k (1..8) would cast nothing; empty when it casts.
std::string slotRefusal(const game::Game& g, game::Player player, int k,
                        std::optional<game::Player> side = std::nullopt);

}  // namespace app
