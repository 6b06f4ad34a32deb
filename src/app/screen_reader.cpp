// The screen reader's names and announcements, from the window and the state.
#include "app/screen_reader.h"

#include <string_view>

#include "game/body_parts.h"
#include "game/classes_table.h"
#include "shop/catalogue.h"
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
    // The gauges, named by kind and hero with their figures.
    const struct {
        const ui::PieGauge* gauge;
        bool hp;
        int player;
    } gauges[] = {{&w.CGauge1, true, 1}, {&w.CGauge2, false, 1}, {&w.CGauge3, true, 2}, {&w.CGauge4, false, 2}};
    for (const auto& gauge : gauges)
        if (&c == gauge.gauge) {
            const std::string value = game::dec(gauge.gauge->progress());
            const std::string max = game::dec(gauge.gauge->maxValue());
            const std::string& player = g.s.hero(gauge.player).name;
            t.name = gauge.hp ? g.say("HP {player}: {value} из {max}",
                                      {{"player", player}, {"value", value}, {"max", max}})
                              : g.say("MP {player}: {value} из {max}",
                                      {{"player", player}, {"value", value}, {"max", max}});
            return t;
        }
    // The strike buttons: the mover's chance and damage range on each part.
    for (const game::BodyPart part : game::kBodyParts) {
        const auto& rules = game::rulesOf(part);
        if (&c != &(w.*rules.button)) continue;
        const std::size_t i = game::chanceIndex(part, g.s.mover());
        t.description = g.say("{part}: попадание {chance} %, урон {range}",
                              {{"part", trimmed(c.caption())},
                               {"chance", game::dec(g.s.hitChance[i])},
                               {"range", g.s.atakaText[i]}});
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
    m.state = g.s;
    m.logSize = w.Memo1.size();
    m.logEntries = w.Memo1.entryTails().size();
    m.logSet = w.Memo1.lastSetRevision();
    if (w.Memo2.visible()) m.tutorial = w.Memo2.text();
    m.trainingDone = w.KonecProkachka.visible();
    if (w.KonecShop1.visible()) m.shopPlayer = g.s.shopPlayer;
    return m;
}

namespace {

// A hero's points in battle: "Player1: HP 653 из 1275, MP 300 из 900".
std::string heroPoints(const game::Game& g, const game::chel& h) {
    return g.say("{player}: HP {hpNow} из {hpMax}, MP {mpNow} из {mpMax}",
                 {{"player", h.name}, {"hpNow", game::dec(h.hp)}, {"hpMax", game::dec(h.hpMax)},
                  {"mpNow", game::dec(h.mp)}, {"mpMax", game::dec(h.mpMax)}});
}

void addBothHeroes(std::string& out, const game::Game& g, const game::GameState& s) {
    addSentence(out, heroPoints(g, s.hero1));
    addSentence(out, heroPoints(g, s.hero2));
}

// The three base values, each with its name.
struct BaseStat {
    std::int32_t game::chel::*value;
    text::Source name;
};
const BaseStat baseStats[] = {{&game::chel::sila, "Сила"}, {&game::chel::konc, "Концентрация"},
                              {&game::chel::lovk, "Ловкость"}};

// The characteristics the shop shows, each in the shop's own words.
struct ShopStat {
    std::int32_t game::chel::*value;
    text::Source text;
};
const ShopStat shopStats[] = {{&game::chel::hp, "HP {value}"},
                              {&game::chel::hpreg, "регенерация HP {value}"},
                              {&game::chel::atak, "атака {value}"},
                              {&game::chel::mp, "МР {value}"},
                              {&game::chel::mpreg, "регенерация МР {value}"},
                              {&game::chel::bron, "защита {value}"},
                              {&game::chel::ispart, "использование артефактов {value}"},
                              {&game::chel::uclon, "уклонение {value}"},
                              {&game::chel::toch, "точность {value}"}};

// A purchase: what was bought, for how much, the gold left and each value it changed.
std::string purchase(const game::Game& g, const game::chel& was, const game::chel& is) {
    const std::int32_t id = is.arts[static_cast<std::size_t>(is.artCount - 1)];
    const shop::Artifact* art = nullptr;
    for (const shop::Artifact& a : shop::catalogue)
        if (a.id == id) art = &a;
    if (art == nullptr) return {};
    std::string out = g.say("Куплен {art} за {cost}, осталось {gold} золота",
                            {{"art", text::translate(g.lang, art->name)},
                             {"cost", game::dec(art->price)},
                             {"gold", game::dec(is.dengi)}});
    std::string changes;
    const auto add = [&changes](const std::string& change) {
        if (!changes.empty()) changes += ", ";
        changes += change;
    };
    for (const BaseStat& b : baseStats)
        if (was.*b.value != is.*b.value)
            add(g.say("{stat} {value}", {{"stat", g.tr(b.name)}, {"value", game::dec(is.*b.value)}}));
    for (const ShopStat& st : shopStats)
        if (was.*st.value != is.*st.value) add(g.say(st.text, {{"value", game::dec(is.*st.value)}}));
    if (!changes.empty()) out += "; " + changes;
    return out;
}

// A training point: the value raised and the points left.
std::string trainingPoint(const game::Game& g, const game::chel& was, const game::chel& is,
                          std::int32_t points, bool named) {
    for (const BaseStat& b : baseStats)
        if (was.*b.value != is.*b.value) {
            std::string point = g.say("{stat} {value}, осталось {points} очков",
                                      {{"stat", g.tr(b.name)},
                                       {"value", game::dec(is.*b.value)},
                                       {"points", game::dec(points)}});
            return named ? g.say("{player}: {control}", {{"player", is.name}, {"control", point}}) : point;
        }
    return {};
}

// The log's entries put in front since before, oldest first, each without its
// surrounding blanks and line breaks.
std::vector<std::string_view> newEntries(const Moment& before, const window::MainWindow& w) {
    const ui::Memo& log = w.Memo1;
    const std::vector<std::size_t>& tails = log.entryTails();
    const bool same = log.lastSetRevision() == before.logSet && before.logEntries <= tails.size();
    std::size_t first = same ? before.logEntries : 0;
    std::size_t previous = same ? before.logSize : 0;
    std::vector<std::string_view> entries;
    const std::string& text = log.text();
    for (std::size_t i = first; i < tails.size(); ++i) {
        std::string_view entry = std::string_view(text).substr(text.size() - tails[i], tails[i] - previous);
        while (!entry.empty() && (entry.back() == ' ' || entry.back() == '\n' || entry.back() == '\r'))
            entry.remove_suffix(1);
        while (!entry.empty() && (entry.front() == ' ' || entry.front() == '\n'))
            entry.remove_prefix(1);
        if (!entry.empty()) entries.push_back(entry);
        previous = tails[i];
    }
    return entries;
}

}  // namespace

