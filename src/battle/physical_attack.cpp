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
void regenerateHeroes(game::Game& g) {
    game::GameState& s = g.s;
    s.hero1.hp += s.hero1.hpreg;
    s.hero1.mp += s.hero1.mpreg;
    s.hero2.hp += s.hero2.hpreg;
    s.hero2.mp += s.hero2.mpreg;
}

// Newest entry first; each entry ends with a blank, which is the only separator.
void addLogEntry(game::Game& g, const std::string& text) { g.w.Memo1.prepend(text); }

void passMove(game::Game& g, game::Player next) {
    g.s.hod = game::number(next);
    for (const game::BodyPart part : game::kBodyParts) {
        const auto& rules = game::rulesOf(part);
        const std::size_t i = game::chanceIndex(part, next);
        (g.w.*rules.procentLabel).setCaption(g.s.procentText[i]);
        (g.w.*rules.atakaLabel).setCaption(g.s.atakaText[i]);
    }
    g.w.hodit.setCaption(g.say("ходит {name}", {{"name", g.s.hero(next).name}}));
}

void physicalAttack(game::Game& g, game::BodyPart aim) {
    game::GameState& s = g.s;
    const auto& part = game::rulesOf(aim);
    regenerateHeroes(g);

    const game::Player attackerNo = s.mover();
    const game::Player defenderNo = game::other(attackerNo);
    chel& attacker = s.hero(attackerNo);
    chel& defender = s.hero(defenderNo);
    const std::int32_t chance = s.hitChance[game::chanceIndex(aim, attackerNo)];

    attacker.lastMagic = 0;
    s.roll = game::rollPercent(g);
    if (s.roll <= chance) {
        s.roll = game::rollPercent(g);
        const std::int32_t r = s.roll + 50;
        const std::int32_t raw = aim == game::BodyPart::Arms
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
