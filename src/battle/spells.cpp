// The casting protocol shared by all sixteen slots, and the artifact spells.
#include <algorithm>

#include "battle/battle.h"
#include "battle/spells_table.h"
#include "game/classes_table.h"
#include "text/catalogue.h"

namespace battle {

using game::chel;

// Each call draws a new number and replaces the one in s.roll, so a formula that needs the same
// roll twice must keep the result in a local.
std::int32_t Cast::roll() {
    d.s.roll = game::rollPercent(d);
    return d.s.roll;
}

// Read from the state when called, not copied into the cast: an effect gets the right number only
// because castFromSlot stores the row's amount before it applies the effects.
std::int32_t Cast::uron() const { return d.s.uron; }

// castFromSlot only ever adds, so the sign of a loss comes from here. With bron above 100 the
// amount is negative and the target gains: at bron 120, id 6 gives -20 * 50 / 100 = -10, and this
// turns it into +10 hp.
std::int32_t minusUron(const Cast& c) { return -c.uron(); }
std::int32_t plusUron(const Cast& c) { return c.uron(); }

namespace {

// Rows are found by id, not by position, so gaps between ids are fine; an artifact whose id has no
// row casts nothing.
struct ArtifactSpell {
    std::int32_t id;
    Spell spell;
};

// Every division truncates toward zero; the operations run in the order written.
// clang-format off
constexpr std::array<ArtifactSpell, 12> artifactSpells{{
    {6, {.name = "Струя воды", .threshold = 50, .cost = 50,
         .amount = [](Cast& c) { return c.armour() * 50 / 100; },
         .effects = {{{Who::Target, &chel::hp, minusUron}}}}},
    {7, {.name = "Ледяная глыба", .threshold = 55, .cost = 55,
         .amount = [](Cast& c) { return c.armour() * 60 / 100; },
         .effects = {{{Who::Target, &chel::hp, minusUron}}}}},
    {8, {.name = "Сильный удар", .threshold = 150, .cost = 150,
         .amount = [](Cast& c) {
             const std::int32_t x = (c.roll() + 50) * c.caster.strikingAttack() * 3 / 100;
             return c.armour() * x / 100;
         },
         .effects = {{{Who::Target, &chel::hp, minusUron}}}}},
    {10, {.name = "Святое слово", .threshold = 80, .cost = 80,
          .effects = {{{Who::Caster, &chel::hp, by<100>}}},
          .log = LogForm::Fixed,
          .fixedText = "{name} сотворил магию \"Святое слово\" и востоновил 100 НР "}},
    // The one spell that is tested and paid with hit points.
    {11, {.name = "Востоновление маны", .pool = &chel::hp, .threshold = 100, .cost = 100,
          .effects = {{{Who::Caster, &chel::mp, by<100>}}},
          .log = LogForm::Fixed,
          .fixedText = "{name} сотворил магию \"Востоновление маны\" и востоновил 100 МР ",
          .fixedTextFromA2 = "{name} сотворил магию \"Востоновление маны\" и востановил 100 МР "}},
    {14, {.name = "Лечение", .threshold = 80, .cost = 80,
          .effects = {{{Who::Caster, &chel::hp, by<150>}}},
          .log = LogForm::Fixed,
          .fixedText = "{name} сотворил магию \"Лечение\" и востановил 150 НР "}},
    {16, {.name = "Сжигание маны", .threshold = 400, .cost = 400,
          .amount = [](Cast& c) {
              const std::int32_t x = (c.roll() + 50) * c.caster.strikingAttack() * 5 / 100;
              return c.armour() * x / 100;
          },
          .effects = {{{Who::Target, &chel::mp, by<-200>}, {Who::Target, &chel::hp, minusUron}}}}},
    {17, {.name = "Укус вампира", .threshold = 300, .cost = 300,
          .amount = [](Cast& c) { return c.armour() * 300 / 100; },
          .effects = {{{Who::Caster, &chel::hp, by<300>}, {Who::Target, &chel::hp, minusUron}}}}},
    {18, {.name = "Взгляд Незелрува", .threshold = 250, .cost = 250,
          .amount = [](Cast& c) { return c.armour() * 400 / 100; },
          .effects = {{{Who::Target, &chel::hp, minusUron}}}}},
    // sila x 8.5 x (100 - bron) / 100, truncated: 8.5 is 17 / 2 exactly, so in
    // whole numbers it is sila x 17 x (100 - bron) / 200.
    {19, {.name = "Магия силы", .threshold = 450, .cost = 450,
          .amount = [](Cast& c) { return c.caster.sila * 17 * c.armour() / 200; },
          .effects = {{{Who::Target, &chel::hp, minusUron}}}}},
    {20, {.name = "Магия концентрации", .threshold = 450, .cost = 450,
          .amount = [](Cast& c) { return c.caster.konc * 17 * c.armour() / 200; },
          .effects = {{{Who::Target, &chel::hp, minusUron}}}}},
    {21, {.name = "Магия ловкости", .threshold = 450, .cost = 450,
          .amount = [](Cast& c) { return c.armour() * c.caster.lovk * 10 / 100; },
          .effects = {{{Who::Target, &chel::hp, minusUron}}}}},
}};
// clang-format on

// The caster's entry in the battle log.
std::string logEntry(text::Language lang, const Spell& spell, const std::string& caster,
                     const std::string& uronText, game::Player p, int k) {
    const std::string_view name = text::translate(lang, spell.name);
    switch (spell.log) {
        case LogForm::Damage:
            return text::say(lang,
                             "{name} сотворил магию \"{spell}\" и нанес {damage} едениц урона ",
                             {{"name", caster}, {"spell", name}, {"damage", uronText}});
        case LogForm::Healed:
            return text::say(lang, "{name} сотворил магию \"{spell}\" и востановил {amount} HP ",
                             {{"name", caster}, {"spell", name}, {"amount", uronText}});
        // These sentences already contain the spell's name and number, so only the caster's name
        // is filled in below.
        case LogForm::Fixed:
            break;
    }
    // Id 11 is the row with a second spelling: player 1 casting it from slot 2 gets that one,
    // while any other slot, or player 2, gets fixedText.
    const std::string_view sentence = p == game::Player::One && k == 2 && !spell.fixedTextFromA2.empty()
                                          ? spell.fixedTextFromA2
                                          : spell.fixedText;
    return text::sayTranslated(lang, sentence, {{"name", caster}});
}

}  // namespace

// The pointer leads into the constant table, so it stays valid and the caller frees nothing.
const Spell* artifactSpell(std::int32_t id) {
    const auto row = std::find_if(artifactSpells.begin(), artifactSpells.end(),
                                  [id](const ArtifactSpell& a) { return a.id == id; });
    return row == artifactSpells.end() ? nullptr : &row->spell;
}

const Spell* spellInSlot(const game::GameState& s, game::Player p, int k) {
    // Keeps the index into arts within 0..5 for slots 1 to 6; slots 7 and 8 are looked up by class
    // under their own number.
    if (k < 1 || k > 8) return nullptr;
    const chel& hero = s.hero(p);
    if (k <= 6) return artifactSpell(hero.arts[static_cast<std::size_t>(k - 1)]);
    return classSpell(hero.clas, k);
}

CastRefusal castRefusal(const game::GameState& s, game::Player p, int k) {
    const Spell* spell = spellInSlot(s, p, k);
    if (spell == nullptr) {
        const game::HeroClass* c = k >= 7 && k <= 8 ? game::findClass(s.hero(p).clas) : nullptr;
        const bool passive = c != nullptr && (k == 7 ? c->slot7 : c->slot8).passive;
        return passive ? CastRefusal::Passive : CastRefusal::NoSpell;
    }
    if (s.hod != game::number(p)) return CastRefusal::NotYourMove;
    const chel& caster = s.hero(p);
    if (caster.*spell->pool < spell->threshold) return CastRefusal::TooLittle;
    if (caster.lastMagic == k) return CastRefusal::SameSlot;
    return CastRefusal::None;
}

bool canCast(const game::GameState& s, game::Player p, int k) { return castRefusal(s, p, k) == CastRefusal::None; }

void castFromSlot(game::Duel& d, game::Player p, int k) {
    game::GameState& s = d.s;
    // The tests see the values before this move's regeneration; a refused press
    // changes nothing and only ends the move.
    if (canCast(s, p, k)) {
        // Never null here, since canCast has already found the spell.
        const Spell& spell = *spellInSlot(s, p, k);
        chel& caster = s.hero(p);
        chel& target = s.hero(game::other(p));
        // Holds references, so amounts and effects see the heroes as they stand at each step. The
        // roles come from p, so passMove changing hod does not swap them.
        Cast cast{d, p, caster, target};

        caster.lastMagic = k;
        regenerateHeroes(s);
        passMove(d, game::other(p));
        // Runs after regeneration and before payment: with mpMax 500, mp 300 and mpreg 20, class
        // 9's slot 7 heals (500 - 320) / 5 = 36.
        if (spell.amount != nullptr) {
            s.uron = spell.amount(cast);
            s.uronText = game::dec(s.uron);
        }
        caster.*spell.pool -= spell.cost;
        if (d.log.keeps()) addLogEntry(d, logEntry(d.lang, spell, caster.name, s.uronText, p, k));
        for (const Effect& e : spell.effects) {
            // An unused entry also has a null field, so it must be skipped before the field is
            // reached.
            if (e.change == nullptr) continue;
            chel& hero = e.who == Who::Caster ? caster : target;
            hero.*e.field += e.change(cast);
        }
        if (spell.finish != nullptr) spell.finish(cast);

        // Out-of-range values are shown until endOfMove corrects them.
        showHpMp(d);
    }
    // Must stay last: hod already names the other player, so against the computer this call plays
    // its whole answering move before returning.
    endOfMove(d);
}

}  // namespace battle
