// The five body parts, in their fixed order everywhere: head, chest, belly, arms, legs.
#pragma once

#include <array>
#include <string_view>

namespace battle {

struct BodyPart {
    std::string_view button;       // Golova, Grud, Zivot, Ruki, Nogi
    std::string_view caption;
    double damageFactor;           // arms: counted in whole numbers instead
    double burnFactor;             // share of the dealt damage burned from the defender's mana
    std::string_view hitText;      // log texts, each beginning and ending with a blank
    std::string_view missText;
    int chanceOffset;              // chance = attacker's toch - offset - defender's uclon,
    int chanceMax;                 // capped at the maximum first,
    int chanceMin;                 // then raised to the minimum
    double lowFactor;              // the damage range shown: atak x low .. atak x high
    double highFactor;
    std::string_view procentLabel; // the labels that show the mover's chance and range
    std::string_view atakaLabel;
};

inline constexpr int kArms = 3;

// clang-format off
inline constexpr std::array<BodyPart, 5> bodyParts{{
    {"Golova", "Голова", 1.4, 0.35,
        " ударил(а) в челюсть и нанес(ла) ", " ударил(а) в челюсть но не попал(а) ",
        40, 88, 0, 0.7, 2.1, "ProcentGolova", "AtakaGolova"},
    {"Grud", "Грудь", 1.5, 0.15,
        " ударил(а) в грудь и нанес(ла) ", " ударил(а) в грудь но не попал(а) ",
        33, 90, 2, 0.75, 2.25, "ProcentGrud", "AtakaGrud"},
    {"Zivot", "Живот", 1.1, 0.1,
        " ударил(а) в живот и нанес(ла) ", " ударил(а) в живот но не попал(а) ",
        20, 94, 6, 0.55, 1.65, "ProcentZivot", "atakaZivot"},
    {"Ruki", "Руки", 1.0, 0.05,
        " ударил(а) по рукам и нанес(ла) ", " ударил(а) по рукам но не попал(а) ",
        16, 96, 8, 0.5, 1.5, "ProcentRuki", "AtakaRuki"},
    {"Nogi", "Ноги", 0.6, 0.0,
        " ударил(а) по ногам и нанес(ла) ", " ударил(а) по ногам но не попал(а) ",
        3, 100, 12, 0.3, 0.9, "ProcentNogi", "AtakaNogi"},
}};
// clang-format on
static_assert(bodyParts.size() == 5);

// Common texts of a hit's log entry.
inline constexpr std::string_view kHitDamageText = " едениц урона сжег(ла)";
inline constexpr std::string_view kHitBurnText = " маны противника ";

}  // namespace battle
