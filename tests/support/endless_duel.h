// Two-player duels that cannot end, set up by hand on the battle screen (the
// main menu hidden, as starting a game hides it). In the harmless one both
// heroes wear armour of 100, so a hit takes nothing and regeneration keeps them
// at their caps (the long-battle widget test). In the hurting one every hit
// takes hit points and mana, regeneration gives back the mean of it, and the
// hit points are far above what a run of bad luck can take: the gauges and the
// HP/MP labels change on nearly every move, as in a real battle (the move
// benchmarks).
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "app/session.h"
#include "game/body_parts.h"
#include "game/arithmetic.h"
#include "game/screens.h"
#include "window/main_window.h"

namespace testing_support {

// Both heroes' attack and hit chance in the duels.
inline constexpr std::int32_t kDuelAtak = 100;
inline constexpr std::int32_t kDuelHitChance = 50;

struct MeanLoss {
    std::int32_t hp = 0, mp = 0;
};

// What one hero loses a move on average, rounded: he is struck every other
// move, the strikes take the body parts in turn, a strike hits when the roll
// 0..100 is at most the chance and then deals atak x factor x (roll2 + 50) / 100.
inline MeanLoss meanLossPerMove() {
    double hp = 0, mp = 0;
    for (std::size_t k = 0; k < game::bodyParts.size(); ++k) {
        const auto& part = game::bodyParts[k];
        for (std::int32_t roll = 0; roll <= 100; ++roll) {
            const std::int32_t r = roll + 50;
            const std::int32_t dealt = k == game::kArms ? r * kDuelAtak / 100
                                                          : game::truncatedDamage(kDuelAtak, part.damageFactor, r);
            hp += dealt;
            mp += game::truncatedProduct(dealt, part.burnFactor);
        }
    }
    const double perStrike = (kDuelHitChance + 1) / 101.0 / 101.0 / static_cast<double>(game::bodyParts.size());
    return {static_cast<std::int32_t>(hp * perStrike / 2 + 0.5), static_cast<std::int32_t>(mp * perStrike / 2 + 0.5)};
}

enum class Duel { harmless, hurting };

inline void setUpDuel(app::Session& session, Duel kind) {
    game::Game& g = session.game;
    game::GameState& s = g.s;
    window::MainWindow& w = session.window;
    const MeanLoss loss = meanLossPerMove();
    struct Hero {
        game::chel& h;
        const char* name;
        std::int32_t hpreg, mpreg;
    };
    const bool hurting = kind == Duel::hurting;
    const Hero heroes[] = {hurting ? Hero{s.hero1, "Аня", loss.hp, loss.mp} : Hero{s.hero1, "Аня", 7, 3},
                           hurting ? Hero{s.hero2, "Боря", loss.hp, loss.mp} : Hero{s.hero2, "Боря", 5, 2}};
    for (const Hero& v : heroes) {
        v.h.name = v.name;
        v.h.hp = v.h.hpMax = hurting ? 100000 : 1000;
        v.h.mp = v.h.mpMax = hurting ? 100000 : 1000;
        v.h.hpreg = v.hpreg;
        v.h.mpreg = v.mpreg;
        v.h.atak = hurting ? kDuelAtak : 10;
        v.h.bron = hurting ? 0 : 100;
        v.h.sila = v.h.konc = v.h.lovk = 20;
        v.h.clas = 8;  // no class spells
        shop::refreshHeroTexts(g, v.h);
    }
    s.singleGame = 0;
    s.hod = 1;
    // Hits and misses alike, so the log holds both kinds of entry.
    for (std::size_t i = 0; i < s.hitChance.size(); ++i) {
        s.hitChance[i] = kDuelHitChance;
        s.procentText[i] = std::to_string(kDuelHitChance);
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
    w.CGauge1.setProgress(s.hero1.hp);
    w.CGauge2.setProgress(s.hero1.mp);
    w.CGauge3.setProgress(s.hero2.hp);
    w.CGauge4.setProgress(s.hero2.mp);
}

inline void setUpEndlessDuel(app::Session& session) { setUpDuel(session, Duel::harmless); }

// The body-part buttons, which the moves of a long duel take in turn.
inline std::array<ui::Button*, 5> bodyPartButtons(window::MainWindow& w) {
    return {&w.Golova, &w.Grud, &w.Zivot, &w.Ruki, &w.Nogi};
}

}  // namespace testing_support
