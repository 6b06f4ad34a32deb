// Texts of the training screen, shared by the class choice that fills it and
// the training clicks that update it.
#pragma once

#include <string>

#include "game/state.h"
#include "text/catalogue.h"

namespace game {

// "Осталось очков обучения:20".
inline std::string pointsLeft(text::Language lang, const std::string& ochkiText) {
    return text::say(lang, "Осталось очков обучения:{points}", {{"points", ochkiText}});
}

// "Сила-27 Концентрация-45 Ловкость-18", from the texts as last refreshed.
inline std::string baseLine(text::Language lang, const chel& hero) {
    return text::say(lang, "Сила-{sila} Концентрация-{konc} Ловкость-{lovk}",
                     {{"sila", hero.silaText}, {"konc", hero.koncText}, {"lovk", hero.lovkText}});
}

}  // namespace game
