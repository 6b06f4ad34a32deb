// Texts of the training screen, shared by the class choice that fills it and
// the training clicks that update it.
#pragma once

#include <string>

#include "game/state.h"

namespace game {

inline constexpr const char* kPointsLeft = "Осталось очков обучения:";

// "Сила-27 Концентрация-45 Ловкость-18", from the texts as last refreshed.
inline std::string baseLine(const chel& hero) {
    return "Сила-" + hero.silaText + " Концентрация-" + hero.koncText + " Ловкость-" +
           hero.lovkText;
}

}  // namespace game
