// Training points and the derivation of the characteristics.
#include "game/arithmetic.h"
#include "game/game.h"
#include "game/training_texts.h"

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
    switch (h.clas) {
        case 1:  // Огненный щит
        case 3:  // Магическая броня
            h.bron += 5;
            break;
        case 4: h.hpreg += 5; break;    // Тотем
        case 5: h.uclon += 25; break;   // Помощь ветра
        case 6: h.atak += 15; break;    // Невидимый клинок
        case 8:                         // Атакующая и Защитная аура
            h.atak += 10;
            h.toch += 20;
            h.bron += 5;
            break;
        case 9: h.hp += 350; break;     // Вечная жизнь
        default: break;
    }
}

}  // namespace

void Game::train(int player, Stat stat) {
    chel& hero = s.hero(player);
    std::int32_t& ochki = player == 2 ? s.ochki2 : s.ochki1;
    std::string& ochkiText = player == 2 ? s.ochki2Text : s.ochki1Text;
    if (ochki != 0) {
        switch (stat) {
            case Stat::Sila:
                hero.sila += 1;
                hero.silaText = dec(hero.sila);
                break;
            case Stat::Konc:
                hero.konc += 1;
                hero.koncText = dec(hero.konc);
                break;
            case Stat::Lovk:
                hero.lovk += 1;
                hero.lovkText = dec(hero.lovk);
                break;
        }
        ochki -= 1;
        ochkiText = dec(ochki);
        (player == 2 ? w.Ostalos2 : w.Ostalos1).setCaption(kPointsLeft + ochkiText);
        (player == 2 ? w.HarProkachka2 : w.HarProkachka1).setCaption(baseLine(hero));
    }
    // Player 2's buttons exist only with two players, so they always wait for both.
    const bool done = player == 1 && s.singleGame == 1 ? s.ochki1 == 0
                                                        : s.ochki1 == 0 && s.ochki2 == 0;
    if (done) w.KonecProkachka.setVisible(true);
}

void Game::endTraining() {
    if (s.singleGame == 1) {
        // The computer's own training: its class values plus 5, 10 and 5 points.
        s.hero2.sila = 45;
        s.hero2.konc = 25;
        s.hero2.lovk = 40;
    }
    s.hero1.dengiText = dec(s.hero1.dengi);

    for (ui::Control* c :
         std::initializer_list<ui::Control*>{&w.ClasProkachka2, &w.HarProkachka1, &w.HarProkachka2,
                                             &w.NameProkachka1, &w.NameProkachka2, &w.Ostalos1,
                                             &w.Ostalos2, &w.SilaProkachka1, &w.KoncProkachka1,
                                             &w.LovkProkachka1, &w.SilaProkachka2, &w.KoncProkachka2,
                                             &w.LovkProkachka2, &w.KonecProkachka})
        c->setVisible(false);
    w.dengi1.setCaption("Всего денег:" + s.hero1.dengiText);
    w.dengi1.setVisible(true);
    w.ArtChoise.setCaption("Выбор артефактов " + s.hero1.name);
    w.ArtChoise.setVisible(true);

    derive(s.hero1);
    derive(s.hero2);
    addClassBonus(s.hero1);
    addClassBonus(s.hero2);

    // Player 1's nine texts only: player 2's wait for his shop or the battle,
    // and the artifact count text is the shop's own.
    chel& h = s.hero1;
    refreshDerivedTexts(h);

    showShopLabels(h);
    for (ui::Label* l : {&w.hpshop, &w.hpregshop, &w.atakshop, &w.mpshop, &w.mpregshop,
                         &w.bronshop, &w.ispartshop, &w.uclonshop, &w.tochshop})
        l->setVisible(true);
    w.OstalMesto.setVisible(true);
    w.KonecShop1.setVisible(true);
    showArtColumns(h);
}

}  // namespace game
