// The damage ranges shown to the attacker: at the battle start and after a curse.
#include "game/arithmetic.h"
#include "game/body_parts.h"
#include "game/flow.h"

namespace game {

std::string attackText(std::int32_t atak) {
    return dec(truncatedProduct(atak, 0.5)) + "-" + dec(truncatedProduct(atak, 1.5));
}

void computeAttackRanges(Game& g, int player) {
    const std::int32_t atak = g.s.hero(player).atak;
    for (std::size_t k = 0; k < bodyParts.size(); ++k) {
        const auto& part = bodyParts[k];
        g.s.atakaText[2 * k + static_cast<std::size_t>(player - 1)] =
            dec(truncatedProduct(atak, part.lowFactor)) + "-" +
            dec(truncatedProduct(atak, part.highFactor));
    }
}

}  // namespace game
