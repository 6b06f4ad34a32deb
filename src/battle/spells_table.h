// Spells as data: the row type that the artifact and class spell tables share,
// the lookup of a slot's spell and the tests a cast must pass.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "game/duel.h"

namespace battle {

// What a row's functions see of the cast under way.
struct Cast {
    game::Duel& d;
    game::Player casterPlayer;
    game::chel& caster;
    game::chel& target;

    game::Player targetPlayer() const { return game::other(casterPlayer); }
    // The target's armour as the factor (100 - bron) that damage is multiplied by.
    std::int32_t armour() const { return 100 - target.bron; }
    // One roll 0..100 from the shared generator, kept in the game's roll.
    std::int32_t roll();
    std::int32_t uron() const;
};

enum class Who { Caster, Target };

// hero.field += change(cast); an entry without a change is unused.
struct Effect {
    Who who = Who::Caster;
    std::int32_t game::chel::*field = nullptr;
    std::int32_t (*change)(const Cast&) = nullptr;
};

enum class LogForm {
    Damage,  // "{name} сотворил магию "X" и нанес {damage} едениц урона "
    Healed,  // "{name} сотворил магию "X" и востановил {amount} HP "
    Fixed,   // the row's own sentence
};

struct Spell {
    std::string_view name;                          // as the log writes it
    std::int32_t game::chel::*pool = &game::chel::mp;  // tested and paid from: mana, hit points for one spell
    std::int32_t threshold = 0;                     // the caster may cast with at least this much
    std::int32_t cost = 0;
    std::int32_t (*amount)(Cast&) = nullptr;        // into uron; none: uron and uronText stay as they were
    std::array<Effect, 2> effects{};                // in the order they apply
    LogForm log = LogForm::Damage;
    std::string_view fixedText{};        // the log's sentence, for LogForm::Fixed
    std::string_view fixedTextFromA2{};  // where player 1's slot 2 spells it otherwise
    void (*finish)(Cast&) = nullptr;     // after the effects: the curse rebuilds the attack texts
};

// Common changes of the effects.
std::int32_t minusUron(const Cast& c);
std::int32_t plusUron(const Cast& c);
template <std::int32_t N>
std::int32_t by(const Cast&) {
    return N;
}

// The row of an artifact id, of a class's slot 7 or 8; nullptr when it casts nothing.
const Spell* artifactSpell(std::int32_t id);
const Spell* classSpell(std::int32_t clas, int slot);
// The spell of player p's slot k (1..6 artifacts, 7 and 8 the class).
const Spell* spellInSlot(const game::GameState& s, game::Player p, int k);
// Why a press of player p's slot k would cast nothing, in the order it is asked:
// the slot holds no spell (an artifact without one, or an empty slot), the class
// spell there is passive, it is the other player's move, the tested value is below
// the threshold, k is the slot cast last.
enum class CastRefusal { None, NoSpell, Passive, NotYourMove, TooLittle, SameSlot };
CastRefusal castRefusal(const game::GameState& s, game::Player p, int k);
// Whether a press of player p's slot k casts: castRefusal() finds nothing.
bool canCast(const game::GameState& s, game::Player p, int k);

}  // namespace battle
