// The shop's "Готово": hand-over to player 2, the computer's purchases, the battle start.
#include "battle/body_parts.h"
#include "game/classes_table.h"
#include "game/game.h"
#include "game/screens.h"
#include "shop/catalogue.h"

namespace game {

namespace {

void openShopOfPlayer2(Game& g) {
    g.w.ClasProkachka1.setVisible(false);
    g.w.ClasProkachka2.setVisible(true);
    g.w.ArtChoise.setCaption("Выбор артефактов " + g.s.hero2.name);
}

void buyAll(Game& g, std::initializer_list<std::int32_t> ids) {
    for (std::int32_t id : ids) g.buyArtifact(id);
}

void setGauge(ui::PieGauge& gauge, std::int32_t full) {
    gauge.setMinValue(0);
    gauge.setMaxValue(full);
    gauge.setProgress(full);
}

// Hit chance of one body part: the attacker's accuracy against the defender's
// dodge, capped at the maximum first and then raised to the minimum.
std::int32_t hitChanceOf(const battle::BodyPart& part, const chel& attacker, const chel& defender) {
    std::int32_t c = attacker.toch - part.chanceOffset - defender.uclon;
    if (c > part.chanceMax) c = part.chanceMax;
    if (c < part.chanceMin) c = part.chanceMin;
    return c;
}

}  // namespace

void Game::konecShop1Click() {
    if (s.shopPlayer == 2)
        startBattle();
    else if (s.singleGame != 1)
        handOverShop();
    else
        computerShopping();
}

void Game::handOverShop() {
    openShopOfPlayer2(*this);
    s.shopPlayer = 2;
    chel& h = s.hero2;
    refreshHeroTexts(h);
    h.dengiText = dec(h.dengi);
    w.dengi1.setCaption("Всего денег:" + h.dengiText);
    w.OstalMesto.setCaption("артефактов уже куплено " + s.artCountText);
    showShopLabels(h);
    screens::hide(screens::artButtons(w));
    showArtColumns(h);
}

void Game::computerShopping() {
    openShopOfPlayer2(*this);
    s.shopPlayer = 2;
    chel& h = s.hero2;
    refreshHeroTexts(h);
    // Each list spends the gold down, so at most one of them runs.
    if (h.dengi == 400) {
        h.dengi += 10;
        buyAll(*this, {15, 16, 7, 5});
    }
    if (h.dengi == 500) buyAll(*this, {15, 16, 13, 14, 5});
    // The fighting plan is drawn whatever the gold; the battle uses it.
    seedFromClock();
    s.compVariant = random.next() % 2;
    if (h.dengi == 650 && s.compVariant == 0) buyAll(*this, {15, 16, 16, 14, 13});
    if (h.dengi == 650 && s.compVariant == 1) buyAll(*this, {15, 16, 13, 17, 5, 3});
    // The computer presses "Готово" itself; with shopPlayer 2 that starts the battle.
    konecShop1Click();
}

void Game::startBattle() {
    for (chel* h : {&s.hero1, &s.hero2}) {
        h->hpMax = h->hp;
        h->mpMax = h->mp;
    }
    seedFromClock();

    for (ui::Control* c : std::initializer_list<ui::Control*>{
             &w.ClasProkachka2, &w.KonecShop1, &w.ArtChoise, &w.OstalMesto})
        c->setVisible(false);
    screens::hide(screens::artButtons(w));
    for (ui::Control* c : std::initializer_list<ui::Control*>{
             &w.dengi1, &w.hpshop, &w.hpregshop, &w.atakshop, &w.mpshop, &w.mpregshop,
             &w.bronshop, &w.ispartshop, &w.uclonshop, &w.tochshop})
        c->setVisible(false);
    screens::show(screens::battle(w));

    setGauge(w.CGauge1, s.hero1.hp);
    setGauge(w.CGauge2, s.hero1.mp);
    setGauge(w.CGauge3, s.hero2.hp);
    setGauge(w.CGauge4, s.hero2.mp);

    for (chel* h : {&s.hero1, &s.hero2}) {
        h->atakText = attackText(h->atak);
        h->silaText = dec(h->sila);
        h->koncText = dec(h->konc);
        h->lovkText = dec(h->lovk);
        h->hpText = dec(h->hp);
        h->mpText = dec(h->mp);
    }

    struct Side {
        const chel& hero;
        const std::string& clasText;
        ui::Label &clas, &name, &hp, &mp, &hpreg, &mpreg, &atak, &bron, &toch, &uclon, &sila,
            &konc, &lovk;
    };
    const Side sides[] = {
        {s.hero1, s.clasText1, w.HarClas1, w.HarName1, w.HarHP1, w.HarMP1, w.HarHPreg1,
         w.HarMpreg1, w.HarAtak1, w.HarBron1, w.HarToch1, w.HarUclon1, w.HarSila1, w.HarKonc1,
         w.HarLovk1},
        {s.hero2, s.clasText2, w.HarClas2, w.HarName2, w.HarHP2, w.HarMP2, w.HarHPreg2,
         w.HarMpreg2, w.HarAtak2, w.HarBron2, w.HarToch2, w.HarUclon2, w.HarSila2, w.HarKonc2,
         w.HarLovk2},
    };
    for (const Side& x : sides) {
        x.clas.setCaption(x.clasText);
        x.name.setCaption(x.hero.name);
        x.hp.setCaption(x.hero.hpText);
        x.mp.setCaption(x.hero.mpText);
        x.hpreg.setCaption(x.hero.hpregText);
        x.mpreg.setCaption(x.hero.mpregText);
        x.atak.setCaption(x.hero.atakText);
        x.bron.setCaption(x.hero.bronText);
        x.toch.setCaption(x.hero.tochText);
        x.uclon.setCaption(x.hero.uclonText);
        x.sila.setCaption(x.hero.silaText);
        x.konc.setCaption(x.hero.koncText);
        x.lovk.setCaption(x.hero.lovkText);
    }

    w.hodit.setCaption("Ходит " + s.hero1.name);

    // Player 1's chances are shown now; player 2's wait for his first move.
    for (int player = 1; player <= 2; ++player) {
        const chel& attacker = s.hero(player);
        const chel& defender = s.hero(3 - player);
        for (std::size_t k = 0; k < battle::bodyParts.size(); ++k) {
            const std::size_t i = 2 * k + static_cast<std::size_t>(player - 1);
            s.hitChance[i] = hitChanceOf(battle::bodyParts[k], attacker, defender);
            s.procentText[i] = dec(s.hitChance[i]) + "%";
            if (player == 1) w.find(battle::bodyParts[k].procentLabel)->setCaption(s.procentText[i]);
        }
    }

    computeAttackRanges(1);
    for (std::size_t k = 0; k < battle::bodyParts.size(); ++k)
        w.find(battle::bodyParts[k].atakaLabel)->setCaption(s.atakaText[2 * k]);
    computeAttackRanges(2);

    s.hod = 1;

    for (int player = 1; player <= 2; ++player) {
        const chel& h = s.hero(player);
        for (int k = 1; k <= 6; ++k) {
            // An empty slot keeps the caption and hint the new game gave it.
            const shop::Artifact* art = shop::findArtifact(h.arts[static_cast<std::size_t>(k - 1)]);
            if (art == nullptr) continue;
            w.slot(player, k).setCaption(std::string(art->name));
            w.slot(player, k).setHint(std::string(art->slotHint));
        }
    }
    for (int player = 1; player <= 2; ++player) {
        const HeroClass* c = findClass(s.hero(player).clas);
        if (c == nullptr) continue;
        w.slot(player, 7).setCaption(std::string(c->slot7.caption));
        w.slot(player, 7).setHint(std::string(c->slot7.hint));
        w.slot(player, 8).setCaption(std::string(c->slot8.caption));
        w.slot(player, 8).setHint(std::string(c->slot8.hint));
    }
}

}  // namespace game
