// The class spells of slots 7 and 8, and the curse whose effect outlasts its move.
#include <algorithm>

#include "battle/spells_table.h"
#include "game/flow.h"

namespace battle {

using game::chel;

namespace {

// The target's attack is lowered for the rest of the battle: both heroes' attack
// texts and the target's ranges are rebuilt as at the battle start; the screen
// shows the target's text, and the target, who moves next, its new ranges.
void curse(Cast& c) {
    game::GameState& s = c.d.s;
    s.hero1.atakText = game::attackText(s.hero1.atak);
    s.hero2.atakText = game::attackText(s.hero2.atak);
    game::computeAttackRanges(s, c.targetPlayer());
    c.d.shown.cursed = c.targetPlayer();
}

std::int32_t lovkPlus100(const Cast& c) { return c.caster.lovk + 100; }

struct ClassSpell {
    std::int32_t clas;
    int slot;
    Spell spell;
};

// Passive class spells have no row. Every test and cost is in mana; every
// division truncates toward zero; the operations run in the order written.
// The products with 1.5 are exact halves, so they are counted in whole numbers.
// clang-format off
constexpr std::array<ClassSpell, 12> classSpells{{
    {1, 7, {.name = "Огненный шар", .threshold = 260, .cost = 250,
            .amount = [](Cast& c) { return c.caster.konc * 4 * c.armour() / 100 + 100; },
            .effects = {{{Who::Target, &chel::hp, minusUron}}}}},
    {2, 7, {.name = "Комбо удар", .threshold = 115, .cost = 115,
            .amount = [](Cast& c) { return (c.caster.sila + c.caster.lovk) * c.armour() / 100 + 70; },
            .effects = {{{Who::Target, &chel::hp, minusUron}}}}},
    // The one damage spell that armour does not reduce.
    {2, 8, {.name = "Критический удар", .threshold = 120, .cost = 120,
            .amount = [](Cast& c) { return (c.roll() + 50) * c.caster.strikingAttack() * 3 / 100; },
            .effects = {{{Who::Target, &chel::hp, minusUron}}}}},
    // sila x 1.5 + 50, truncated.
    {3, 7, {.name = "Лечение", .threshold = 100, .cost = 100,
            .amount = [](Cast& c) { return 3 * c.caster.sila / 2 + 50; },
            .effects = {{{Who::Caster, &chel::hp, plusUron}}}, .log = LogForm::Healed}},
    // The third letter of the name is a Latin a.
    {4, 7, {.name = "Удaр зверя", .threshold = 200, .cost = 240,
            .amount = [](Cast& c) { return c.armour() * 200 / 100; },
            .effects = {{{Who::Target, &chel::hp, minusUron}, {Who::Caster, &chel::hp, by<160>}}}}},
    // (sila x 1.5 + konc x 2) x (100 - bron) / 100, truncated, + 100.
    {5, 7, {.name = "Воздушный кулак", .threshold = 150, .cost = 150,
            .amount = [](Cast& c) { return (3 * c.caster.sila + 4 * c.caster.konc) * c.armour() / 200 + 100; },
            .effects = {{{Who::Target, &chel::hp, minusUron}}}}},
    {6, 8, {.name = "Смертельный удар", .threshold = 220, .cost = 220,
            .amount = [](Cast& c) { return c.armour() * c.caster.sila * 3 / 100 + 150; },
            .effects = {{{Who::Target, &chel::hp, minusUron}}}}},
    {7, 7, {.name = "Обмен жизнями", .threshold = 200, .cost = 200,
            .amount = [](Cast& c) { return (c.caster.sila + 100) * c.armour() / 100; },
            .effects = {{{Who::Target, &chel::hp, minusUron}, {Who::Caster, &chel::hp, lovkPlus100}}}}},
    {7, 8, {.name = "Атака медведя", .threshold = 100, .cost = 100,
            .amount = [](Cast& c) { return (c.caster.lovk + c.caster.konc + c.caster.sila) * c.armour() / 100; },
            .effects = {{{Who::Target, &chel::hp, minusUron}}}}},
    // The mana the caster is missing after the regeneration, before the cost; at
    // full mana the regeneration makes it negative.
    {9, 7, {.name = "Исцеление", .threshold = 200, .cost = 200,
            .amount = [](Cast& c) { return (c.caster.mpMax - c.caster.mp) / 5; },
            .effects = {{{Who::Caster, &chel::hp, plusUron}}}, .log = LogForm::Healed}},
    {10, 7, {.name = "Проклятие", .threshold = 150, .cost = 150,
             .effects = {{{Who::Target, &chel::atak, by<-4>}}},
             .log = LogForm::Fixed, .fixedText = "{name} сотворил магию \"Проклятие\" ", .finish = curse}},
    {10, 8, {.name = "Темная молния", .threshold = 280, .cost = 280,
             .amount = [](Cast& c) { return c.caster.hp / 5 * c.armour() / 100; },
             .effects = {{{Who::Target, &chel::hp, minusUron}}}}},
}};
// clang-format on

}  // namespace

const Spell* classSpell(std::int32_t clas, int slot) {
    const auto row = std::find_if(classSpells.begin(), classSpells.end(), [=](const ClassSpell& c) {
        return c.clas == clas && c.slot == slot;
    });
    return row == classSpells.end() ? nullptr : &row->spell;
}

}  // namespace battle
