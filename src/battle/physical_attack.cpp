// Physical attacks and the steps every move shares.
#include "battle/body_parts.h"
#include "game/arithmetic.h"
#include "game/game.h"

namespace game {

// No cap here: a hit taken in the same move comes off the uncapped value, and
// endOfMove cuts what is left back to the battle-start values.
void Game::regenerateHeroes() {
    s.hero1.hp += s.hero1.hpreg;
    s.hero1.mp += s.hero1.mpreg;
    s.hero2.hp += s.hero2.hpreg;
    s.hero2.mp += s.hero2.mpreg;
}

// Newest entry first; each entry ends with a blank, which is the only separator.
void Game::addLogEntry(const std::string& text) { w.Memo1.prepend(text); }

void Game::passMove(int next) {
    s.hod = next;
    for (std::size_t k = 0; k < battle::bodyParts.size(); ++k) {
        const auto& part = battle::bodyParts[k];
        const std::size_t i = 2 * k + static_cast<std::size_t>(next - 1);
        w.find(part.procentLabel)->setCaption(s.procentText[i]);
        w.find(part.atakaLabel)->setCaption(s.atakaText[i]);
    }
    w.hodit.setCaption("ходит " + s.hero(next).name);
}

void Game::physicalAttack(int k) {
    const auto& part = battle::bodyParts[static_cast<std::size_t>(k)];
    regenerateHeroes();

    const int attackerNo = s.hod == 2 ? 2 : 1;
    const int defenderNo = 3 - attackerNo;
    chel& attacker = s.hero(attackerNo);
    chel& defender = s.hero(defenderNo);
    const std::int32_t chance = s.hitChance[static_cast<std::size_t>(2 * k + attackerNo - 1)];

    attacker.lastMagic = 0;
    s.roll = rollPercent();
    if (s.roll <= chance) {
        s.roll = rollPercent();
        const std::int32_t r = s.roll + 50;
        const std::int32_t raw = k == battle::kArms ? r * attacker.atak / 100
                                                    : truncatedDamage(attacker.atak, part.damageFactor, r);
        // Armour above 100 turns the hit into healing; the log shows it negative.
        const std::int32_t dealt = (100 - defender.bron) * raw / 100;
        defender.hp -= dealt;
        s.uron = dealt;
        const std::int32_t burn = truncatedProduct(dealt, part.burnFactor);
        s.mpBurn = burn;
        defender.mp -= burn;
        addLogEntry(attacker.name + std::string(part.hitText) + dec(dealt) +
                    std::string(battle::kHitDamageText) + dec(burn) +
                    std::string(battle::kHitBurnText));
    } else {
        addLogEntry(attacker.name + std::string(part.missText));
    }

    passMove(defenderNo);
    endOfMove();
}

}  // namespace game
