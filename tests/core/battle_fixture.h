// A battle set up by hand: two heroes with round numbers, the battle screen
// shown, player 1 to move, and every hit chance at 50 % unless a test says otherwise.
#pragma once

#include <string>

#include "game/screens.h"
#include "support/fixture.h"

namespace battle_tests {

struct HeroSetup {
    std::string name;
    std::int32_t hp, hpMax, hpreg, mp, mpMax, mpreg, atak, bron;
    std::int32_t sila = 20, konc = 20, lovk = 20;
};

inline void setUp(game::chel& h, const HeroSetup& v) {
    h.name = v.name;
    h.hp = v.hp;
    h.hpMax = v.hpMax;
    h.hpreg = v.hpreg;
    h.mp = v.mp;
    h.mpMax = v.mpMax;
    h.mpreg = v.mpreg;
    h.atak = v.atak;
    h.bron = v.bron;
    h.sila = v.sila;
    h.konc = v.konc;
    h.lovk = v.lovk;
    h.atakText = game::attackText(v.atak);
    h.clas = 8;  // both class slots passive unless a test picks a class
}

struct BattleFixture : testing_support::GameFixture {
    BattleFixture() {
        setUp(s.hero1, {"Аня", 500, 1000, 7, 500, 1000, 3, 10, 0});
        setUp(s.hero2, {"Боря", 500, 1000, 5, 500, 1000, 2, 10, 0});
        s.singleGame = 0;
        s.hod = 1;
        for (int i = 0; i < 10; ++i) {
            s.hitChance[i] = 50;
            s.procentText[i] = "c" + std::to_string(i);
        }
        game::computeAttackRanges(g, 1);
        game::computeAttackRanges(g, 2);
        game::screens::show(game::screens::battle(w));
        startGauges();
    }

    // The gauges' ranges are the caps, as the battle start leaves them.
    void startGauges() {
        w.CGauge1.setMaxValue(s.hero1.hpMax);
        w.CGauge2.setMaxValue(s.hero1.mpMax);
        w.CGauge3.setMaxValue(s.hero2.hpMax);
        w.CGauge4.setMaxValue(s.hero2.mpMax);
    }

    // A move that misses (the legs, rolled 100 against a chance below 100).
    void miss() {
        draws({100});
        w.Nogi.click();
    }

    bool battleShown() const { return w.Golova.visible(); }
};

}  // namespace battle_tests
