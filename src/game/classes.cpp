// Class choice: confirmed by the players or drawn at random; the class screen's captions.
#include "game/classes_table.h"
#include "game/flow.h"
#include "game/screens.h"
#include "game/training_texts.h"
#include "window/class_controls.h"
#include "window/training_controls.h"

namespace game {

namespace {

// Turns a class choice into two ready heroes and opens the training screen. saveClasses takes the
// choice from the radio groups as the players left it, while randomClasses first writes drawn
// positions into those groups; both then go through applyClasses, so the groups are the one source
// of the choice. Both write the training point texts before that call, because the training
// captions are built from them. A class id must be 1..10, as the row that findClass returns is
// used at once. captionClasses fills the same groups from the class table and has to run before a
// choice can mean a class.
void takeClass(chel& hero, std::int32_t id) {
    const HeroClass& c = *findClass(id);
    hero.clas = id;
    hero.sila = c.sila;
    hero.konc = c.konc;
    hero.lovk = c.lovk;
}

// Fills one hero's half of the training screen; the caller must pass controls that belong to the
// same hero. It also makes the given buttons visible, so calling it for a side that should stay
// hidden would bring that side's buttons up.
void fillTrainingSide(text::Language lang, const chel& hero, const std::string& clasText,
                      const std::string& ochkiText, ui::Label& name, ui::Label& clas,
                      ui::Label& har, ui::Label& ostalos,
                      std::initializer_list<ui::Button*> buttons) {
    name.setCaption(
        text::say(lang, "Распределите ваши очки обучения {name}", {{"name", hero.name}}));
    clas.setCaption(text::say(lang, "Класс-{class}", {{"class", clasText}}));
    har.setCaption(baseLine(lang, hero));
    ostalos.setCaption(pointsLeft(lang, ochkiText));
    for (ui::Button* b : buttons) b->setVisible(true);
}

// Everything after the radio groups hold their choice: the heroes' classes and
// the training screen. The computer's hero is always a death knight.
void applyClasses(Game& g, bool single) {
    GameState& s = g.s;
    const window::ClassControls& choice = window::classControls(g.w);
    // Radio positions count from 0 and class ids from 1: position 3 becomes id 4, the row with 30,
    // 37 and 23.
    takeClass(s.hero1, choice.ChooseHero1.index() + 1);
    // In a single-player game the second group is not read, so a choice left there by an earlier
    // game has no effect.
    takeClass(s.hero2, single ? 8 : choice.ChooseHero2.index() + 1);
    // The texts come from the numbers takeClass has just stored, so this loop must stay after both
    // calls.
    for (chel* h : {&s.hero1, &s.hero2}) {
        h->silaText = dec(h->sila);
        h->koncText = dec(h->konc);
        h->lovkText = dec(h->lovk);
    }
    s.clasText1 = text::translate(g.lang, findClass(s.hero1.clas)->name);
    s.clasText2 = text::translate(g.lang, findClass(s.hero2.clas)->name);

    screens::open(g.w, screens::Screen::ClassChoice, screens::Screen::Training,
                  single ? Mode::OnePlayer : Mode::TwoPlayers);
    window::TrainingControls& w = window::trainingControls(g.w);
    fillTrainingSide(g.lang, s.hero1, s.clasText1, s.ochki1Text, w.NameProkachka1, w.ClasProkachka1,
                     w.HarProkachka1, w.Ostalos1,
                     {&w.SilaProkachka1, &w.KoncProkachka1, &w.LovkProkachka1});
    // A single-player game skips this side: screens::open has left it hidden, and the call would
    // show its three buttons.
    if (!single)
        fillTrainingSide(g.lang, s.hero2, s.clasText2, s.ochki2Text, w.NameProkachka2,
                         w.ClasProkachka2, w.HarProkachka2, w.Ostalos2,
                         {&w.SilaProkachka2, &w.KoncProkachka2, &w.LovkProkachka2});
}

}  // namespace

// clang-format off
constinit const std::array<ClassDescription, 7> classDescriptions{{
    {&window::ClassControls::MagOgnya, "Маг огня Сила-27 Концентрация-45 Ловкость-18 Магии-Огненный шар,Огненный щит."},
    {&window::ClassControls::TancSKlinkami, "Танцующий с клинками Сила-38 Концентрация-15 Ловкость-37 Магии-Комбо атака,Критический удар"},
    {&window::ClassControls::Palladin, "Палладин Сила-60 Концентрация-18 Ловкость-12 Магии-Лечение,Магическая броня"},
    {&window::ClassControls::Shaman, "Шаман Сила-30 Концентрация-37 Ловкость-23 Магии-Удар зверя,Тотем"},
    {&window::ClassControls::MagVetra, "Маг ветра Сила-22 Концентрация-34 Ловкость-34 Магии-Воздушный кулак,Помощь ветра"},
    {&window::ClassControls::UbivVzglyadom, "Убивающий взглядом Сила-45 Концентрация-15 Ловкость-30 Магии-Невидимый клинок,Смертельный удар"},
    {&window::ClassControls::Druid, "Друид Сила-30 Концентрация-30 Ловкость-30 Магии-Обмен жизнями,Атака медведя"},
}};
// clang-format on

void captionClasses(window::MainWindow& form1) {
    window::ClassControls& w = window::classControls(form1);
    std::vector<std::string> items;
    // Items go in table order, which keeps position = id - 1; applyClasses relies on it when it
    // adds 1.
    for (const auto& c : heroClasses) items.emplace_back(c.radioItem);
    w.ChooseHero1.setItems(items);
    w.ChooseHero2.setItems(items);
    // Each row holds a pointer to a member, so w.*d.label picks that label in this window.
    for (const auto& d : classDescriptions) (w.*d.label).setCaption(std::string(d.caption));
}

void saveClasses(Game& g) {
    g.s.ochki1Text = dec(g.s.ochki1);
    g.s.ochki2Text = dec(g.s.ochki2);
    applyClasses(g, g.s.mode() == Mode::OnePlayer);
}

void randomClasses(Game& g) {
    g.s.ochki1Text = dec(g.s.ochki1);
    g.s.ochki2Text = dec(g.s.ochki2);
    // Seeding comes before both draws, since they take successive numbers from the same generator.
    seedFromClock(g);
    // The groups keep the drawn classes, so the next game's class screen shows them.
    window::ClassControls& choice = window::classControls(g.w);
    // The remainder is a position 0..9, one for each of the ten classes: a draw of 37 gives
    // position 7, hence id 8. Both heroes may get the same class.
    choice.ChooseHero1.setIndex(g.random.next() % 10);
    choice.ChooseHero2.setIndex(g.random.next() % 10);
    // The button exists only in a game of two players: both heroes come from their groups.
    applyClasses(g, false);
}

}  // namespace game
