// The shop's "Готово": hand-over to player 2, the computer's purchases, then the battle start.
#include "game/opponent.h"
#include "game/screens.h"
#include "shop/shop.h"
#include "text/catalogue.h"
#include "window/shop_controls.h"

namespace shop {

using game::dec;

namespace {

void openShopOfPlayer2(game::Game& g) {
    game::screens::passShop(g.w, game::Player::Two);
    window::shopControls(g.w).ArtChoise.setCaption(g.say("Выбор артефактов {name}", {{"name", g.s.hero2.name}}));
}

void buyAll(game::Game& g, std::initializer_list<std::int32_t> ids) {
    for (std::int32_t id : ids) buyArtifact(g, id);
}

}  // namespace

void konecShop1Click(game::Game& g) {
    if (g.s.shopper() == game::Player::Two)
        startBattle(g);
    else if (g.s.mode() != game::Mode::OnePlayer)
        handOverShop(g);
    else
        game::opponentFor(g.playing).shop(g);
}

void handOverShop(game::Game& g) {
    window::ShopControls& w = window::shopControls(g.w);
    openShopOfPlayer2(g);
    g.s.shopPlayer = 2;
    game::chel& h = g.s.hero2;
    refreshHeroTexts(g, h);
    h.dengiText = dec(h.dengi);
    w.dengi1.setCaption(g.say("Всего денег:{gold}", {{"gold", h.dengiText}}));
    w.OstalMesto.setCaption(g.say("артефактов уже куплено {count}", {{"count", g.s.artCountText}}));
    showShopLabels(g, h);
    for (ui::Button* b : w.artButtons()) b->setVisible(false);
    showArtColumns(g, h);
}

void computerShopping(game::Game& g) {
    openShopOfPlayer2(g);
    g.s.shopPlayer = 2;
    game::chel& h = g.s.hero2;
    refreshHeroTexts(g, h);
    // Each list spends the gold down, so at most one of them runs.
    if (h.dengi == 400) {
        h.dengi += 10;
        buyAll(g, {15, 16, 7, 5});
    }
    if (h.dengi == 500) buyAll(g, {15, 16, 13, 14, 5});
    // The fighting plan is drawn whatever the gold; the battle uses it.
    game::seedFromClock(g);
    g.s.compVariant = g.random.next() % 2;
    if (h.dengi == 650 && g.s.compVariant == 0) buyAll(g, {15, 16, 16, 14, 13});
    if (h.dengi == 650 && g.s.compVariant == 1) buyAll(g, {15, 16, 13, 17, 5, 3});
    // The computer presses "Готово" itself; with shopPlayer 2 that starts the battle.
    konecShop1Click(g);
}

}  // namespace shop
