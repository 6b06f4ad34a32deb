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
#include "window/main_window.h"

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

using LabelOf = ui::Label window::MainWindow::*;

// A body part's row of the rules.
struct BodyPartRules {
    ui::Button window::MainWindow::*button;  // Golova, Grud, Zivot, Ruki, Nogi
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

using window::Form1;
// clang-format off
inline constexpr std::array<BodyPartRules, 5> bodyParts{{
    {.button = &Form1::Golova, .damageFactor = 1.4, .burnFactor = 0.35,
     .hitText = " ударил(а) в челюсть и нанес(ла) ", .missText = " ударил(а) в челюсть но не попал(а) ",
     .chanceOffset = 40, .chanceMax = 88, .chanceMin = 0, .lowFactor = 0.7, .highFactor = 2.1,
     .procentLabel = &Form1::ProcentGolova, .atakaLabel = &Form1::AtakaGolova},
    {.button = &Form1::Grud, .damageFactor = 1.5, .burnFactor = 0.15,
     .hitText = " ударил(а) в грудь и нанес(ла) ", .missText = " ударил(а) в грудь но не попал(а) ",
     .chanceOffset = 33, .chanceMax = 90, .chanceMin = 2, .lowFactor = 0.75, .highFactor = 2.25,
     .procentLabel = &Form1::ProcentGrud, .atakaLabel = &Form1::AtakaGrud},
    {.button = &Form1::Zivot, .damageFactor = 1.1, .burnFactor = 0.1,
     .hitText = " ударил(а) в живот и нанес(ла) ", .missText = " ударил(а) в живот но не попал(а) ",
     .chanceOffset = 20, .chanceMax = 94, .chanceMin = 6, .lowFactor = 0.55, .highFactor = 1.65,
     .procentLabel = &Form1::ProcentZivot, .atakaLabel = &Form1::atakaZivot},
    {.button = &Form1::Ruki, .damageFactor = 1.0, .burnFactor = 0.05,
     .hitText = " ударил(а) по рукам и нанес(ла) ", .missText = " ударил(а) по рукам но не попал(а) ",
     .chanceOffset = 16, .chanceMax = 96, .chanceMin = 8, .lowFactor = 0.5, .highFactor = 1.5,
     .procentLabel = &Form1::ProcentRuki, .atakaLabel = &Form1::AtakaRuki},
    {.button = &Form1::Nogi, .damageFactor = 0.6, .burnFactor = 0.0,
     .hitText = " ударил(а) по ногам и нанес(ла) ", .missText = " ударил(а) по ногам но не попал(а) ",
     .chanceOffset = 3, .chanceMax = 100, .chanceMin = 12, .lowFactor = 0.3, .highFactor = 0.9,
     .procentLabel = &Form1::ProcentNogi, .atakaLabel = &Form1::AtakaNogi},
}};
// clang-format on
static_assert(bodyParts.size() == std::size(kBodyParts));

constexpr const BodyPartRules& rulesOf(BodyPart part) { return bodyParts[indexOf(part)]; }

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
