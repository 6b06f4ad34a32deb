// The five body parts, in their fixed order everywhere: head, chest, belly, arms, legs.
// The battle start and the strikes both read them.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string>
#include <string_view>

#include "game/player.h"
#include "ui/control.h"
#include "window/form1.h"

namespace game {

// The body parts a strike aims at, in the order of the table below.
enum class BodyPart : std::uint8_t { Head, Chest, Belly, Arms, Legs };

inline constexpr BodyPart kBodyParts[] = {BodyPart::Head, BodyPart::Chest, BodyPart::Belly,
                                          BodyPart::Arms, BodyPart::Legs};

constexpr std::size_t indexOf(BodyPart part) { return static_cast<std::size_t>(part); }

// Where the ten-entry tables (hitChance, procentText, atakaText) keep a part's
// value for an attacker: 2k for player 1, 2k + 1 for player 2.
constexpr std::size_t chanceIndex(BodyPart part, Player attacker) {
    return 2 * indexOf(part) + (attacker == Player::Two ? 1 : 0);
}

using LabelOf = ui::Label window::BattleControls::*;

// A body part's row of the rules.
struct BodyPartRules {
    ui::Button window::BattleControls::*button;  // Golova, Grud, Zivot, Ruki, Nogi
    double damageFactor;           // arms: counted in whole numbers instead
    double burnFactor;             // share of the dealt damage burned from the defender's mana
    std::string_view hitText;      // log texts, each beginning and ending with a blank
    std::string_view missText;
    int chanceOffset;              // chance = attacker's toch - offset - defender's uclon,
    int chanceMax;                 // capped at the maximum first,
    int chanceMin;                 // then raised to the minimum
    double lowFactor;              // the damage range shown: atak x low .. atak x high
    double highFactor;
    LabelOf procentLabel;          // the labels that show the mover's chance and range
    LabelOf atakaLabel;
};

inline constexpr int kArms = static_cast<int>(BodyPart::Arms);

// The table, in the order of kBodyParts (game/body_parts.cpp: its control columns
// need the battle's controls, which only that file and the controls' users see).
extern const std::array<BodyPartRules, 5> bodyParts;

inline const BodyPartRules& rulesOf(BodyPart part) { return bodyParts[indexOf(part)]; }

// Common texts of a hit's log entry.
inline constexpr std::string_view kHitDamageText = " едениц урона сжег(ла)";
inline constexpr std::string_view kHitBurnText = " маны противника ";

// A hit's and a miss's whole entry, the sentences the catalogue translates:
// the texts above with the places of the attacker's name and the numbers.
inline std::string hitSentence(const BodyPartRules& part) {
    return "{name}" + std::string(part.hitText) + "{damage}" + std::string(kHitDamageText) +
           "{burn}" + std::string(kHitBurnText);
}
inline std::string missSentence(const BodyPartRules& part) {
    return "{name}" + std::string(part.missText);
}

}  // namespace game
