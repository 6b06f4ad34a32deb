// The damage ranges shown to the attacker: at the battle start and after a curse.
#include <algorithm>

#include "game/arithmetic.h"
#include "game/body_parts.h"
#include "game/flow.h"

namespace game {

std::string attackText(std::int32_t atak) {
    atak = std::max(atak, 0);
    return dec(truncatedProduct(atak, 0.5)) + "-" + dec(truncatedProduct(atak, 1.5));
}

void computeAttackRanges(GameState& s, Player player) {
    const std::int32_t atak = s.hero(player).strikingAttack();
    for (const BodyPart part : kBodyParts) {
        const auto& rules = rulesOf(part);
        s.atakaText[chanceIndex(part, player)] = dec(truncatedProduct(atak, rules.lowFactor)) +
                                                   "-" + dec(truncatedProduct(atak, rules.highFactor));
    }
}

}  // namespace game
