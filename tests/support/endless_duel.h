// A two-player duel that cannot end, set up by hand on the battle screen (the
// main menu hidden, as starting a game hides it): both
// heroes wear armour of 100, so a hit takes nothing and regeneration keeps them
// at their caps. Used by the long-battle widget test and the move benchmarks.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "app/session.h"
#include "game/screens.h"

namespace testing_support {

inline void setUpEndlessDuel(app::Session& session) {
    game::Game& g = session.game;
    game::GameState& s = g.s;
    window::MainWindow& w = session.window;
    struct Hero {
        game::chel& h;
        const char* name;
        std::int32_t hpreg, mpreg;
    };
    for (const Hero& v : {Hero{s.hero1, "Аня", 7, 3}, Hero{s.hero2, "Боря", 5, 2}}) {
        v.h.name = v.name;
        v.h.hp = v.h.hpMax = 1000;
        v.h.mp = v.h.mpMax = 1000;
        v.h.hpreg = v.hpreg;
        v.h.mpreg = v.mpreg;
        v.h.atak = 10;
        v.h.bron = 100;
        v.h.sila = v.h.konc = v.h.lovk = 20;
        v.h.clas = 8;  // no class spells
        shop::refreshHeroTexts(g, v.h);
    }
    s.singleGame = 0;
    s.hod = 1;
    // Hits and misses alike, so the log holds both kinds of entry.
    for (std::size_t i = 0; i < s.hitChance.size(); ++i) {
        s.hitChance[i] = 50;
        s.procentText[i] = "50";
    }
    game::computeAttackRanges(g, 1);
    game::computeAttackRanges(g, 2);
    w.Memo1.setText("");
    game::screens::hide(game::screens::mainMenu(w));
    game::screens::show(game::screens::battle(w));
    w.CGauge1.setMaxValue(s.hero1.hpMax);
    w.CGauge2.setMaxValue(s.hero1.mpMax);
    w.CGauge3.setMaxValue(s.hero2.hpMax);
    w.CGauge4.setMaxValue(s.hero2.mpMax);
}

// The body-part buttons, which the moves of a long duel take in turn.
inline std::array<ui::Button*, 5> bodyPartButtons(window::MainWindow& w) {
    return {&w.Golova, &w.Grud, &w.Zivot, &w.Ruki, &w.Nogi};
}

}  // namespace testing_support
