// The ten classes and the class-choice screen: confirmed, drawn at random, the computer's.
#include <gtest/gtest.h>

#include "setup_steps.h"
#include "support/fixture.h"

namespace {

using steps::press;
using testing_support::GameFixture;

// Drives the class-choice screen through the shared steps and checks what each choice leaves in
// the session, on the training screen and in the battle slots. The table's row order is the
// contract: row i is radio position i and must come out as clas i + 1, so one index selects the
// input and the expected values. A whole pass through the table covers two human players, and the
// later tests take the routes it leaves out: differing classes, the computer as opponent and a
// random draw.
struct ClassRow {
    // Text of the radio item, kept apart from name because the two can differ: the fifth row has
    // "Маг ветра" as item and "Маг Ветра" as name.
    const char* item;
    const char* name;
    int sila, konc, lovk;
    // Slot captions are compared exactly, so the trailing space in "Комбо атака " and "Критический
    // удар " counts.
    const char* slot7;
    const char* hint7;
    const char* slot8;
    const char* hint8;
};

// clang-format off
const ClassRow kClasses[] = {
    {"Маг огня", "Маг огня", 27, 45, 18, "Огненный шар", "Активное атака=100+концентрация*4 МР 260", "Огненный щит", "Пассивное защита+5"},
    {"Танцующий с клинками", "Танцующий с клинками", 38, 15, 37, "Комбо атака ", "Активное атака=70+сила+ловкость МР 115", "Критический удар ", "Активное атака=3х МР 120"},
    {"Палладин", "Палладин", 60, 18, 12, "Лечение", "Активное востановление 50+сила*1,5 НР МР 100", "Магическая броня", "Пассивное защита+5"},
    {"Шаман", "Шаман", 30, 37, 23, "Удар зверя", "Активное атака=200 НР+160 МР 240", "Тотем", "Пассивное регенерация H\u0420+5"},
    {"Маг ветра", "Маг Ветра", 22, 34, 34, "Воздушный кулак", "Активное атака=100+сила*1.5+концентрация*2 МР 160", "Помощь ветра", "Пассивное уклонение +25"},
    {"Убивающий взглядом", "Убивающий взглядом", 45, 15, 30, "Невидимый клинок", "Пассивное атака+15", "Смертельный удар", "Активное атака=150+сила*3 МР 220"},
    {"Друид", "Друид", 30, 30, 30, "Обмен жизнями", "Активное атака=100+сила востановление 100+ловкость НР МР 190", "Атака медведя", "Активное атака=сила+концентрация+ловкость МР 100"},
    {"Рыцарь смерти", "Рыцарь смерти", 40, 15, 35, "Атакующая аура", "Пассивное атака+10 точность+20", "Защитная аура", "Пассивное защита+5"},
    {"Целитель", "Целитель", 27, 35, 28, "Исцеление", "Активное востановление=утраченое МР/5 НР МР 200", "Вечная жизнь", "Пассивное НР+350"},
    {"Проклинатель", "Проклинатель", 32, 32, 26, "Проклятие", "Активное атака врага-4 МР 150", "Темная молния", "Активное атака=НР/5 МР 350"},
};
// Each pair is a label's name, looked up with find, and the caption expected on it. The rows
// follow the first seven classes of kClasses.
const std::pair<const char*, const char*> kDescriptions[] = {
    {"MagOgnya", "Маг огня Сила-27 Концентрация-45 Ловкость-18 Магии-Огненный шар,Огненный щит."},
    {"TancSKlinkami", "Танцующий с клинками Сила-38 Концентрация-15 Ловкость-37 Магии-Комбо атака,Критический удар"},
    {"Palladin", "Палладин Сила-60 Концентрация-18 Ловкость-12 Магии-Лечение,Магическая броня"},
    {"Shaman", "Шаман Сила-30 Концентрация-37 Ловкость-23 Магии-Удар зверя,Тотем"},
    {"MagVetra", "Маг ветра Сила-22 Концентрация-34 Ловкость-34 Магии-Воздушный кулак,Помощь ветра"},
    {"UbivVzglyadom", "Убивающий взглядом Сила-45 Концентрация-15 Ловкость-30 Магии-Невидимый клинок,Смертельный удар"},
    {"Druid", "Друид Сила-30 Концентрация-30 Ловкость-30 Магии-Обмен жизнями,Атака медведя"},
};
// clang-format on

std::string bases(const ClassRow& c) {
    // Must match the training caption character for character; the first row gives "Сила-27
    // Концентрация-45 Ловкость-18".
    return "Сила-" + std::to_string(c.sila) + " Концентрация-" + std::to_string(c.konc) +
           " Ловкость-" + std::to_string(c.lovk);
}

// Every class, taken by both players, from the radio item to the class slots of the battle.
TEST(Classes, TableFromChoiceToBattle) {
    {
        // The inner block ends this fixture's life before the loop below builds one for each
        // class.
        GameFixture f;
        steps::toClassChoice(f.w, false, f.w.gold500);
        // Both players must be offered the same items in the same order, since the loop below
        // passes one index for both.
        for (const ui::RadioGroup* group : {&f.w.ChooseHero1, &f.w.ChooseHero2}) {
            // ASSERT rather than EXPECT: with fewer than ten items the indexing below would run
            // past the end. A failure here leaves the whole test, the class loop included.
            ASSERT_EQ(group->items().size(), 10u);
            for (std::size_t i = 0; i < 10; ++i) EXPECT_EQ(group->items()[i], kClasses[i].item);
        }
        EXPECT_EQ(f.w.Chooseclasslabel.caption(), "Выбор класса героя");
        for (const auto& [label, caption] : kDescriptions)
            EXPECT_EQ(f.w.find(label)->caption(), caption) << label;
    }
    // A fresh game for each class keeps one class's values from leaking into the next, and the
    // trace names the class in a failure.
    for (int i = 0; i < 10; ++i) {
        SCOPED_TRACE(kClasses[i].name);
        const ClassRow& c = kClasses[i];
        GameFixture f;
        // Both players take the same class, so one table row serves as the expectation for hero 1
        // and hero 2 alike.
        steps::toTraining(f.w, false, i, i);
        for (int p = 1; p <= 2; ++p) {
            const game::chel& h = f.s.hero(p);
            // clas counts from 1 while the radio position counts from 0: position 0 gives clas 1,
            // position 9 gives clas 10.
            EXPECT_EQ(h.clas, i + 1);
            EXPECT_EQ(h.sila, c.sila);
            EXPECT_EQ(h.konc, c.konc);
            EXPECT_EQ(h.lovk, c.lovk);
        }
        // Checks the table itself: each class shares out the same 90 points, for example 27 + 45 +
        // 18 for the first row.
        EXPECT_EQ(c.sila + c.konc + c.lovk, 90);
        EXPECT_EQ(f.s.clasText1, c.name);
        EXPECT_EQ(f.s.clasText2, c.name);
        // The std::string is needed because a literal and a const char* cannot be joined with +.
        EXPECT_EQ(f.w.ClasProkachka1.caption(), std::string("Класс-") + c.name);
        EXPECT_EQ(f.w.ClasProkachka2.caption(), std::string("Класс-") + c.name);
        EXPECT_EQ(f.w.HarProkachka1.caption(), bases(c));
        EXPECT_EQ(f.w.HarProkachka2.caption(), bases(c));

        // Both players train with an empty list, then the training and shop screens are closed.
        // KonecShop1 has to be pressed twice before the battle's slots are read.
        steps::train(f.w, 1, {});
        steps::train(f.w, 2, {});
        press(f.w.KonecProkachka);
        press(f.w.KonecShop1);
        press(f.w.KonecShop1);
        for (int p = 1; p <= 2; ++p) {
            EXPECT_EQ(f.w.slot(p, 7).caption(), c.slot7);
            EXPECT_EQ(f.w.slot(p, 7).hint(), c.hint7);
            EXPECT_EQ(f.w.slot(p, 8).caption(), c.slot8);
            EXPECT_EQ(f.w.slot(p, 8).hint(), c.hint8);
        }
        EXPECT_EQ(f.w.HarClas1.caption(), c.name);
    }
}

// The two players get different classes and names, so values swapped between them would show,
// which the table test with its equal choices cannot reveal.
TEST(Classes, ConfirmOpensTrainingOfTwoPlayers) {
    GameFixture f;
    f.w.EditName1.setText("Аня");
    f.w.EditName2.setText("Боря");
    // Positions 2 and 9 are the rows "Палладин" and "Проклинатель", hence sila 60 for hero 1 and
    // lovk 26 for hero 2 below.
    steps::toTraining(f.w, false, 2, 9);
    EXPECT_EQ(f.s.ochki1Text, "20");
    EXPECT_EQ(f.s.ochki2Text, "20");
    EXPECT_EQ(f.s.hero1.silaText, "60");
    EXPECT_EQ(f.s.hero2.lovkText, "26");
    EXPECT_EQ(f.w.NameProkachka1.caption(), "Распределите ваши очки обучения Аня");
    EXPECT_EQ(f.w.NameProkachka2.caption(), "Распределите ваши очки обучения Боря");
    EXPECT_EQ(f.w.Ostalos1.caption(), "Осталось очков обучения:20");
    EXPECT_EQ(f.w.Ostalos2.caption(), "Осталось очков обучения:20");
    EXPECT_EQ(f.w.HarProkachka2.caption(), "Сила-32 Концентрация-32 Ловкость-26");
    // Compares the complete set of visible controls, so one that stays on from an earlier screen
    // fails the test just as a missing one does.
    EXPECT_EQ(f.visible(),
              (std::set<std::string>{"Button6", "NameProkachka1", "NameProkachka2",
                                     "ClasProkachka1", "ClasProkachka2", "HarProkachka1",
                                     "HarProkachka2", "Ostalos1", "Ostalos2", "SilaProkachka1",
                                     "KoncProkachka1", "LovkProkachka1", "SilaProkachka2",
                                     "KoncProkachka2", "LovkProkachka2"}));
}

TEST(Classes, ComputerIsAlwaysDeathKnight) {
    GameFixture f;
    // Position 4 would give clas 5; the 8 expected below proves that the leftover choice is
    // ignored.
    f.w.ChooseHero2.setIndex(4);  // left over from an earlier game of two players
    steps::toTraining(f.w, true, 0);
    EXPECT_EQ(f.s.hero2.name, "Компьютер");
    EXPECT_EQ(f.s.hero2.clas, 8);
    EXPECT_EQ(f.s.hero2.sila, 40);
    EXPECT_EQ(f.s.hero2.konc, 15);
    EXPECT_EQ(f.s.hero2.lovk, 35);
    EXPECT_EQ(f.s.clasText2, "Рыцарь смерти");
    EXPECT_EQ(f.s.hero1.clas, 1);
    EXPECT_EQ(f.w.ClasProkachka1.caption(), "Класс-Маг огня");
    EXPECT_EQ(f.w.HarProkachka1.caption(), "Сила-27 Концентрация-45 Ловкость-18");
    // Player 2's training controls must be absent, as only the human player distributes points
    // here.
    EXPECT_EQ(f.visible(),
              (std::set<std::string>{"Button6", "NameProkachka1", "ClasProkachka1",
                                     "HarProkachka1", "Ostalos1", "SilaProkachka1",
                                     "KoncProkachka1", "LovkProkachka1"}));
}

// Each position is the draw's remainder on division by 10: 13 gives 3 and 2147483647 gives 7,
// which become clas 4 and clas 8.
TEST(Classes, RandomClassesAreDrawnAfterSeedingAndStaySelected) {
    steps::LoggedGame g;
    g.clock.set(1700000123);
    g.random.scripted.queue(13);          // player 1: position 3, "Шаман"
    g.random.scripted.queue(2147483647);  // player 2: position 7, "Рыцарь смерти"
    steps::toClassChoice(g.w, false, g.w.gold400);
    // A choice made by hand before the draw. It would give clas 6, so the 4 expected below shows
    // that the draw replaces it.
    g.w.ChooseHero1.setIndex(5);
    press(g.w.Saveclases2);
    // The whole log is compared: one seeding with the clock's value, before exactly two draws,
    // player 1's first. A further draw or a second seeding would fail here.
    EXPECT_EQ(g.random.log,
              (std::vector<std::string>{"seed 1700000123", "draw 13", "draw 2147483647"}));
    EXPECT_EQ(g.s.hero1.clas, 4);
    EXPECT_EQ(g.s.hero2.clas, 8);
    EXPECT_EQ(g.s.hero1.sila, 30);
    EXPECT_EQ(g.s.hero2.lovk, 35);
    EXPECT_EQ(g.s.clasText1, "Шаман");
    EXPECT_EQ(g.s.clasText2, "Рыцарь смерти");
    EXPECT_EQ(g.s.ochki1Text, "20");
    EXPECT_EQ(g.w.ClasProkachka2.caption(), "Класс-Рыцарь смерти");
    EXPECT_TRUE(g.w.SilaProkachka2.visible());
    EXPECT_FALSE(g.w.Saveclases2.visible());

    // Goes back and reaches the choice again in the same game, because a new one would have no
    // earlier selection to keep.
    press(g.w.Button6);
    steps::toClassChoice(g.w, false, g.w.gold500);
    // The draw must have moved the radio groups themselves, not just the heroes: they hold
    // positions 3 and 7, one below the clas values.
    EXPECT_EQ(g.w.ChooseHero1.index(), 3);
    EXPECT_EQ(g.w.ChooseHero2.index(), 7);
    EXPECT_TRUE(g.w.ChooseHero2.visible());
}

}  // namespace
