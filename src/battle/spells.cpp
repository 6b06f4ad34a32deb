// The casting protocol shared by all sixteen slots, and the artifact spells.
#include <algorithm>

#include "battle/spells_table.h"
#include "game/game.h"

namespace battle {

using game::chel;

std::int32_t Cast::roll() {
    g.s.roll = g.rollPercent();
    return g.s.roll;
}

std::int32_t Cast::uron() const { return g.s.uron; }

std::int32_t minusUron(const Cast& c) { return -c.uron(); }
std::int32_t plusUron(const Cast& c) { return c.uron(); }

namespace {

struct ArtifactSpell {
    std::int32_t id;
    Spell spell;
};

// Every division truncates toward zero; the operations run in the order written.
// clang-format off
constexpr std::array<ArtifactSpell, 12> artifactSpells{{
    {6, {"Струя воды", &chel::mp, 50, 50,
         [](Cast& c) { return c.armour() * 50 / 100; },
         {{{Who::Target, &chel::hp, minusUron}}}, LogForm::Damage, {}, {}, nullptr}},
    {7, {"Ледяная глыба", &chel::mp, 55, 55,
         [](Cast& c) { return c.armour() * 60 / 100; },
         {{{Who::Target, &chel::hp, minusUron}}}, LogForm::Damage, {}, {}, nullptr}},
    {8, {"Сильный удар", &chel::mp, 150, 150,
         [](Cast& c) {
             const std::int32_t x = (c.roll() + 50) * c.caster.atak * 3 / 100;
             return c.armour() * x / 100;
         },
         {{{Who::Target, &chel::hp, minusUron}}}, LogForm::Damage, {}, {}, nullptr}},
    {10, {"Святое слово", &chel::mp, 80, 80, nullptr,
          {{{Who::Caster, &chel::hp, by<100>}}}, LogForm::Fixed,
          " сотворил магию \"Святое слово\" и востоновил 100 НР ", {}, nullptr}},
    // The one spell that is tested and paid with hit points.
    {11, {"Востоновление маны", &chel::hp, 100, 100, nullptr,
          {{{Who::Caster, &chel::mp, by<100>}}}, LogForm::Fixed,
          " сотворил магию \"Востоновление маны\" и востоновил 100 МР ",
          " сотворил магию \"Востоновление маны\" и востановил 100 МР ", nullptr}},
    {14, {"Лечение", &chel::mp, 80, 80, nullptr,
          {{{Who::Caster, &chel::hp, by<150>}}}, LogForm::Fixed,
          " сотворил магию \"Лечение\" и востановил 150 НР ", {}, nullptr}},
    {16, {"Сжигание маны", &chel::mp, 400, 400,
          [](Cast& c) {
              const std::int32_t x = (c.roll() + 50) * c.caster.atak * 5 / 100;
              return c.armour() * x / 100;
          },
          {{{Who::Target, &chel::mp, by<-200>}, {Who::Target, &chel::hp, minusUron}}},
          LogForm::Damage, {}, {}, nullptr}},
    {17, {"Укус вампира", &chel::mp, 300, 300,
          [](Cast& c) { return c.armour() * 300 / 100; },
          {{{Who::Caster, &chel::hp, by<300>}, {Who::Target, &chel::hp, minusUron}}},
          LogForm::Damage, {}, {}, nullptr}},
    {18, {"Взгляд Незелрува", &chel::mp, 250, 250,
          [](Cast& c) { return c.armour() * 400 / 100; },
          {{{Who::Target, &chel::hp, minusUron}}}, LogForm::Damage, {}, {}, nullptr}},
    // sila x 8.5 x (100 - bron) / 100, truncated: 8.5 is 17 / 2 exactly, so in
    // whole numbers it is sila x 17 x (100 - bron) / 200.
    {19, {"Магия силы", &chel::mp, 450, 450,
          [](Cast& c) { return c.caster.sila * 17 * c.armour() / 200; },
          {{{Who::Target, &chel::hp, minusUron}}}, LogForm::Damage, {}, {}, nullptr}},
    {20, {"Магия концентрации", &chel::mp, 450, 450,
          [](Cast& c) { return c.caster.konc * 17 * c.armour() / 200; },
          {{{Who::Target, &chel::hp, minusUron}}}, LogForm::Damage, {}, {}, nullptr}},
    {21, {"Магия ловкости", &chel::mp, 450, 450,
          [](Cast& c) { return c.armour() * c.caster.lovk * 10 / 100; },
          {{{Who::Target, &chel::hp, minusUron}}}, LogForm::Damage, {}, {}, nullptr}},
}};
// clang-format on

std::string logText(const Spell& spell, const std::string& uronText, int p, int k) {
    switch (spell.log) {
        case LogForm::Damage:
            return " сотворил магию \"" + std::string(spell.name) + "\" и нанес " + uronText +
                   " едениц урона ";
        case LogForm::Healed:
            return " сотворил магию \"" + std::string(spell.name) + "\" и востановил " +
                   uronText + " HP ";
        case LogForm::Fixed:
            break;
    }
    if (p == 1 && k == 2 && !spell.fixedTextFromA2.empty()) return std::string(spell.fixedTextFromA2);
    return std::string(spell.fixedText);
}

}  // namespace

const Spell* artifactSpell(std::int32_t id) {
    const auto row = std::find_if(artifactSpells.begin(), artifactSpells.end(),
                                  [id](const ArtifactSpell& a) { return a.id == id; });
    return row == artifactSpells.end() ? nullptr : &row->spell;
}

const Spell* spellInSlot(const game::GameState& s, int p, int k) {
    if ((p != 1 && p != 2) || k < 1 || k > 8) return nullptr;
    const chel& hero = s.hero(p);
    if (k <= 6) return artifactSpell(hero.arts[static_cast<std::size_t>(k - 1)]);
    return classSpell(hero.clas, k);
}

bool canCast(const game::GameState& s, int p, int k) {
    const Spell* spell = spellInSlot(s, p, k);
    if (spell == nullptr || s.hod != p) return false;
    const chel& caster = s.hero(p);
    return caster.*spell->pool >= spell->threshold && caster.lastMagic != k;
}

}  // namespace battle

namespace game {

void Game::castFromSlot(int p, int k) {
    // The tests see the values before this move's regeneration; a refused press
    // changes nothing and only ends the move.
    if (battle::canCast(s, p, k)) {
        const battle::Spell& spell = *battle::spellInSlot(s, p, k);
        chel& caster = s.hero(p);
        chel& target = s.hero(3 - p);
        battle::Cast cast{*this, p, caster, target};

        caster.lastMagic = k;
        regenerateHeroes();
        passMove(3 - p);
        if (spell.amount != nullptr) {
            s.uron = spell.amount(cast);
            s.uronText = dec(s.uron);
        }
        caster.*spell.pool -= spell.cost;
        addLogEntry(caster.name + battle::logText(spell, s.uronText, p, k));
        for (const battle::Effect& e : spell.effects) {
            if (e.change == nullptr) continue;
            chel& hero = e.who == battle::Who::Caster ? caster : target;
            hero.*e.field += e.change(cast);
        }
        if (spell.finish != nullptr) spell.finish(cast);

        // Out-of-range values are shown until endOfMove corrects them.
        showHpMp();
    }
    endOfMove();
}

}  // namespace game
