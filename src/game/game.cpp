// The game's use of the shared random generator.
#include "game/game.h"

namespace game {

void seedFromClock(Game& g) { g.random.seed(static_cast<std::uint32_t>(g.clock.seconds())); }

std::int32_t rollPercent(Game& g) { return g.random.next() % 101; }

}  // namespace game
