// The class spells of slots 7 and 8, and the curse whose effect outlasts its move.
#include <algorithm>

#include "battle/body_parts.h"
#include "battle/spells_table.h"
#include "game/game.h"

namespace battle {

using game::chel;

namespace {

// The target's attack is lowered for the rest of the battle: both heroes' attack
// texts and the target's ranges are rebuilt as at the battle start, and the
// target, who moves next, sees its new ranges.
void curse(Cast& c) {
    game::Game& g = c.g;
    g.s.hero1.atakText = game::Game::attackText(g.s.hero1.atak);
    g.s.hero2.atakText = game::Game::attackText(g.s.hero2.atak);
    (c.targetPlayer() == 1 ? g.w.HarAtak1 : g.w.HarAtak2).setCaption(c.target.atakText);
    g.computeAttackRanges(c.targetPlayer());
    for (std::size_t k = 0; k < bodyParts.size(); ++k)
        g.w.find(bodyParts[k].atakaLabel)
            ->setCaption(g.s.atakaText[2 * k + static_cast<std::size_t>(c.targetPlayer() - 1)]);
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
    {1, 7, {"Огненный шар", &chel::mp, 260, 250,
            [](Cast& c) { return c.caster.konc * 4 * c.armour() / 100 + 100; },
            {{{Who::Target, &chel::hp, minusUron}}}, LogForm::Damage, {}, {}, nullptr}},
    {2, 7, {"Комбо удар", &chel::mp, 115, 115,
            [](Cast& c) { return (c.caster.sila + c.caster.lovk) * c.armour() / 100 + 70; },
            {{{Who::Target, &chel::hp, minusUron}}}, LogForm::Damage, {}, {}, nullptr}},
    // The one damage spell that armour does not reduce.
    {2, 8, {"Критический удар", &chel::mp, 120, 120,
            [](Cast& c) { return (c.roll() + 50) * c.caster.atak * 3 / 100; },
            {{{Who::Target, &chel::hp, minusUron}}}, LogForm::Damage, {}, {}, nullptr}},
    // sila x 1.5 + 50, truncated.
    {3, 7, {"Лечение", &chel::mp, 100, 100,
            [](Cast& c) { return 3 * c.caster.sila / 2 + 50; },
            {{{Who::Caster, &chel::hp, plusUron}}}, LogForm::Healed, {}, {}, nullptr}},
    // The third letter of the name is a Latin a.
    {4, 7, {"Удaр зверя", &chel::mp, 200, 240,
            [](Cast& c) { return c.armour() * 200 / 100; },
            {{{Who::Target, &chel::hp, minusUron}, {Who::Caster, &chel::hp, by<160>}}},
            LogForm::Damage, {}, {}, nullptr}},
    // (sila x 1.5 + konc x 2) x (100 - bron) / 100, truncated, + 100.
    {5, 7, {"Воздушный кулак", &chel::mp, 150, 150,
            [](Cast& c) { return (3 * c.caster.sila + 4 * c.caster.konc) * c.armour() / 200 + 100; },
            {{{Who::Target, &chel::hp, minusUron}}}, LogForm::Damage, {}, {}, nullptr}},
    {6, 8, {"Смертельный удар", &chel::mp, 220, 220,
            [](Cast& c) { return c.armour() * c.caster.sila * 3 / 100 + 150; },
            {{{Who::Target, &chel::hp, minusUron}}}, LogForm::Damage, {}, {}, nullptr}},
    {7, 7, {"Обмен жизнями", &chel::mp, 200, 200,
            [](Cast& c) { return (c.caster.sila + 100) * c.armour() / 100; },
            {{{Who::Target, &chel::hp, minusUron}, {Who::Caster, &chel::hp, lovkPlus100}}},
            LogForm::Damage, {}, {}, nullptr}},
    {7, 8, {"Атака медведя", &chel::mp, 100, 100,
            [](Cast& c) { return (c.caster.lovk + c.caster.konc + c.caster.sila) * c.armour() / 100; },
            {{{Who::Target, &chel::hp, minusUron}}}, LogForm::Damage, {}, {}, nullptr}},
    // The mana the caster is missing after the regeneration, before the cost; at
    // full mana the regeneration makes it negative.
    {9, 7, {"Исцеление", &chel::mp, 200, 200,
            [](Cast& c) { return (c.caster.mpMax - c.caster.mp) / 5; },
            {{{Who::Caster, &chel::hp, plusUron}}}, LogForm::Healed, {}, {}, nullptr}},
    {10, 7, {"Проклятие", &chel::mp, 150, 150, nullptr,
             {{{Who::Target, &chel::atak, by<-4>}}}, LogForm::Fixed,
             " сотворил магию \"Проклятие\" ", {}, curse}},
    {10, 8, {"Темная молния", &chel::mp, 280, 280,
             [](Cast& c) { return c.caster.hp / 5 * c.armour() / 100; },
             {{{Who::Target, &chel::hp, minusUron}}}, LogForm::Damage, {}, {}, nullptr}},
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
