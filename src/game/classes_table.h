// The ten hero classes: base characteristics and the two class slots of each.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "game/state.h"
#include "ui/control.h"
#include "window/form1.h"

namespace game {


struct ClassSlot {
    std::string_view caption;  // the slot button's caption in battle (trailing blanks kept)
    std::string_view hint;
    bool passive;              // a lasting bonus, added when training ends; casts nothing
};

struct HeroClass {
    std::int32_t id;              // the value of chel::clas
    std::string_view radioItem;   // the item in ChooseHero1 / ChooseHero2 (position id - 1)
    std::string_view name;        // shown in training and battle
    std::int32_t sila, konc, lovk;
    ClassSlot slot7, slot8;
    Increments passive;           // the passive slots' lasting bonus, added when training ends
};

// clang-format off
inline constexpr std::array<HeroClass, 10> heroClasses{{
    {1, "Маг огня", "Маг огня", 27, 45, 18,
        {"Огненный шар", "Активное атака=100+концентрация*4 МР 260", false},
        {"Огненный щит", "Пассивное защита+5", true},
        {.bron = 5}},
    {2, "Танцующий с клинками", "Танцующий с клинками", 38, 15, 37,
        {"Комбо атака ", "Активное атака=70+сила+ловкость МР 115", false},
        {"Критический удар ", "Активное атака=3х МР 120", false},
        {}},
    {3, "Палладин", "Палладин", 60, 18, 12,
        {"Лечение", "Активное востановление 50+сила*1,5 НР МР 100", false},
        {"Магическая броня", "Пассивное защита+5", true},
        {.bron = 5}},
    {4, "Шаман", "Шаман", 30, 37, 23,
        {"Удар зверя", "Активное атака=200 НР+160 МР 240", false},
        {"Тотем", "Пассивное регенерация HР+5", true},
        {.hpreg = 5}},
    {5, "Маг ветра", "Маг Ветра", 22, 34, 34,
        {"Воздушный кулак", "Активное атака=100+сила*1.5+концентрация*2 МР 160", false},
        {"Помощь ветра", "Пассивное уклонение +25", true},
        {.uclon = 25}},
    {6, "Убивающий взглядом", "Убивающий взглядом", 45, 15, 30,
        {"Невидимый клинок", "Пассивное атака+15", true},
        {"Смертельный удар", "Активное атака=150+сила*3 МР 220", false},
        {.atak = 15}},
    {7, "Друид", "Друид", 30, 30, 30,
        {"Обмен жизнями", "Активное атака=100+сила востановление 100+ловкость НР МР 190", false},
        {"Атака медведя", "Активное атака=сила+концентрация+ловкость МР 100", false},
        {}},
    {8, "Рыцарь смерти", "Рыцарь смерти", 40, 15, 35,
        {"Атакующая аура", "Пассивное атака+10 точность+20", true},
        {"Защитная аура", "Пассивное защита+5", true},
        {.atak = 10, .bron = 5, .toch = 20}},
    {9, "Целитель", "Целитель", 27, 35, 28,
        {"Исцеление", "Активное востановление=утраченое МР/5 НР МР 200", false},
        {"Вечная жизнь", "Пассивное НР+350", true},
        {.hp = 350}},
    {10, "Проклинатель", "Проклинатель", 32, 32, 26,
        {"Проклятие", "Активное атака врага-4 МР 150", false},
        {"Темная молния", "Активное атака=НР/5 МР 350", false},
        {}},
}};
// clang-format on
static_assert(heroClasses.size() == 10);

// The class of an id 1..10; id 0 (no class yet) and anything else give nullptr.
inline const HeroClass* findClass(std::int32_t id) {
    return id >= 1 && id <= 10 ? &heroClasses[static_cast<std::size_t>(id - 1)] : nullptr;
}

// The seven description labels of the class screen (the last three classes have none).
struct ClassDescription {
    ui::Label window::ClassControls::*label;
    std::string_view caption;
};

// In game/classes.cpp, beside the window that holds the labels.
extern const std::array<ClassDescription, 7> classDescriptions;

}  // namespace game
