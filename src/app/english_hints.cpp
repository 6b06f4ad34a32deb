// The English hints state the numbers the rules use: each catalogue pattern names
// the table values it shows ({price}, {mana}, {attack} ...), filled here once.
#include "app/english_hints.h"

#include <mutex>
#include <string>

#include "battle/spells_table.h"
#include "game/classes_table.h"
#include "shop/catalogue.h"
#include "text/catalogue.h"

namespace app {

namespace {

// The English of a hint with the bonuses of inc and, for a spell, its mana.
void make(std::string_view russian, const game::Increments& inc, std::int32_t price,
          const battle::Spell* spell) {
    const auto n = [](std::int32_t v) { return std::to_string(v); };
    // Without a spell, mana and needs are empty strings rather than "0"; the bonuses are always
    // turned into numbers, zeros included.
    const std::string strength = n(inc.sila), concentration = n(inc.konc), agility = n(inc.lovk),
                      hp = n(inc.hp), hpRegeneration = n(inc.hpreg), attack = n(inc.atak),
                      mp = n(inc.mp), mpRegeneration = n(inc.mpreg), defence = n(inc.bron),
                      dodge = n(inc.uclon), accuracy = n(inc.toch), artifactUse = n(inc.ispart),
                      cost = n(price), mana = spell ? n(spell->cost) : std::string(),
                      needs = spell ? n(spell->threshold) : std::string();
    // The Russian text is the key twice: it finds the English pattern, and the filled text is
    // stored under it. Every value is offered for every hint and the pattern picks by name, so a
    // key renamed here must be renamed in the catalogue's patterns too.
    text::setMadeEnglish(russian, text::sayTranslated(text::Language::English, russian,
                                                      {{"strength", strength},
                                                       {"concentration", concentration},
                                                       {"agility", agility},
                                                       {"hp", hp},
                                                       {"hpRegeneration", hpRegeneration},
                                                       {"attack", attack},
                                                       {"mp", mp},
                                                       {"mpRegeneration", mpRegeneration},
                                                       {"defence", defence},
                                                       {"dodge", dodge},
                                                       {"accuracy", accuracy},
                                                       {"artifactUse", artifactUse},
                                                       {"price", cost},
                                                       {"mana", mana},
                                                       {"needs", needs}}));
}

void makeAll() {
    for (const shop::Artifact& a : shop::catalogue) {
        // May be null, for an artifact without a spell; make() allows for that.
        const battle::Spell* spell = battle::artifactSpell(a.id);
        make(a.shopHint, a.effects, a.price, spell);
        // An artifact has one hint in the shop and one in its slot, each with its own pattern but
        // with the same numbers.
        make(a.slotHint, a.effects, a.price, spell);
    }
    // Both spells of a class get the bonuses of the same passive; 7 and 8 are the slots whose
    // spells supply mana and threshold. The price is passed as 0, as these spells are not bought.
    for (const game::HeroClass& c : game::heroClasses) {
        make(c.slot7.hint, c.passive, 0, battle::classSpell(c.id, 7));
        make(c.slot8.hint, c.passive, 0, battle::classSpell(c.id, 8));
    }
}

}  // namespace

void makeEnglishHints() {
    static std::once_flag once;
    // Callers on other threads wait until the first run is done. If makeAll() throws, the flag
    // stays unset and the next call tries again.
    std::call_once(once, makeAll);
}

}  // namespace app
