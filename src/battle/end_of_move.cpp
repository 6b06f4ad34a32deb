// The end of every move, and the end of the battle.
#include "battle/battle.h"
#include "game/opponent.h"
#include "game/screens.h"

namespace battle {

using game::chel;
using game::dec;
namespace screens = game::screens;

namespace {

bool beaten(const chel& h) { return h.hp - h.hpreg <= 0; }

void clampAtZero(std::int32_t& v) {
    if (v < 0) v = 0;
}

void capAt(std::int32_t& v, std::int32_t cap) {
    if (v > cap) v = cap;
}

}  // namespace

void endOfMove(game::Game& g) {
    game::GameState& s = g.s;
    window::MainWindow& w = g.w;
    ++g.battleMoves;
    clampAtZero(s.hero1.hp);
    clampAtZero(s.hero1.mp);
    clampAtZero(s.hero2.hp);
    clampAtZero(s.hero2.mp);

    // The computer's whole move, with its own endOfMove, runs here; everything
    // below reads the heroes afresh.
    if (s.mode() == game::Mode::OnePlayer && s.mover() == game::Player::Two)
        game::opponentFor(g.playing).move(g);

    capAt(s.hero1.hp, s.hero1.hpMax);
    capAt(s.hero2.hp, s.hero2.hpMax);
    capAt(s.hero1.mp, s.hero1.mpMax);
    capAt(s.hero2.mp, s.hero2.mpMax);

    w.CGauge1.setProgress(s.hero1.hp);
    w.CGauge2.setProgress(s.hero1.mp);
    w.CGauge3.setProgress(s.hero2.hp);
    w.CGauge4.setProgress(s.hero2.mp);

    showHpMp(g);

    if (!beaten(s.hero1) && !beaten(s.hero2)) return;
    endBattle(g);
}

void showHpMp(game::Game& g) {
    game::GameState& s = g.s;
    window::MainWindow& w = g.w;
    for (chel* h : {&s.hero1, &s.hero2}) {
        h->hpText = dec(h->hp);
        h->mpText = dec(h->mp);
    }
    w.HarHP1.setCaption(s.hero1.hpText);
    w.HarMP1.setCaption(s.hero1.mpText);
    w.HarHP2.setCaption(s.hero2.hpText);
    w.HarMP2.setCaption(s.hero2.mpText);
}

void endBattle(game::Game& g) {
    game::GameState& s = g.s;
    window::MainWindow& w = g.w;
    screens::open(w, screens::Screen::Battle, screens::Screen::MainMenu);
    // Both beaten: player 1's hero is named, the second caption wins.
    if (beaten(s.hero1)) {
        w.Label5.setVisible(true);
        w.Label5.setCaption(
            g.say("{name} выиграл! Поздравляем его со славной победой!", {{"name", s.hero2.name}}));
    }
    if (beaten(s.hero2)) {
        w.Label5.setVisible(true);
        w.Label5.setCaption(
            g.say("{name} выиграл! Поздравляем его со славной победой!", {{"name", s.hero1.name}}));
    }
    // The last move of a won battle is checked again by the move that led to it
    // (the computer's move ends inside player 1's): the battle ends only once.
    if (g.battleUnderWay) {
        g.battleUnderWay = false;
        g.events.battleEnded({beaten(s.hero2) ? 1 : 2, g.battleMoves});
    }
}

}  // namespace battle
