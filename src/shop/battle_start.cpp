// The battle start: the shop put away, the battle screen filled in, the first move player 1's.
#include "game/body_parts.h"
#include "game/classes_table.h"
#include "game/flow.h"
#include "game/screens.h"
#include "shop/catalogue.h"
#include "shop/shop.h"
#include "text/catalogue.h"
#include "window/battle_controls.h"

namespace shop {

using game::chel;
using game::dec;
using game::GameState;
using window::BattleControls;
using window::battleControls;

namespace {

void setGauge(ui::PieGauge& gauge, std::int32_t full) {
    gauge.setMinValue(0);
    gauge.setMaxValue(full);
    gauge.setProgress(full);
}

void fillGauges(game::Game& g) {
    BattleControls& w = battleControls(g.w);
    setGauge(w.CGauge1, g.s.hero1.hp);
    setGauge(w.CGauge2, g.s.hero1.mp);
    setGauge(w.CGauge3, g.s.hero2.hp);
    setGauge(w.CGauge4, g.s.hero2.mp);
}

void refreshBattleTexts(chel& h) {
    h.atakText = game::attackText(h.atak);
    h.silaText = dec(h.sila);
    h.koncText = dec(h.konc);
    h.lovkText = dec(h.lovk);
    h.hpText = dec(h.hp);
    h.mpText = dec(h.mp);
}

// The two sides of the battle screen: which labels show which text of each hero.
struct SideLabels {
    ui::Label BattleControls::*player1;
    ui::Label BattleControls::*player2;
    const std::string chel::*text;
};

// clang-format off
constexpr SideLabels sideLabels[] = {
    {&BattleControls::HarName1, &BattleControls::HarName2, &chel::name},
    {&BattleControls::HarHP1, &BattleControls::HarHP2, &chel::hpText},
    {&BattleControls::HarMP1, &BattleControls::HarMP2, &chel::mpText},
    {&BattleControls::HarHPreg1, &BattleControls::HarHPreg2, &chel::hpregText},
    {&BattleControls::HarMpreg1, &BattleControls::HarMpreg2, &chel::mpregText},
    {&BattleControls::HarAtak1, &BattleControls::HarAtak2, &chel::atakText},
    {&BattleControls::HarBron1, &BattleControls::HarBron2, &chel::bronText},
    {&BattleControls::HarToch1, &BattleControls::HarToch2, &chel::tochText},
    {&BattleControls::HarUclon1, &BattleControls::HarUclon2, &chel::uclonText},
    {&BattleControls::HarSila1, &BattleControls::HarSila2, &chel::silaText},
    {&BattleControls::HarKonc1, &BattleControls::HarKonc2, &chel::koncText},
    {&BattleControls::HarLovk1, &BattleControls::HarLovk2, &chel::lovkText},
};
// clang-format on

void fillSides(game::Game& g) {
    BattleControls& w = battleControls(g.w);
    w.HarClas1.setCaption(g.s.clasText1);
    w.HarClas2.setCaption(g.s.clasText2);
    for (const SideLabels& l : sideLabels) {
        (w.*l.player1).setCaption(g.s.hero1.*l.text);
        (w.*l.player2).setCaption(g.s.hero2.*l.text);
    }
}

// Hit chance of one body part: the attacker's accuracy against the defender's
// dodge, capped at the maximum first and then raised to the minimum.
std::int32_t hitChanceOf(const game::BodyPartRules& part, const chel& attacker, const chel& defender) {
    std::int32_t c = attacker.toch - part.chanceOffset - defender.uclon;
    if (c > part.chanceMax) c = part.chanceMax;
    if (c < part.chanceMin) c = part.chanceMin;
    return c;
}

// Player 1's chances and ranges are shown now; player 2's wait for his first move.
void computeChancesAndRanges(game::Game& g) {
    GameState& s = g.s;
    BattleControls& w = battleControls(g.w);
    for (const game::Player player : game::kPlayers) {
        for (const game::BodyPart part : game::kBodyParts) {
            const std::size_t i = game::chanceIndex(part, player);
            s.hitChance[i] = hitChanceOf(game::rulesOf(part), s.hero(player), s.hero(game::other(player)));
            s.procentText[i] = dec(s.hitChance[i]) + "%";
            if (player == game::Player::One) (w.*game::rulesOf(part).procentLabel).setCaption(s.procentText[i]);
        }
    }
    game::computeAttackRanges(g, game::Player::One);
    for (const game::BodyPart part : game::kBodyParts)
        (w.*game::rulesOf(part).atakaLabel).setCaption(s.atakaText[game::chanceIndex(part, game::Player::One)]);
    game::computeAttackRanges(g, game::Player::Two);
}

void setSlot(const game::Game& g, ui::Button& slot, std::string_view caption,
             std::string_view hint) {
    slot.setCaption(std::string(text::translate(g.lang, caption)));
    slot.setHint(std::string(text::translate(g.lang, hint)));
}

// The artifacts' slots, then the class slots. An empty slot keeps the caption
// and hint the new game gave it.
void armSlots(game::Game& g) {
    BattleControls& w = battleControls(g.w);
    for (int player = 1; player <= 2; ++player) {
        const chel& h = g.s.hero(player);
        for (int k = 1; k <= 6; ++k)
            if (const Artifact* art = findArtifact(h.arts[static_cast<std::size_t>(k - 1)]))
                setSlot(g, w.slot(player, k), art->name, art->slotHint);
    }
    for (int player = 1; player <= 2; ++player) {
        const game::HeroClass* c = game::findClass(g.s.hero(player).clas);
        if (c == nullptr) continue;
        setSlot(g, w.slot(player, 7), c->slot7.caption, c->slot7.hint);
        setSlot(g, w.slot(player, 8), c->slot8.caption, c->slot8.hint);
    }
}

}  // namespace

void startBattle(game::Game& g) {
    for (chel* h : {&g.s.hero1, &g.s.hero2}) {
        h->hpMax = h->hp;
        h->mpMax = h->mp;
    }
    game::seedFromClock(g);

    // Player 2's shop (or the computer's, which never showed) goes, Art buttons and all.
    game::screens::open(g.w, game::screens::Screen::Shop, game::screens::Screen::Battle);
    fillGauges(g);
    refreshBattleTexts(g.s.hero1);
    refreshBattleTexts(g.s.hero2);
    fillSides(g);
    battleControls(g.w).hodit.setCaption(g.say("Ходит {name}", {{"name", g.s.hero1.name}}));
    computeChancesAndRanges(g);
    g.s.hod = 1;
    armSlots(g);
    g.battleUnderWay = true;
    g.battleMoves = 0;
    g.events.battleStarted();
}

}  // namespace shop
