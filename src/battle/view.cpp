// The battle screen written from the state, and the battle's operations as the
// window's handlers run them: on the game's state, the log going to Memo1, then
// the screen written from what the operations changed.
#include "battle/battle.h"
#include "game/screens.h"
#include "window/battle_controls.h"
#include "window/menu_controls.h"

namespace battle {

namespace {

namespace screens = game::screens;

// Each entry goes to the top of the log as it is made.
class MemoLog final : public game::Log {
public:
    explicit MemoLog(ui::Memo& memo) : memo_(memo) {}
    void add(const std::string& entry) override { memo_.prepend(entry); }

private:
    ui::Memo& memo_;
};

bool beaten(const game::chel& h) { return h.hp - h.hpreg <= 0; }

// The part of the screen a move shows before the computer answers it: the
// mover's chances, ranges and name, a curse's attack text, the point texts.
void showMove(game::Game& g, const game::Shown& shown) {
    const game::GameState& s = g.s;
    window::BattleControls& w = window::battleControls(g.w);
    if (shown.moved) {
        const game::Player mover = s.mover();
        for (const game::BodyPart part : game::kBodyParts) {
            const auto& rules = game::rulesOf(part);
            const std::size_t i = game::chanceIndex(part, mover);
            (w.*rules.procentLabel).setCaption(s.procentText[i]);
            (w.*rules.atakaLabel).setCaption(s.atakaText[i]);
        }
        w.hodit.setCaption(g.say("ходит {name}", {{"name", s.hero(mover).name}}));
    }
    if (shown.cursed)
        (*shown.cursed == game::Player::One ? w.HarAtak1 : w.HarAtak2).setCaption(s.hero(*shown.cursed).atakText);
    if (shown.points) {
        w.HarHP1.setCaption(s.hero1.hpText);
        w.HarMP1.setCaption(s.hero1.mpText);
        w.HarHP2.setCaption(s.hero2.hpText);
        w.HarMP2.setCaption(s.hero2.mpText);
    }
}

// The window's game hears what the rules tell; before the computer thinks, the
// player's move is written to the screen, so the window can paint it first.
class WindowEvents final : public game::Events {
public:
    explicit WindowEvents(game::Game& g) : g_(g) {}
    void watch(const game::Shown& shown) { shown_ = &shown; }
    void gameStarted(game::Mode mode) override { g_.events.gameStarted(mode); }
    void battleStarted() override { g_.events.battleStarted(); }
    void battleEnded(const game::BattleEnd& end) override { g_.events.battleEnded(end); }
    void computerThinking() override {
        if (shown_ != nullptr) showMove(g_, *shown_);
        g_.events.computerThinking();
    }

private:
    game::Game& g_;
    const game::Shown* shown_ = nullptr;
};

template <typename Operation>
void inWindow(game::Game& g, Operation operation) {
    MemoLog log(window::battleControls(g.w).Memo1);
    WindowEvents events(g);
    game::Duel d{g.s, g.random, g.lang, g.playing, events, log, g.battleUnderWay, g.battleMoves};
    events.watch(d.shown);
    operation(d);
    showBattle(g, d.shown);
}

}  // namespace

void showBattle(game::Game& g, const game::Shown& shown) {
    const game::GameState& s = g.s;
    window::BattleControls& w = window::battleControls(g.w);
    showMove(g, shown);
    if (shown.gauges) {
        w.CGauge1.setProgress(s.hero1.hp);
        w.CGauge2.setProgress(s.hero1.mp);
        w.CGauge3.setProgress(s.hero2.hp);
        w.CGauge4.setProgress(s.hero2.mp);
    }
    if (!shown.ended) return;
    screens::open(g.w, screens::Screen::Battle, screens::Screen::MainMenu);
    window::MenuControls& menu = window::menuControls(g.w);
    if (shown.drawn) {
        menu.Label5.setVisible(true);
        menu.Label5.setCaption(g.say("Ничья по согласию сторон", {}));
        return;
    }
    // Both beaten: player 1's hero is named, the second caption wins.
    if (beaten(s.hero1)) {
        menu.Label5.setVisible(true);
        menu.Label5.setCaption(
            g.say("{name} выиграл! Поздравляем его со славной победой!", {{"name", s.hero2.name}}));
    }
    if (beaten(s.hero2)) {
        menu.Label5.setVisible(true);
        menu.Label5.setCaption(
            g.say("{name} выиграл! Поздравляем его со славной победой!", {{"name", s.hero1.name}}));
    }
}

void physicalAttack(game::Game& g, game::BodyPart part) {
    inWindow(g, [part](game::Duel& d) { physicalAttack(d, part); });
}

void castFromSlot(game::Game& g, game::Player p, int k) {
    inWindow(g, [p, k](game::Duel& d) { castFromSlot(d, p, k); });
}

void endBattle(game::Game& g) {
    inWindow(g, [](game::Duel& d) { endBattle(d); });
}

bool agreeDraw(game::Game& g) {
    bool drawn = false;
    inWindow(g, [&drawn](game::Duel& d) { drawn = agreeDraw(d); });
    return drawn;
}

}  // namespace battle
