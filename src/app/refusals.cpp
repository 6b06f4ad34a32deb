// The reasons of refused presses, with the figures the rules compared.
#include "app/refusals.h"

#include <algorithm>

#include "battle/spells_table.h"
#include "game/flow.h"
#include "shop/catalogue.h"
#include "shop/shop.h"
#include "text/catalogue.h"
#include "window/main_window.h"

namespace app {

namespace {

// The caption the player pressed, without the trailing blanks some captions keep.
std::string captionOf(const ui::Button& b) {
    std::string c = b.caption();
    while (!c.empty() && c.back() == ' ') c.pop_back();
    return c;
}

std::optional<game::Player> trainingOwner(const window::MainWindow& w, const ui::Control* c) {
    const window::TrainingControls& t = w;
    for (const game::Player p : game::kPlayers) {
        const bool second = p == game::Player::Two;
        for (const ui::Control* b : {second ? &t.SilaProkachka2 : &t.SilaProkachka1,
                                     second ? &t.KoncProkachka2 : &t.KoncProkachka1,
                                     second ? &t.LovkProkachka2 : &t.LovkProkachka1})
            if (b == c) return p;
    }
    return std::nullopt;
}

bool isStrike(const window::MainWindow& w, const ui::Control* c) {
    return c == &w.Golova || c == &w.Grud || c == &w.Zivot || c == &w.Ruki || c == &w.Nogi;
}

std::string purchaseReason(const game::Game& g, std::int32_t id, std::optional<game::Player> side) {
    const game::chel& hero = g.s.hero(g.s.shopper());
    if (side && *side != g.s.shopper()) return g.say("сейчас покупает {name}", {{"name", hero.name}});
    switch (shop::purchaseRefusal(hero, id)) {
        case shop::PurchaseRefusal::TooLittleGold:
            return g.say("не хватает золота: нужно {cost}, осталось {gold}",
                         {{"cost", game::dec(shop::findArtifact(id)->price)}, {"gold", game::dec(hero.dengi)}});
        case shop::PurchaseRefusal::SixBought: return std::string(g.tr("уже куплено 6 артефактов"));
        case shop::PurchaseRefusal::NoSuchArtifact:
        case shop::PurchaseRefusal::None: break;
    }
    return {};
}

std::string trainingReason(const game::Game& g, game::Player p, std::optional<game::Player> side) {
    const std::string& name = g.s.hero(p).name;
    if (side && *side != p) return g.say("{name} прокачивает своего героя сам", {{"name", name}});
    if (!game::canTrain(g.s, p)) return g.say("у {name} не осталось очков", {{"name", name}});
    return {};
}

}  // namespace

std::string slotRefusal(const game::Game& g, game::Player player, int k, std::optional<game::Player> side) {
    const game::GameState& s = g.s;
    const game::chel& hero = s.hero(player);
    if (side && *side != player) return g.say("это ячейка {name}", {{"name", hero.name}});
    const std::string slot = captionOf(g.w.slot(game::number(player), k));
    switch (battle::castRefusal(s, player, k)) {
        case battle::CastRefusal::NoSpell:
            if (k <= 6 && hero.arts[static_cast<std::size_t>(k - 1)] == 0)
                return std::string(g.tr("в этой ячейке нет артефакта"));
            return g.say("{slot}: активного заклинания нет", {{"slot", slot}});
        case battle::CastRefusal::Passive: return g.say("{slot}: пассивное заклинание", {{"slot", slot}});
        case battle::CastRefusal::NotYourMove:
            return g.say("сейчас ходит {name}", {{"name", s.hero(s.mover()).name}});
        case battle::CastRefusal::TooLittle: {
            const battle::Spell& spell = *battle::spellInSlot(s, player, k);
            const std::string need = game::dec(spell.threshold);
            const std::string have = game::dec(hero.*spell.pool);
            // One spell is tested and paid with hit points, every other with mana.
            if (spell.pool == &game::chel::hp)
                return g.say("{slot}: нужно {need} HP, у {name} {have}",
                             {{"slot", slot}, {"need", need}, {"name", hero.name}, {"have", have}});
            return g.say("{slot}: нужно {need} маны, у {name} {have}",
                         {{"slot", slot}, {"need", need}, {"name", hero.name}, {"have", have}});
        }
        case battle::CastRefusal::SameSlot: return std::string(g.tr("это заклинание нельзя два хода подряд"));
        case battle::CastRefusal::None: break;
    }
    return {};
}

std::string refusalReason(const game::Game& g, const ui::Action& action, std::optional<game::Player> side) {
    if (action.kind != ui::Action::Kind::Click && action.kind != ui::Action::Kind::Press &&
        action.kind != ui::Action::Kind::Key)
        return {};
    const ui::Reach reach = ui::reachable(g.w, action);
    if (!reach) return {};
    const window::MainWindow& w = g.w;
    const ui::Control* c = reach.control;

    for (const game::Player p : game::kPlayers)
        for (int k = 1; k <= 8; ++k)
            if (&w.slot(game::number(p), k) == c) {
                if (side && *side != g.s.mover())
                    return g.say("сейчас ходит {name}", {{"name", g.s.hero(g.s.mover()).name}});
                return slotRefusal(g, p, k, side);
            }
    if (isStrike(w, c) && side && *side != g.s.mover())
        return g.say("сейчас ходит {name}", {{"name", g.s.hero(g.s.mover()).name}});

    const auto arts = w.artButtons();
    const auto art = std::find(arts.begin(), arts.end(), c);
    if (art != arts.end()) return purchaseReason(g, static_cast<std::int32_t>(art - arts.begin() + 1), side);

    if (const auto p = trainingOwner(w, c)) return trainingReason(g, *p, side);
    return {};
}

}  // namespace app
