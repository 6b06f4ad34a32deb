// The end of training: the characteristics derived and player 1's shop opened.
#include "game/flow.h"
#include "game/screens.h"
#include "shop/shop.h"
#include "text/catalogue.h"
#include "window/shop_controls.h"

namespace shop {

using game::dec;

void endTraining(game::Game& g) {
    game::GameState& s = g.s;
    window::ShopControls& w = window::shopControls(g.w);
    if (s.mode() == game::Mode::OnePlayer) {
        // The computer's own training: its class values plus 5, 10 and 5 points.
        s.hero2.sila = 45;
        s.hero2.konc = 25;
        s.hero2.lovk = 40;
    }
    s.hero1.dengiText = dec(s.hero1.dengi);

    // From both players' training (and its end button) to player 1's shop.
    game::screens::open(g.w, game::screens::Screen::Training, game::screens::Screen::Shop, s.mode(),
                        game::Player::One);
    w.dengi1.setCaption(g.say("Всего денег:{gold}", {{"gold", s.hero1.dengiText}}));
    w.ArtChoise.setCaption(g.say("Выбор артефактов {name}", {{"name", s.hero1.name}}));

    game::deriveCharacteristics(s.hero1);
    game::deriveCharacteristics(s.hero2);

    // Player 1's nine texts only: player 2's wait for his shop or the battle,
    // and the artifact count text is the shop's own.
    game::chel& h = s.hero1;
    game::refreshDerivedTexts(h);

    showShopLabels(g, h);
    showArtColumns(g, h);
}

}  // namespace shop
