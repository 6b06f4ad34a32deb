// Buying an artifact, the column rule and the shop labels.
#include <algorithm>

#include "shop/catalogue.h"
#include "shop/shop.h"
#include "text/catalogue.h"
#include "window/shop_controls.h"

namespace shop {

using game::chel;
using game::dec;
using window::shopControls;

// Sells artifacts to the hero whose shop is open and keeps the shop window in step with him. A
// purchase changes the hero's numbers first, then rebuilds his texts, and the labels are set from
// those texts, so setting labels without a refresh before it would show old values. Buttons are
// matched to artifacts by position: id n sits at index n - 1.
void captionArtifacts(window::MainWindow& w) {
    const auto arts = shopControls(w).artButtons();
    for (const auto& a : catalogue) {
        ui::Button* b = arts[static_cast<std::size_t>(a.id - 1)];
        b->setCaption(std::string(a.name));
        b->setHint(std::string(a.shopHint));
    }
}

PurchaseRefusal purchaseRefusal(const chel& hero, std::int32_t id) {
    const Artifact* art = findArtifact(id);
    if (art == nullptr) return PurchaseRefusal::NoSuchArtifact;
    if (hero.dengi < art->price) return PurchaseRefusal::TooLittleGold;
    if (hero.artCount >= 6) return PurchaseRefusal::SixBought;
    return PurchaseRefusal::None;
}

void buyArtifact(game::Game& g, std::int32_t id) {
    chel& h = g.s.hero(g.s.shopper());
    if (purchaseRefusal(h, id) != PurchaseRefusal::None) return;
    const Artifact* art = findArtifact(id);

    h.dengi -= art->price;
    h.dengiText = dec(h.dengi);
    shopControls(g.w).dengi1.setCaption(g.say("Всего денег:{gold}", {{"gold", h.dengiText}}));

    h.arts[static_cast<std::size_t>(h.artCount)] = id;
    h.artCount += 1;
    game::addIncrements(h, art->effects);

    refreshHeroTexts(g, h);
    // The ring of eternal magic has always shown its count with this spelling.
    shopControls(g.w).OstalMesto.setCaption(
        id == 11 ? g.say("артефактаов уже куплено {count}", {{"count", g.s.artCountText}})
                 : g.say("артефактов уже куплено {count}", {{"count", g.s.artCountText}}));
    showShopLabels(g, h);
    if (std::find(columnOpeners.begin(), columnOpeners.end(), id) != columnOpeners.end())
        showArtColumns(g, h);
}

void refreshHeroTexts(game::Game& g, chel& hero) {
    game::refreshDerivedTexts(hero);
    g.s.artCountText = dec(hero.artCount);
}

void showArtColumns(game::Game& g, const chel& hero) {
    const auto arts = shopControls(g.w).artButtons();
    // This only shows buttons and never hides one, so handOverShop hides them all before calling
    // it for the second hero.
    for (std::size_t i = 0; i < arts.size(); ++i)
        if (hero.ispart >= columnThresholds[i / kColumnSize]) arts[i]->setVisible(true);
}

void showShopLabels(game::Game& g, const chel& hero) {
    window::ShopControls& w = shopControls(g.w);
    w.hpshop.setCaption(g.say("HP {value}", {{"value", hero.hpText}}));
    w.hpregshop.setCaption(g.say("регенерация HP {value}", {{"value", hero.hpregText}}));
    w.atakshop.setCaption(g.say("атака {value}", {{"value", hero.atakText}}));
    w.mpshop.setCaption(g.say("МР {value}", {{"value", hero.mpText}}));
    w.mpregshop.setCaption(g.say("регенерация МР {value}", {{"value", hero.mpregText}}));
    w.bronshop.setCaption(g.say("защита {value}", {{"value", hero.bronText}}));
    w.ispartshop.setCaption(
        g.say("использование артефактов {value}", {{"value", hero.ispartText}}));
    w.uclonshop.setCaption(g.say("уклонение {value}", {{"value", hero.uclonText}}));
    w.tochshop.setCaption(g.say("точность {value}", {{"value", hero.tochText}}));
}

}  // namespace shop
