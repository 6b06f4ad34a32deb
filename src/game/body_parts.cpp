// The body parts' table: the numbers and texts of the rules beside the controls
// that show them.
#include "game/body_parts.h"

#include "window/battle_controls.h"

namespace game {

using window::BattleControls;
// clang-format off
constinit const std::array<BodyPartRules, 5> bodyParts{{
    {.button = &BattleControls::Golova, .damageFactor = 1.4, .burnFactor = 0.35,
     .hitText = " ударил(а) в челюсть и нанес(ла) ", .missText = " ударил(а) в челюсть но не попал(а) ",
     .chanceOffset = 40, .chanceMax = 88, .chanceMin = 0, .lowFactor = 0.7, .highFactor = 2.1,
     .procentLabel = &BattleControls::ProcentGolova, .atakaLabel = &BattleControls::AtakaGolova},
    {.button = &BattleControls::Grud, .damageFactor = 1.5, .burnFactor = 0.15,
     .hitText = " ударил(а) в грудь и нанес(ла) ", .missText = " ударил(а) в грудь но не попал(а) ",
     .chanceOffset = 33, .chanceMax = 90, .chanceMin = 2, .lowFactor = 0.75, .highFactor = 2.25,
     .procentLabel = &BattleControls::ProcentGrud, .atakaLabel = &BattleControls::AtakaGrud},
    {.button = &BattleControls::Zivot, .damageFactor = 1.1, .burnFactor = 0.1,
     .hitText = " ударил(а) в живот и нанес(ла) ", .missText = " ударил(а) в живот но не попал(а) ",
     .chanceOffset = 20, .chanceMax = 94, .chanceMin = 6, .lowFactor = 0.55, .highFactor = 1.65,
     .procentLabel = &BattleControls::ProcentZivot, .atakaLabel = &BattleControls::atakaZivot},
    {.button = &BattleControls::Ruki, .damageFactor = 1.0, .burnFactor = 0.05,
     .hitText = " ударил(а) по рукам и нанес(ла) ", .missText = " ударил(а) по рукам но не попал(а) ",
     .chanceOffset = 16, .chanceMax = 96, .chanceMin = 8, .lowFactor = 0.5, .highFactor = 1.5,
     .procentLabel = &BattleControls::ProcentRuki, .atakaLabel = &BattleControls::AtakaRuki},
    {.button = &BattleControls::Nogi, .damageFactor = 0.6, .burnFactor = 0.0,
     .hitText = " ударил(а) по ногам и нанес(ла) ", .missText = " ударил(а) по ногам но не попал(а) ",
     .chanceOffset = 3, .chanceMax = 100, .chanceMin = 12, .lowFactor = 0.3, .highFactor = 0.9,
     .procentLabel = &BattleControls::ProcentNogi, .atakaLabel = &BattleControls::AtakaNogi},
}};
// clang-format on
static_assert(std::size(bodyParts) == std::size(kBodyParts));

}  // namespace game
