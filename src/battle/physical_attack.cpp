// Physical attacks and the steps every move shares.
#include "battle/battle.h"
#include "game/arithmetic.h"
#include "game/body_parts.h"

namespace battle {

using game::chel;
using game::dec;

// No cap here: a hit taken in the same move comes off the uncapped value, and
// endOfMove cuts what is left back to the battle-start values.
void regenerateHeroes(game::Game& g) {
    game::GameState& s = g.s;
    s.hero1.hp += s.hero1.hpreg;
    s.hero1.mp += s.hero1.mpreg;
    s.hero2.hp += s.hero2.hpreg;
    s.hero2.mp += s.hero2.mpreg;
}

// Newest entry first; each entry ends with a blank, which is the only separator.
void addLogEntry(game::Game& g, const std::string& text) { g.w.Memo1.prepend(text); }

void passMove(game::Game& g, int next) {
    g.s.hod = next;
    for (std::size_t k = 0; k < game::bodyParts.size(); ++k) {
        const auto& part = game::bodyParts[k];
        const std::size_t i = 2 * k + static_cast<std::size_t>(next - 1);
        (g.w.*part.procentLabel).setCaption(g.s.procentText[i]);
        (g.w.*part.atakaLabel).setCaption(g.s.atakaText[i]);
    }
    g.w.hodit.setCaption(g.say("ходит {name}", {{"name", g.s.hero(next).name}}));
}

void physicalAttack(game::Game& g, int k) {
    game::GameState& s = g.s;
    const auto& part = game::bodyParts[static_cast<std::size_t>(k)];
    regenerateHeroes(g);

    const int attackerNo = s.hod == 2 ? 2 : 1;
    const int defenderNo = 3 - attackerNo;
    chel& attacker = s.hero(attackerNo);
    chel& defender = s.hero(defenderNo);
    const std::int32_t chance = s.hitChance[static_cast<std::size_t>(2 * k + attackerNo - 1)];

    attacker.lastMagic = 0;
    s.roll = game::rollPercent(g);
    if (s.roll <= chance) {
        s.roll = game::rollPercent(g);
        const std::int32_t r = s.roll + 50;
        const std::int32_t raw = k == game::kArms
                                     ? r * attacker.atak / 100
                                     : game::truncatedDamage(attacker.atak, part.damageFactor, r);
        // Armour above 100 turns the hit into healing; the log shows it negative.
        const std::int32_t dealt = (100 - defender.bron) * raw / 100;
        defender.hp -= dealt;
        s.uron = dealt;
        const std::int32_t burn = game::truncatedProduct(dealt, part.burnFactor);
        s.mpBurn = burn;
        defender.mp -= burn;
        addLogEntry(g, text::sayTranslated(
                           g.lang, game::hitSentence(part),
                           {{"name", attacker.name}, {"damage", dec(dealt)}, {"burn", dec(burn)}}));
    } else {
        addLogEntry(
            g, text::sayTranslated(g.lang, game::missSentence(part), {{"name", attacker.name}}));
    }

    passMove(g, defenderNo);
    endOfMove(g);
}

}  // namespace battle
