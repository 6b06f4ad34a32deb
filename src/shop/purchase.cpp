// Buying an artifact, the column rule and the shop labels.
#include "game/game.h"
#include "shop/catalogue.h"

namespace game {

void Game::buyArtifact(std::int32_t id) {
    const shop::Artifact* art = shop::findArtifact(id);
    if (art == nullptr) return;
    chel& h = s.shopPlayer == 2 ? s.hero2 : s.hero1;
    if (h.dengi < art->price || h.artCount >= 6) return;

    h.dengi -= art->price;
    h.dengiText = dec(h.dengi);
    w.dengi1.setCaption("Всего денег:" + h.dengiText);

    h.arts[static_cast<std::size_t>(h.artCount)] = id;
    h.artCount += 1;

    // The derived values are never recomputed, so each row lists them beside its base increments.
    const shop::Increments& e = art->effects;
    h.sila += e.sila;
    h.konc += e.konc;
    h.lovk += e.lovk;
    h.hp += e.hp;
    h.hpreg += e.hpreg;
    h.atak += e.atak;
    h.mp += e.mp;
    h.mpreg += e.mpreg;
    h.bron += e.bron;
    h.uclon += e.uclon;
    h.toch += e.toch;
    h.ispart += e.ispart;

    refreshHeroTexts(h);
    // The ring of eternal magic has always shown its count with this spelling.
    w.OstalMesto.setCaption((id == 11 ? "артефактаов уже куплено " : "артефактов уже куплено ") +
                            s.artCountText);
    showShopLabels(h);
    // Only these three can lift a hero into a new column; 15 and 21 need all three already.
    if (id == 1 || id == 4 || id == 5) showArtColumns(h);
}

void Game::refreshHeroTexts(chel& hero) {
    refreshDerivedTexts(hero);
    s.artCountText = dec(hero.artCount);
}

void Game::showArtColumns(const chel& hero) {
    const auto arts = w.artButtons();
    for (std::size_t i = 0; i < arts.size(); ++i) {
        const std::int32_t column = static_cast<std::int32_t>(i / 7);
        const std::int32_t needed = column == 0 ? 10 : column == 1 ? 25 : 40;
        if (hero.ispart >= needed) arts[i]->setVisible(true);
    }
}

void Game::showShopLabels(const chel& hero) {
    w.hpshop.setCaption("HP " + hero.hpText);
    w.hpregshop.setCaption("регенерация HP " + hero.hpregText);
    w.atakshop.setCaption("атака " + hero.atakText);
    w.mpshop.setCaption("МР " + hero.mpText);
    w.mpregshop.setCaption("регенерация МР " + hero.mpregText);
    w.bronshop.setCaption("защита " + hero.bronText);
    w.ispartshop.setCaption("использование артефактов " + hero.ispartText);
    w.uclonshop.setCaption("уклонение " + hero.uclonText);
    w.tochshop.setCaption("точность " + hero.tochText);
}

}  // namespace game
