// The computer of a single-player game behind one interface: a level sets up the
// computer's hero when player 1 has finished shopping and makes the computer's
// moves. The original is one of them; the others live in computer/.
#pragma once

#include "game/level.h"

namespace game {

class Game;
struct Duel;

class Opponent {
public:
    virtual ~Opponent() = default;
    // The first "Готово" of a single-player shop: the computer's hero is made
    // ready and the battle started (the original's purchases, or a level's build).
    virtual void shop(Game& g) = 0;
    // The computer's move, from endOfMove while hod is 2, on the battle's plain state.
    virtual void move(Duel& d) = 0;
};

// The opponent of a level (defined with the levels, in computer/).
Opponent& opponentFor(Level level);

}  // namespace game
