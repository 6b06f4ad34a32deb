// The end of every move, and the end of the battle.
#include "battle/battle.h"
#include "game/opponent.h"

namespace battle {

using game::chel;
using game::dec;

namespace {

bool beaten(const chel& h) { return h.hp - h.hpreg <= 0; }

void clampAtZero(std::int32_t& v) {
    if (v < 0) v = 0;
}

void capAt(std::int32_t& v, std::int32_t cap) {
    if (v > cap) v = cap;
}

}  // namespace

void endOfMove(game::Duel& d) {
    game::GameState& s = d.s;
    clampAtZero(s.hero1.hp);
    clampAtZero(s.hero1.mp);
    clampAtZero(s.hero2.hp);
    clampAtZero(s.hero2.mp);

    // The computer's whole move, with its own endOfMove, runs here; everything
    // below reads the heroes afresh.
    if (s.mode() == game::Mode::OnePlayer && s.mover() == game::Player::Two)
        game::opponentFor(d.playing).move(d);

    capAt(s.hero1.hp, s.hero1.hpMax);
    capAt(s.hero2.hp, s.hero2.hpMax);
    capAt(s.hero1.mp, s.hero1.mpMax);
    capAt(s.hero2.mp, s.hero2.mpMax);

    // The gauges show the hit and mana points as they are now.
    d.shown.gauges = true;
    showHpMp(d);

    if (!beaten(s.hero1) && !beaten(s.hero2)) return;
    endBattle(d);
}

void showHpMp(game::Duel& d) {
    for (chel* h : {&d.s.hero1, &d.s.hero2}) {
        h->hpText = dec(h->hp);
        h->mpText = dec(h->mp);
    }
    d.shown.points = true;
}

// The screen goes back to the main menu with the winner's message (battle/view.cpp).
void endBattle(game::Duel& d) {
    const game::GameState& s = d.s;
    d.shown.ended = true;
    // The last move of a won battle is checked again by the move that led to it
    // (the computer's move ends inside player 1's): the battle ends only once.
    if (d.battleUnderWay) {
        d.battleUnderWay = false;
        d.events.battleEnded({beaten(s.hero2) ? 1 : 2, d.battleMoves});
    }
}

// The players agree to stop: the battle ends with no winner, the screen going back
// to the main menu as at any end. Nothing of the heroes changes and nothing is drawn.
bool agreeDraw(game::Duel& d) {
    if (!d.battleUnderWay) return false;
    d.battleUnderWay = false;
    d.shown.ended = true;
    d.shown.drawn = true;
    d.events.battleEnded({0, d.battleMoves});
    return true;
}

}  // namespace battle
