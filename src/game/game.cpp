// The game's use of the shared random generator.
#include "game/game.h"

namespace game {

void Game::seedFromClock() { random.seed(static_cast<std::uint32_t>(clock.seconds())); }

std::int32_t Game::rollPercent() { return random.next() % 101; }

}  // namespace game