std::string screenSummary(const window::MainWindow& w, const game::Game& g) {
    if (w.KonecShop1.visible()) {
        const game::chel& h = g.s.hero(g.s.shopPlayer);
        return g.say("Магазин: ходит {name}, золото {gold}", {{"name", h.name}, {"gold", game::dec(h.dengi)}});
    }
    std::string out;
    addSentence(out, screenName(w, g));
    if (w.Golova.visible()) addBothHeroes(out, g, g.s);
    return out;
}

std::string announcement(const Moment& before, const Moment& now, const window::MainWindow& w,
                         const game::Game& g) {
    std::string out;
    const bool ended = !now.winner.empty();
    // A new screen first (the shop's new player is one); at a battle's end the
    // winner is said over the menu it returns to.
    if (now.screen != before.screen && !ended) {
        out = screenSummary(w, g);
        if (!out.empty() && out.back() != '.') out += '.';
    }
    if (!now.refusal.empty()) addSentence(out, now.refusal);

    // The shop: a purchase of the player buying.
    if (now.shopPlayer != 0 && now.shopPlayer == before.shopPlayer) {
        const game::chel& was = before.state.hero(now.shopPlayer);
        const game::chel& is = now.state.hero(now.shopPlayer);
        if (is.artCount > was.artCount) addSentence(out, purchase(g, was, is));
    }
    // Training: a point spent on the training screen (the computer trains its hero
    // unseen as the battle opens), and "Готово" once it may end.
    const bool twoTrain = now.state.mode() == game::Mode::TwoPlayers;
    const bool training = now.screen == before.screen && now.screen == std::string_view(g.tr("Прокачка героев"));
    if (training && now.state.ochki1 < before.state.ochki1)
        addSentence(out, trainingPoint(g, before.state.hero1, now.state.hero1, now.state.ochki1, twoTrain));
    if (training && now.state.ochki2 < before.state.ochki2)
        addSentence(out, trainingPoint(g, before.state.hero2, now.state.hero2, now.state.ochki2, twoTrain));
    if (now.trainingDone && !before.trainingDone && now.screen == before.screen)
        addSentence(out, g.say("Можно нажать «{button}»", {{"button", w.KonecProkachka.caption()}}));

    // The tutorial's new page.
    if (!now.tutorial.empty() && now.tutorial != before.tutorial) addSentence(out, now.tutorial);

    // The battle: each move as the log tells it, oldest first (the log grows at
    // its front), then both heroes' points; the final blow before the winner.
    const std::vector<std::string_view> entries = newEntries(before, w);
    for (const std::string_view entry : entries) addSentence(out, entry);
    if (!entries.empty() && (now.screen == before.screen || ended)) addBothHeroes(out, g, now.state);
    if (ended) {
        addSentence(out, now.winner);
        return out;
    }
    // Whose move it is, after every move and when the battle opens.
    if (w.Golova.visible() && (!entries.empty() || now.screen != before.screen))
        addSentence(out, g.say("ходит {name}", {{"name", now.state.hero(now.state.mover()).name}}));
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
