// The screen reader's names and announcements, from the window and the state.
#include "app/screen_reader.h"

#include <string_view>

#include "game/classes_table.h"
#include "text/catalogue.h"
#include "window/main_window.h"

namespace app {

namespace {

std::string_view trimmed(std::string_view s) {
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    return s;
}

// Whose control it is: 1 or 2 for a player's own, 0 for a shared one; the slot
// number for a spell slot.
struct Owner {
    int player = 0;
    int slot = 0;
};

Owner ownerOf(const window::MainWindow& w, const ui::Control& c) {
    for (int p = 1; p <= 2; ++p)
        for (int k = 1; k <= 8; ++k)
            if (&c == &w.slot(p, k)) return {p, k};
    const ui::Control* one[] = {&w.SilaProkachka1, &w.KoncProkachka1, &w.LovkProkachka1};
    const ui::Control* two[] = {&w.SilaProkachka2, &w.KoncProkachka2, &w.LovkProkachka2};
    for (const ui::Control* o : one)
        if (&c == o) return {1, 0};
    for (const ui::Control* o : two)
        if (&c == o) return {2, 0};
    return {};
}

std::string classDescription(const game::Game& g, const game::HeroClass& c) {
    std::string spells;
    for (const game::ClassSlot* slot : {&c.slot7, &c.slot8}) {
        if (!spells.empty()) spells += ", ";
        spells += trimmed(text::translate(g.lang, slot->caption));
    }
    return g.say("{class}: сила {sila}, концентрация {konc}, ловкость {lovk}; магии: {spells}",
                 {{"class", text::translate(g.lang, c.name)},
                  {"sila", std::to_string(c.sila)},
                  {"konc", std::to_string(c.konc)},
                  {"lovk", std::to_string(c.lovk)},
                  {"spells", spells}});
}

// A sentence of its own: ends with a stop unless it ends with one already.
void addSentence(std::string& out, std::string_view sentence) {
    sentence = trimmed(sentence);
    if (sentence.empty()) return;
    if (!out.empty()) out += ' ';
    out += sentence;
    const char last = sentence.back();
    if (last != '.' && last != '!' && last != '?') out += '.';
}

}  // namespace

ControlTexts controlTexts(const window::MainWindow& w, const game::Game& g, const ui::Control& c) {
    ControlTexts t;
    if (const Owner o = ownerOf(w, c); o.player != 0) {
        const std::string& player = g.s.hero(o.player).name;
        t.name = o.slot != 0 ? g.say("{player}, слот {slot}: {control}",
                                     {{"player", player}, {"slot", std::to_string(o.slot)},
                                      {"control", trimmed(c.caption())}})
                             : g.say("{player}: {control}", {{"player", player}, {"control", c.caption()}});
        return t;
    }
    // The gauges, named from the labels above them and the hero they belong to.
    const struct {
        const ui::Control* gauge;
        const ui::Control* label;
        int player;
    } gauges[] = {{&w.CGauge1, &w.HP1, 1}, {&w.CGauge2, &w.MP1, 1}, {&w.CGauge3, &w.HP2, 2}, {&w.CGauge4, &w.MP2, 2}};
    for (const auto& gauge : gauges)
        if (&c == gauge.gauge) {
            t.name = g.say("{gauge} {player}", {{"gauge", gauge.label->caption()},
                                                {"player", g.s.hero(gauge.player).name}});
            return t;
        }
    if (&c == &w.Memo1) t.name = g.tr("Ход боя");
    else if (&c == &w.Memo2) t.name = g.tr("Обучение");
    else if (&c == &w.Memo3) t.name = g.tr("Версии");
    else if (&c == &w.Memo4) t.name = g.tr("Авторы");
    else if (&c == &w.EditName1 || &c == &w.EditName2) {
        // The field's label says what to type; without its colon it is the field's name.
        t.name = trimmed((&c == &w.EditName1 ? w.p1name : w.p2name).caption());
        if (!t.name.empty() && t.name.back() == ':') t.name.pop_back();
    }
    else if (&c == &w.ChooseHero1 || &c == &w.ChooseHero2) {
        for (const game::HeroClass& hc : game::heroClasses) t.items.push_back(classDescription(g, hc));
    } else if (c.kind() == ui::Kind::Button && w.KonecShop1.visible() && g.s.shopPlayer >= 1) {
        // The shop's buttons serve one player at a time: the one buying now.
        for (const ui::Button* art : w.artButtons())
            if (&c == art)
                t.name = g.say("{player}: {control}", {{"player", g.s.hero(g.s.shopPlayer).name},
                                                       {"control", c.caption()}});
    }
    return t;
}

std::string screenName(const window::MainWindow& w, const game::Game& g) {
    if (w.Golova.visible()) return std::string(g.tr("Бой"));
    if (w.KonecShop1.visible()) return g.say("Магазин: ходит {name}", {{"name", g.s.hero(g.s.shopPlayer).name}});
    if (w.SilaProkachka1.visible() || w.KonecProkachka.visible()) return std::string(g.tr("Прокачка героев"));
    if (w.Saveclases.visible()) return std::string(g.tr("Выбор класса героя"));
    if (w.Savenames.visible()) return std::string(g.tr("Имена героев"));
    if (w.gold400.visible()) return std::string(g.tr("Золото героев"));
    if (w.Memo2.visible()) return std::string(g.tr("Обучение"));
    if (w.Memo3.visible()) return std::string(g.tr("Версии"));
    if (w.Memo4.visible()) return std::string(g.tr("Авторы"));
    if (w.Newgame.visible()) return std::string(g.tr("Главное меню"));
    return {};
}

Moment moment(const window::MainWindow& w, const game::Game& g) {
    Moment m;
    m.screen = screenName(w, g);
    m.logSize = w.Memo1.text().size();
    m.logSet = w.Memo1.lastSetRevision();
    if (w.KonecShop1.visible()) m.shopPlayer = g.s.shopPlayer;
    return m;
}

std::string announcement(const Moment& before, const Moment& now, const window::MainWindow& w,
                         const game::Game&) {
    std::string out;
    // The end of a battle: the winner, said over the menu it returns to.
    if (!now.winner.empty()) {
        addSentence(out, now.winner);
        return out;
    }
    // The shop's player is part of the shop's name: a new player is a new screen.
    if (now.screen != before.screen) addSentence(out, now.screen);
    if (w.Golova.visible()) {
        // The log grows at its front: what is new is the front part.
        const std::string& log = w.Memo1.text();
        std::string_view added;
        if (now.logSet == before.logSet && now.logSize > before.logSize)
            added = std::string_view(log).substr(0, now.logSize - before.logSize);
        else if (now.logSet != before.logSet)
            added = log;
        addSentence(out, added);
        // Whose move it is, after every move and when the battle opens.
        if (!added.empty() || now.screen != before.screen) addSentence(out, w.hodit.caption());
    }
    return out;
}

bool StallWatch::stalledNow(const game::Game& g) {
    if (!g.battleUnderWay) {
        hp_.clear();
        said_ = false;
        return false;
    }
    const std::pair<std::int32_t, std::int32_t> now{g.s.hero1.hp, g.s.hero2.hp};
    if (hp_.empty()) {
        // Seen first in this battle: the point every later move is compared with.
        hp_.push_back(now);
        moves_ = g.battleMoves;
        return false;
    }
    if (g.battleMoves == moves_) return false;  // no move was made (a refused press)
    moves_ = g.battleMoves;
    hp_.push_back(now);
    if (said_ || hp_.size() <= kStallMoves) return false;
    const auto& before = hp_[hp_.size() - 1 - kStallMoves];
    if (now.first < before.first || now.second < before.second) return false;
    said_ = true;
    return true;
}

std::string stallNotice(text::Language language, bool drawOffered) {
    if (!drawOffered)
        return text::say(language, "Бой затянулся: ни один герой не потерял здоровья за {moves} ходов.",
                         {{"moves", std::to_string(StallWatch::kStallMoves)}});
    return text::say(language,
                     "Бой затянулся: ни один герой не потерял здоровья за {moves} ходов. Ничью можно "
                     "предложить в меню игры.",
                     {{"moves", std::to_string(StallWatch::kStallMoves)}});
}

}  // namespace app
