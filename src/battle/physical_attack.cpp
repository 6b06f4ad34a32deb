// Physical attacks and the steps every move shares.
#include "battle/battle.h"
#include "game/arithmetic.h"
#include "game/body_parts.h"
#include "text/catalogue.h"

namespace battle {

using game::chel;
using game::dec;

// No cap here: a hit taken in the same move comes off the uncapped value, and
// endOfMove cuts what is left back to the battle-start values.
void regenerateHeroes(game::GameState& s) {
    s.hero1.hp += s.hero1.hpreg;
    s.hero1.mp += s.hero1.mpreg;
    s.hero2.hp += s.hero2.hpreg;
    s.hero2.mp += s.hero2.mpreg;
}

// Newest entry first; each entry ends with a blank, which is the only separator.
void addLogEntry(game::Duel& d, const std::string& text) { d.log.add(text); }

// The mover's chances, ranges and name are shown from the state (battle/view.cpp).
// A battle's moves are counted here: a refused press ends its move without passing
// it, and is no move of the battle.
void passMove(game::Duel& d, game::Player next) {
    ++d.battleMoves;
    d.s.hod = game::number(next);
    d.shown.moved = true;
}

void physicalAttack(game::Duel& d, game::BodyPart aim) {
    game::GameState& s = d.s;
    const auto& part = game::rulesOf(aim);
    regenerateHeroes(s);

    const game::Player attackerNo = s.mover();
    const game::Player defenderNo = game::other(attackerNo);
    chel& attacker = s.hero(attackerNo);
    chel& defender = s.hero(defenderNo);
    const std::int32_t chance = s.hitChance[game::chanceIndex(aim, attackerNo)];

    attacker.lastMagic = 0;
    s.roll = game::rollPercent(d);
    if (s.roll <= chance) {
        s.roll = game::rollPercent(d);
        const std::int32_t r = s.roll + 50;
        const std::int32_t raw = aim == game::BodyPart::Arms
                                     ? r * attacker.strikingAttack() / 100
                                     : game::truncatedDamage(attacker.strikingAttack(), part.damageFactor, r);
        // Armour above 100 turns the hit into healing; the log shows it negative.
        const std::int32_t dealt = (100 - defender.bron) * raw / 100;
        defender.hp -= dealt;
        s.uron = dealt;
        const std::int32_t burn = game::truncatedProduct(dealt, part.burnFactor);
        s.mpBurn = burn;
        defender.mp -= burn;
        if (d.log.keeps())
            addLogEntry(d, text::sayTranslated(d.lang, game::hitSentence(part),
                                               {{"name", attacker.name}, {"damage", dec(dealt)}, {"burn", dec(burn)}}));
    } else if (d.log.keeps()) {
        addLogEntry(d, text::sayTranslated(d.lang, game::missSentence(part), {{"name", attacker.name}}));
    }

    passMove(d, defenderNo);
    endOfMove(d);
}

}  // namespace battle
