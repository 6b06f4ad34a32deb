// Values of one kind passed where another is meant. Built as it stands, every
// line is right and the file compiles; built with one of the MISTAKE_ macros,
// the one wrong line must stop the compiler (tests/cmake/compile_fail.cmake).
#include "game/body_parts.h"
#include "game/flow.h"
#include "game/player.h"

namespace {

[[maybe_unused]] std::size_t chestOfPlayerTwo() {
#if defined(MISTAKE_PLAYER_FOR_BODY_PART)
    return game::chanceIndex(game::Player::Two, game::Player::Two);
#elif defined(MISTAKE_BODY_PART_FOR_PLAYER)
    return game::chanceIndex(game::BodyPart::Chest, game::BodyPart::Chest);
#elif defined(MISTAKE_NUMBER_FOR_PLAYER)
    return game::chanceIndex(game::BodyPart::Chest, 2);
#else
    return game::chanceIndex(game::BodyPart::Chest, game::Player::Two);
#endif
}

[[maybe_unused]] void trainPlayerOne(game::Game& g) {
#if defined(MISTAKE_NUMBER_FOR_TRAINED_PLAYER)
    game::train(g, 1, game::Stat::Sila);
#else
    game::train(g, game::Player::One, game::Stat::Sila);
#endif
}

}  // namespace
