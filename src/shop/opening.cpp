// The end of training: the characteristics derived and player 1's shop opened.
#include "game/flow.h"
#include "shop/shop.h"

namespace shop {

using game::dec;

namespace {

void hideTraining(window::MainWindow& w) {
    for (ui::Control* c :
         std::initializer_list<ui::Control*>{&w.ClasProkachka2, &w.HarProkachka1, &w.HarProkachka2,
                                             &w.NameProkachka1, &w.NameProkachka2, &w.Ostalos1,
                                             &w.Ostalos2, &w.SilaProkachka1, &w.KoncProkachka1,
                                             &w.LovkProkachka1, &w.SilaProkachka2, &w.KoncProkachka2,
                                             &w.LovkProkachka2, &w.KonecProkachka})
        c->setVisible(false);
}

}  // namespace

void endTraining(game::Game& g) {
    game::GameState& s = g.s;
    window::MainWindow& w = g.w;
    if (s.mode() == game::Mode::OnePlayer) {
        // The computer's own training: its class values plus 5, 10 and 5 points.
        s.hero2.sila = 45;
        s.hero2.konc = 25;
        s.hero2.lovk = 40;
    }
    s.hero1.dengiText = dec(s.hero1.dengi);

    hideTraining(w);
    w.dengi1.setCaption(g.say("Всего денег:{gold}", {{"gold", s.hero1.dengiText}}));
    w.dengi1.setVisible(true);
    w.ArtChoise.setCaption(g.say("Выбор артефактов {name}", {{"name", s.hero1.name}}));
    w.ArtChoise.setVisible(true);

    game::deriveCharacteristics(s.hero1);
    game::deriveCharacteristics(s.hero2);

    // Player 1's nine texts only: player 2's wait for his shop or the battle,
    // and the artifact count text is the shop's own.
    game::chel& h = s.hero1;
    game::refreshDerivedTexts(h);

    showShopLabels(g, h);
    for (ui::Label* l : {&w.hpshop, &w.hpregshop, &w.atakshop, &w.mpshop, &w.mpregshop,
                         &w.bronshop, &w.ispartshop, &w.uclonshop, &w.tochshop})
        l->setVisible(true);
    w.OstalMesto.setVisible(true);
    w.KonecShop1.setVisible(true);
    showArtColumns(g, h);
}

}  // namespace shop
