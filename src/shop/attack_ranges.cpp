// The damage ranges shown to the attacker: at the battle start and after a curse.
#include "battle/body_parts.h"
#include "game/arithmetic.h"
#include "game/game.h"

namespace game {

std::string Game::attackText(std::int32_t atak) {
    return dec(truncatedProduct(atak, 0.5)) + "-" + dec(truncatedProduct(atak, 1.5));
}

void Game::computeAttackRanges(int player) {
    const std::int32_t atak = s.hero(player).atak;
    for (std::size_t k = 0; k < battle::bodyParts.size(); ++k) {
        const auto& part = battle::bodyParts[k];
        s.atakaText[2 * k + static_cast<std::size_t>(player - 1)] =
            dec(truncatedProduct(atak, part.lowFactor)) + "-" +
            dec(truncatedProduct(atak, part.highFactor));
    }
}

}  // namespace game
