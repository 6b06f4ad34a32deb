// Steps of a game's set-up driven through the window, as a player would click them.
#pragma once

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "app/session.h"
#include "game/screens.h"
#include "platform/scripted.h"
#include "support/fixture.h"

namespace steps {

// A user's click; a hidden control cannot be clicked, and the test says so.
inline void press(ui::Control& c) {
    EXPECT_TRUE(c.visible()) << c.name() << " is hidden";
    if (c.visible()) c.click();
}

inline void pressTimes(ui::Control& c, int n) {
    for (int i = 0; i < n; ++i) press(c);
}

// Training points of one player: strength, concentration, agility.
struct Points {
    int sila = 20, konc = 0, lovk = 0;
};

inline void train(window::MainWindow& w, int player, Points p) {
    pressTimes(player == 2 ? w.SilaProkachka2 : w.SilaProkachka1, p.sila);
    pressTimes(player == 2 ? w.KoncProkachka2 : w.KoncProkachka1, p.konc);
    pressTimes(player == 2 ? w.LovkProkachka2 : w.LovkProkachka1, p.lovk);
}

// Main menu to the class screen.
inline void toClassChoice(window::MainWindow& w, bool single, ui::Button& gold) {
    press(single ? w.MulGame : w.Newgame);
    press(gold);
    press(w.Savenames);
}

// Main menu to the training screen, with the classes at these list positions.
inline void toTraining(window::MainWindow& w, bool single, int class1, int class2 = 0,
                       int gold = 650) {
    toClassChoice(w, single, gold == 400 ? w.gold400 : gold == 500 ? w.gold500 : w.gold650);
    w.ChooseHero1.setIndex(class1);
    if (!single) w.ChooseHero2.setIndex(class2);
    press(w.Saveclases);
}

// Main menu to player 1's shop.
inline void toShop(window::MainWindow& w, bool single, int class1, Points p1, int class2 = 0,
                   Points p2 = {}, int gold = 650) {
    toTraining(w, single, class1, class2, gold);
    train(w, 1, p1);
    if (!single) train(w, 2, p2);
    press(w.KonecProkachka);
}

// Every field of a hero, to see that an action left it alone.
inline std::string dump(const game::chel& h) {
    std::string s = h.name + "|" + h.dengiText + "|" + h.silaText + "|" + h.lovkText + "|" +
                    h.koncText + "|" + h.hpText + "|" + h.mpText + "|" + h.hpregText + "|" +
                    h.mpregText + "|" + h.tochText + "|" + h.uclonText + "|" + h.ispartText +
                    "|" + h.atakText + "|" + h.bronText;
    for (int v : {h.dengi, h.clas, h.lastMagic, h.artCount, h.sila, h.lovk, h.konc, h.hp, h.mp,
                  h.hpreg, h.mpreg, h.toch, h.uclon, h.ispart, h.atak, h.bron, h.hpMax, h.mpMax})
        s += "|" + std::to_string(v);
    for (int a : h.arts) s += "," + std::to_string(a);
    return s;
}

inline std::set<std::string> visibleNames(const window::MainWindow& w) {
    std::set<std::string> names;
    for (const ui::Control* c : w.controls())
        if (c->visible()) names.insert(c->name());
    return names;
}

inline std::set<std::string> names(const std::vector<ui::Control*>& controls) {
    std::set<std::string> n;
    for (const ui::Control* c : controls) n.insert(c->name());
    return n;
}

// Seeds and draws of a scripted generator, in the order the game asked for them.
class LoggingRandom final : public platform::Random {
public:
    platform::ScriptedRandom scripted;
    std::vector<std::string> log;

    void seed(std::uint32_t v) override {
        log.push_back("seed " + std::to_string(v));
        scripted.seed(v);
    }
    std::int32_t next() override {
        const std::int32_t v = scripted.next();
        log.push_back("draw " + std::to_string(v));
        return v;
    }
};

// A game whose generator logs the order of seeds and draws.
struct LoggedGame {
    LoggingRandom random;
    platform::FixedClock clock;
    platform::RecordingShell shell;
    app::Session session{random, clock, shell};
    window::MainWindow& w = session.window;
    game::GameState& s = session.game.s;
};

}  // namespace steps
