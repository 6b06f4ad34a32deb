// Training points and the derivation of the characteristics.
#include "game/arithmetic.h"
#include "game/classes_table.h"
#include "game/flow.h"
#include "game/training_texts.h"
#include "window/training_controls.h"

namespace game {

namespace {

// The characteristics that follow from the three base values, computed once.
void derive(chel& h) {
    h.hp = 25 * h.sila;
    h.hpreg = truncatedProduct(h.sila, 0.3);
    h.atak = h.sila;
    h.mp = 20 * h.konc;
    h.mpreg = truncatedProduct(h.konc, 0.3);
    h.bron = h.konc / 3;
    h.uclon = 2 * h.lovk;
    h.toch = 3 * h.lovk;
    h.ispart = h.lovk;
}

// The passive class spells: lasting bonuses on top of the derived values.
void addClassBonus(chel& h) {
    const HeroClass* c = findClass(h.clas);
    if (c == nullptr) return;
    addIncrements(h, c->passive);
}

// The base value a training button raises, and its text.
struct Trained {
    std::int32_t& value;
    std::string& text;
};

Trained trained(chel& hero, Stat stat) {
    switch (stat) {
        case Stat::Sila: return {hero.sila, hero.silaText};
        case Stat::Konc: return {hero.konc, hero.koncText};
        case Stat::Lovk: break;
    }
    return {hero.lovk, hero.lovkText};
}

}  // namespace

void deriveCharacteristics(chel& hero) {
    derive(hero);
    addClassBonus(hero);
}

void train(Game& g, Player player, Stat stat) {
    GameState& s = g.s;
    window::TrainingControls& w = window::trainingControls(g.w);
    chel& hero = s.hero(player);
    const bool second = player == Player::Two;
    std::int32_t& ochki = second ? s.ochki2 : s.ochki1;
    std::string& ochkiText = second ? s.ochki2Text : s.ochki1Text;
    if (canTrain(s, player)) {
        const Trained t = trained(hero, stat);
        t.value += 1;
        t.text = dec(t.value);
        ochki -= 1;
        ochkiText = dec(ochki);
        (second ? w.Ostalos2 : w.Ostalos1).setCaption(pointsLeft(g.lang, ochkiText));
        (second ? w.HarProkachka2 : w.HarProkachka1).setCaption(baseLine(g.lang, hero));
    }
    // Player 2's buttons exist only with two players, so they always wait for both.
    const bool done = !second && s.mode() == Mode::OnePlayer ? s.ochki1 == 0
                                                              : s.ochki1 == 0 && s.ochki2 == 0;
    if (done) w.KonecProkachka.setVisible(true);
}

}  // namespace game
