// Every text of the game, Russian beside English. The Russian column is the
// game's own text, byte for byte as the rules write it (look-alike Latin letters,
// spelling and blanks included), and is the key the rules look a text up by; the
// English column is what an English game shows in its place.
#pragma once

#include <array>
#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>

#include "text/language.h"

namespace text {

struct Entry {
    std::string_view ru;
    std::string_view en;
};

// Sentences hold placeholders in braces ({name}, {damage} …) that say() fills,
// so that each language puts the values where its word order wants them.
// clang-format off
// to_array rather than a deduced std::array: Clang refuses to deduce one from
// this many initialisers (its fold passes the nesting limit).
inline constexpr auto catalogue = std::to_array<Entry>({
    // The main menu and the window-wide controls; the title's Latin words are
    // the design's, and English says them right
    Entry{"Quillor present...", "Quillor presents..."},
    Entry{"Мултиплеерная игра", "Two players"},
    Entry{"Одиночная игра", "One player"},
    Entry{"Авторы", "Credits"},
    Entry{"Обучение", "Tutorial"},
    Entry{"Версии", "Version history"},
    Entry{"Выход", "Quit"},
    Entry{"Версия 2.00", "Version 2.00"},
    Entry{"Пошаговая дуэль героев", "A turn-based duel of heroes"},
    Entry{"Дуэль двух героев: сила, магия и артефакты", "A duel of two heroes: strength, magic and artifacts"},
    Entry{"В главное меню", "Main menu"},
    Entry{"Поздравляем", "Congratulations"},
    Entry{"{name} выиграл! Поздравляем его со славной победой!", "{name} wins a glorious victory!"},

    // Gold and names
    Entry{"Сколько золота изначально дается каждому герою?", "How much gold does each hero start with?"},
    Entry{"400 золотых монет", "400 gold coins"},
    Entry{"500 золотых монет", "500 gold coins"},
    Entry{"650 золотых монет", "650 gold coins"},
    Entry{"Введите свой ник игрок 1:", "Player 1, your name:"},
    Entry{"Введите свой ник игрок 2:", "Player 2, your name:"},
    Entry{"Запомнить имена", "Continue"},
    Entry{"Компьютер", "Computer"},

    // The class choice
    Entry{"Выбор класса героя", "Choose a hero class"},
    Entry{"Выберите героя {name}", "{name}, choose a hero"},
    Entry{"Случайные классы", "Random classes"},
    Entry{"Готово", "Done"},
    Entry{"Маг огня", "Fire Mage"},
    Entry{"Танцующий с клинками", "Blade Dancer"},
    Entry{"Палладин", "Paladin"},
    Entry{"Шаман", "Shaman"},
    Entry{"Маг ветра", "Wind Mage"},
    Entry{"Маг Ветра", "Wind Mage"},
    Entry{"Убивающий взглядом", "Deathgazer"},
    Entry{"Друид", "Druid"},
    Entry{"Рыцарь смерти", "Death Knight"},
    Entry{"Целитель", "Healer"},
    Entry{"Проклинатель", "Warlock"},
    Entry{"Маг огня Сила-27 Концентрация-45 Ловкость-18 Магии-Огненный шар,Огненный щит.",
          "Fire Mage: strength 27, concentration 45, agility 18; spells: Fireball, Fire Shield"},
    Entry{"Танцующий с клинками Сила-38 Концентрация-15 Ловкость-37 Магии-Комбо атака,Критический удар",
          "Blade Dancer: strength 38, concentration 15, agility 37; spells: Combo Strike, Critical Strike"},
    Entry{"Палладин Сила-60 Концентрация-18 Ловкость-12 Магии-Лечение,Магическая броня",
          "Paladin: strength 60, concentration 18, agility 12; spells: Healing, Magic Armour"},
    Entry{"Шаман Сила-30 Концентрация-37 Ловкость-23 Магии-Удар зверя,Тотем",
          "Shaman: strength 30, concentration 37, agility 23; spells: Beast Strike, Totem"},
    Entry{"Маг ветра Сила-22 Концентрация-34 Ловкость-34 Магии-Воздушный кулак,Помощь ветра",
          "Wind Mage: strength 22, concentration 34, agility 34; spells: Air Fist, Wind's Aid"},
    Entry{"Убивающий взглядом Сила-45 Концентрация-15 Ловкость-30 Магии-Невидимый клинок,Смертельный удар",
          "Deathgazer: strength 45, concentration 15, agility 30; spells: Unseen Blade, Death Blow"},
    Entry{"Друид Сила-30 Концентрация-30 Ловкость-30 Магии-Обмен жизнями,Атака медведя",
          "Druid: strength 30, concentration 30, agility 30; spells: Life Swap, Bear Attack"},

    // Training
    Entry{"Распределите ваши очки обучения {name}", "{name}, spend your training points"},
    Entry{"Класс-{class}", "Class: {class}"},
    Entry{"Сила-{sila} Концентрация-{konc} Ловкость-{lovk}", "Strength {sila}, concentration {konc}, agility {lovk}"},
    Entry{"Осталось очков обучения:{points}", "Training points left: {points}"},
    Entry{"+1 к силе", "+1 strength"},
    Entry{"+1 к концентрацие", "+1 concentration"},
    Entry{"+1 к ловкости", "+1 agility"},

    // The shop
    Entry{"Выбор артефактов {name}", "Artifacts for {name}"},
    Entry{"Всего денег:{gold}", "Gold: {gold}"},
    Entry{"уже куплено 0 артефактов", "Artifacts bought: 0"},
    Entry{"Уже куплено 0 артефактов", "Artifacts bought: 0"},
    Entry{"артефактов уже куплено {count}", "Artifacts bought: {count}"},
    Entry{"артефактаов уже куплено {count}", "Artifacts bought: {count}"},
    Entry{"HP {value}", "HP {value}"},
    Entry{"регенерация HP {value}", "HP regeneration {value}"},
    Entry{"атака {value}", "Attack {value}"},
    Entry{"МР {value}", "MP {value}"},
    Entry{"регенерация МР {value}", "MP regeneration {value}"},
    Entry{"защита {value}", "Defence {value}"},
    Entry{"использование артефактов {value}", "Artifact use {value}"},
    Entry{"уклонение {value}", "Dodge {value}"},
    Entry{"точность {value}", "Accuracy {value}"},

    // The artifacts: name, the shop button's hint, the battle slot's hint
    Entry{"Книга артефактов", "Book of Artifacts"},
    Entry{"Пассивные эффекты:+10 использования артефактов.Стоимость:10", "Passive: artifact use +{artifactUse}. Price: {price}"},
    Entry{"Активных заклинаний нет", "No active spells"},
    Entry{"Руна мага", "Mage's Rune"},
    Entry{"Пассивные эффекты:Концентрация+10.Стоимость:30", "Passive: concentration +{concentration}. Price: {price}"},
    Entry{"Кольцо воина", "Warrior's Ring"},
    Entry{"Пассивные эффекты:Сила+10.Стоимость:30", "Passive: strength +{strength}. Price: {price}"},
    Entry{"Талисман ловкости", "Agility Talisman"},
    Entry{"Пассивные эффекты:Ловкость+10.Стоимость:30", "Passive: agility +{agility}. Price: {price}"},
    Entry{"Книга знаний", "Book of Knowledge"},
    Entry{"Пассивные эффекты:Сила,концентрация и ловкость+2.Стоимость:15",
          "Passive: strength, concentration and agility +{strength}. Price: {price}"},
    Entry{"Шлем здоровья", "Helm of Health"},
    Entry{"Пассивные эффекты:HP+300.Активные эффекты:Струя воды атака 50,стоимость заклинания 50MP.Стоимоcть:17",
          "Passive: HP +{hp}. Active: Water Jet, damage 50, costs {mana} MP. Price: {price}"},
    Entry{"Заклинание Струя воды атака 50 МР 50", "Spell: Water Jet, damage 50, {mana} MP"},
    Entry{"Перчатки маны", "Mana Gloves"},
    Entry{"Пассивные эффекты:MP+250.Активные эффекты:Ледяная глыба атака 60 стоимость заклинания 55 МР.Стоимоcть:18",
          "Passive: MP +{mp}. Active: Ice Block, damage 60, costs {mana} MP. Price: {price}"},
    Entry{"Заклинание Ледяная глыба атака 60 МР 55", "Spell: Ice Block, damage 60, {mana} MP"},
    Entry{"Меч правды", "Sword of Truth"},
    Entry{"Пассивные эффекты:Атака+40.Активные эффекты:Сильный удар тройная атака,стоимость заклинания МР.Стоимоcть:65",
          "Passive: attack +{attack}. Active: Mighty Blow, damage 3 × attack, costs {mana} MP. Price: {price}"},
    Entry{"Заклинание Сильный удар атака 3х МР 150", "Spell: Mighty Blow, damage 3 × attack, {mana} MP"},
    Entry{"Щит неуязвимости", "Shield of Invulnerability"},
    Entry{"Пассивные эффекты:защита+10.Стоимоcть:50", "Passive: defence +{defence}. Price: {price}"},
    Entry{"Амулет вечности", "Amulet of Eternity"},
    Entry{"Пассивные эффекты:регенерация здоровья+10.Активные эффекты:Святое слово  НР+100,стоимость заклинаия 80МР.Стоимоcть:52",
          "Passive: HP regeneration +{hpRegeneration}. Active: Holy Word, HP +100, costs {mana} MP. Price: {price}"},
    Entry{"Заклинание Святое слово востановление 100 НР МР 80", "Spell: Holy Word, HP +100, {mana} MP"},
    Entry{"Кольцо вечной магии", "Ring of Endless Magic"},
    Entry{"Пассивные эффекты:регенерация маны +10.Активные эффекты:Востановление маны МР+100,стоимость заклинания 100НР.Стоимоcть:49",
          "Passive: MP regeneration +{mpRegeneration}. Active: Mana Restoration, MP +100, costs {mana} HP. Price: {price}"},
    Entry{"Заклинание Востановление маны МР+100 НР 100", "Spell: Mana Restoration, MP +100, {mana} HP"},
    Entry{"Плащ невидимости", "Invisibility Cloak"},
    Entry{"Пассивные эффекты:уклонение+60.Стоимоcть:40", "Passive: dodge +{dodge}. Price: {price}"},
    Entry{"Кольчуга точности", "Mail of Accuracy"},
    Entry{"Пассивные эффекты:точность+90.Стоимоcть:40", "Passive: accuracy +{accuracy}. Price: {price}"},
    Entry{"Ботинки лекаря", "Healer's Boots"},
    Entry{"Пассивные эффекты:НР+500,МР+400.Активные эффекты:лечение НР+150,стоимость заклинания 60МР .Стоимоcть:70",
          "Passive: HP +{hp}, MP +{mp}. Active: Healing, HP +150, costs {mana} MP. Price: {price}"},
    Entry{"Заклинание Лечение НР+150 МР 80", "Spell: Healing, HP +150, {mana} MP"},
    Entry{"Кольчуга боевого мага", "Battle Mage's Mail"},
    Entry{"Пассивные эффекты:Сила,концентрация и ловкость+20.Стоимоcть:200",
          "Passive: strength, concentration and agility +{strength}. Price: {price}"},
    Entry{"Сабля антимага", "Anti-Mage Sabre"},
    Entry{"Пассивные эффекты:атака+80.Активные эффекты:Сжигание маны атака 5х и противник теряет 200 МР стоимость заклинания 400 МР .Стоимоcть:170",
          "Passive: attack +{attack}. Active: Mana Burn, damage 5 × attack and the opponent loses 200 MP, costs {mana} MP. Price: {price}"},
    Entry{"Заклинание Сжигание маны атака=5х,противнику МР-200 МР 400",
          "Spell: Mana Burn, damage 5 × attack, the opponent's MP -200, {mana} MP"},
    Entry{"Маска вампира", "Vampire Mask"},
    Entry{"Пассивные эффекты:Атака+40,Защита+10,уклонение+30.Активные эффекты:Укус вампира атака 300 востановление 300 НР стоимость заклинания 300 МР .Стоимоcть:190",
          "Passive: attack +{attack}, defence +{defence}, dodge +{dodge}. Active: Vampire Bite, damage 300, HP +300, costs {mana} MP. Price: {price}"},
    Entry{"Заклинание Укус вампира атака=300 НР+300 МР 300", "Spell: Vampire Bite, damage 300, HP +300, {mana} MP"},
    Entry{"Броня Незелрува", "Nezelruv's Armour"},
    Entry{"Пассивные эффекты:Защита+30,атака+30 .Активные эффекты:взгдяд Незелрува атака 400 стоимость заклинания 250МР .Стоимоcть:220",
          "Passive: defence +{defence}, attack +{attack}. Active: Nezelruv's Gaze, damage 400, costs {mana} MP. Price: {price}"},
    Entry{"Заклинание взгляд Незелрува атака 350 МР 200", "Spell: Nezelruv's Gaze, damage 400, {mana} MP"},
    Entry{"Руна силы", "Rune of Strength"},
    Entry{"Пассивные эффекты:сила+20,атака+20 уклонение+40.Активные эффекты:Магия силы атака=СИЛАх8.5 стоимость заклинания 450 МР .Стоимоcть:180",
          "Passive: strength +{strength}, attack +{attack}, accuracy +{accuracy}. Active: Strength Magic, damage strength × 8.5, costs {mana} MP. Price: {price}"},
    Entry{"Заклинание Магия силы атака=СИЛАх8.5 МР 450", "Spell: Strength Magic, damage strength × 8.5, {mana} MP"},
    Entry{"Руна концентрации", "Rune of Concentration"},
    Entry{"Пассивные эффекты:концентрация+20,атака+20 уклонение+40.Активные эффекты:Магия концентрации атака=КОНЦЕНТРАЦИЯх8.5 стоимость заклинания 450 МР .Стоимоcть:180",
          "Passive: concentration +{concentration}, attack +{attack}, accuracy +{accuracy}. Active: Concentration Magic, damage concentration × 8.5, costs {mana} MP. Price: {price}"},
    Entry{"Заклинание Магия концентрации атака=КОНЦЕНТРАЦИЯх8.5 МР 450",
          "Spell: Concentration Magic, damage concentration × 8.5, {mana} MP"},
    Entry{"Руна ловкости", "Rune of Agility"},
    Entry{"Пассивные эффекты:ловкость+20,атака+20 уклонение+40.Активные эффекты:Магия ловкости атака=ЛОВКОСТЬх10 стоимость заклинания 450 МР .Стоимоcть:180",
          "Passive: agility +{agility}, attack +{attack}, accuracy +{accuracy}. Active: Agility Magic, damage agility × 10, costs {mana} MP. Price: {price}"},
    Entry{"Заклинание Магия ловкости атака=ЛОВКОСТЬх10 МР 450", "Spell: Agility Magic, damage agility × 10, {mana} MP"},

    // The class spells: the slot's caption and hint
    Entry{"Огненный шар", "Fireball"},
    Entry{"Активное атака=100+концентрация*4 МР 260", "Active: damage 100 + concentration × 4, {mana} MP, castable from {needs} MP"},
    Entry{"Огненный щит", "Fire Shield"},
    Entry{"Пассивное защита+5", "Passive: defence +{defence}"},
    Entry{"Комбо атака ", "Combo Strike"},
    Entry{"Активное атака=70+сила+ловкость МР 115", "Active: damage 70 + strength + agility, {mana} MP"},
    Entry{"Критический удар ", "Critical Strike"},
    Entry{"Активное атака=3х МР 120", "Active: damage 3 × attack, {mana} MP"},
    Entry{"Лечение", "Healing"},
    Entry{"Активное востановление 50+сила*1,5 НР МР 100", "Active: restores 50 + strength × 1.5 HP, {mana} MP"},
    Entry{"Магическая броня", "Magic Armour"},
    Entry{"Удар зверя", "Beast Strike"},
    Entry{"Активное атака=200 НР+160 МР 240", "Active: damage 200, HP +160, {mana} MP, castable from {needs} MP"},
    Entry{"Тотем", "Totem"},
    Entry{"Пассивное регенерация HР+5", "Passive: HP regeneration +{hpRegeneration}"},
    Entry{"Воздушный кулак", "Air Fist"},
    Entry{"Активное атака=100+сила*1.5+концентрация*2 МР 160",
          "Active: damage 100 + strength × 1.5 + concentration × 2, {mana} MP"},
    Entry{"Помощь ветра", "Wind's Aid"},
    Entry{"Пассивное уклонение +25", "Passive: dodge +{dodge}"},
    Entry{"Невидимый клинок", "Unseen Blade"},
    Entry{"Пассивное атака+15", "Passive: attack +{attack}"},
    Entry{"Смертельный удар", "Death Blow"},
    Entry{"Активное атака=150+сила*3 МР 220", "Active: damage 150 + strength × 3, {mana} MP"},
    Entry{"Обмен жизнями", "Life Swap"},
    Entry{"Активное атака=100+сила востановление 100+ловкость НР МР 190",
          "Active: damage 100 + strength, restores 100 + agility HP, {mana} MP"},
    Entry{"Атака медведя", "Bear Attack"},
    Entry{"Активное атака=сила+концентрация+ловкость МР 100",
          "Active: damage strength + concentration + agility, {mana} MP"},
    Entry{"Атакующая аура", "Aura of Attack"},
    Entry{"Пассивное атака+10 точность+20", "Passive: attack +{attack}, accuracy +{accuracy}"},
    Entry{"Защитная аура", "Aura of Defence"},
    Entry{"Исцеление", "Cure"},
    Entry{"Активное востановление=утраченое МР/5 НР МР 200", "Active: restores HP equal to lost MP / 5, {mana} MP"},
    Entry{"Вечная жизнь", "Eternal Life"},
    Entry{"Пассивное НР+350", "Passive: HP +{hp}"},
    Entry{"Проклятие", "Curse"},
    Entry{"Активное атака врага-4 МР 150", "Active: the opponent's attack -4, {mana} MP"},
    Entry{"Темная молния", "Dark Lightning"},
    Entry{"Активное атака=НР/5 МР 350", "Active: damage your HP / 5, {mana} MP"},

    // The battle: the middle, the two sides, the slots
    Entry{"Ходит {name}", "{name} to move"},
    Entry{"ходит {name}", "{name} to move"},
    Entry{"Голова", "Head"},
    Entry{"Грудь", "Chest"},
    Entry{"Живот", "Belly"},
    Entry{"Руки", "Arms"},
    Entry{"Ноги", "Legs"},
    Entry{"Тут можно найти много полезной информации", "Battle log"},
    Entry{"НР", "HP"},
    Entry{"МР", "MP"},
    Entry{"Клас героя", "Class"},
    Entry{"Имя", "Name"},
    Entry{"регенерация НР", "HP regeneration"},
    Entry{"регенерация МР", "MP regeneration"},
    Entry{"Атака", "Attack"},
    Entry{"Защита", "Defence"},
    Entry{"Точность", "Accuracy"},
    Entry{"Уклонение", "Dodge"},
    Entry{"Сила", "Strength"},
    Entry{"Концентрация", "Concentration"},
    Entry{"Ловкость", "Agility"},
    Entry{"HP игрока 1", "Player 1's HP"},
    Entry{"МP игрока 1", "Player 1's MP"},
    Entry{"HP игрока 2", "Player 2's HP"},
    Entry{"МP игрока 2", "Player 2's MP"},
    Entry{"Путой слот", "Empty slot"},
    Entry{"Пустой слот", "Empty slot"},

    // The battle log: one whole entry each; an entry ends with a blank, which
    // parts it from the older ones behind it
    Entry{"{name} ударил(а) в челюсть и нанес(ла) {damage} едениц урона сжег(ла){burn} маны противника ",
          "{name} struck the head for {damage} damage and burned {burn} of the opponent's mana. "},
    Entry{"{name} ударил(а) в челюсть но не попал(а) ", "{name} swung at the head and missed. "},
    Entry{"{name} ударил(а) в грудь и нанес(ла) {damage} едениц урона сжег(ла){burn} маны противника ",
          "{name} struck the chest for {damage} damage and burned {burn} of the opponent's mana. "},
    Entry{"{name} ударил(а) в грудь но не попал(а) ", "{name} swung at the chest and missed. "},
    Entry{"{name} ударил(а) в живот и нанес(ла) {damage} едениц урона сжег(ла){burn} маны противника ",
          "{name} struck the belly for {damage} damage and burned {burn} of the opponent's mana. "},
    Entry{"{name} ударил(а) в живот но не попал(а) ", "{name} swung at the belly and missed. "},
    Entry{"{name} ударил(а) по рукам и нанес(ла) {damage} едениц урона сжег(ла){burn} маны противника ",
          "{name} struck the arms for {damage} damage and burned {burn} of the opponent's mana. "},
    Entry{"{name} ударил(а) по рукам но не попал(а) ", "{name} swung at the arms and missed. "},
    Entry{"{name} ударил(а) по ногам и нанес(ла) {damage} едениц урона сжег(ла){burn} маны противника ",
          "{name} struck the legs for {damage} damage. "},
    Entry{"{name} ударил(а) по ногам но не попал(а) ", "{name} swung at the legs and missed. "},
    Entry{"{name} сотворил магию \"{spell}\" и нанес {damage} едениц урона ",
          "{name} cast \"{spell}\" and dealt {damage} damage. "},
    Entry{"{name} сотворил магию \"{spell}\" и востановил {amount} HP ",
          "{name} cast \"{spell}\" and regained {amount} HP. "},
    Entry{"{name} сотворил магию \"Святое слово\" и востоновил 100 НР ",
          "{name} cast \"Holy Word\" and regained 100 HP. "},
    Entry{"{name} сотворил магию \"Востоновление маны\" и востоновил 100 МР ",
          "{name} cast \"Mana Restoration\" and regained 100 MP. "},
    Entry{"{name} сотворил магию \"Востоновление маны\" и востановил 100 МР ",
          "{name} cast \"Mana Restoration\" and regained 100 MP. "},
    Entry{"{name} сотворил магию \"Лечение\" и востановил 150 НР ",
          "{name} cast \"Healing\" and regained 150 HP. "},
    Entry{"{name} сотворил магию \"Проклятие\" ", "{name} cast \"Curse\" on the opponent. "},
    // The spells' names as the log writes them
    Entry{"Струя воды", "Water Jet"},
    Entry{"Ледяная глыба", "Ice Block"},
    Entry{"Сильный удар", "Mighty Blow"},
    Entry{"Святое слово", "Holy Word"},
    Entry{"Востоновление маны", "Mana Restoration"},
    Entry{"Сжигание маны", "Mana Burn"},
    Entry{"Укус вампира", "Vampire Bite"},
    Entry{"Взгляд Незелрува", "Nezelruv's Gaze"},
    Entry{"Магия силы", "Strength Magic"},
    Entry{"Магия концентрации", "Concentration Magic"},
    Entry{"Магия ловкости", "Agility Magic"},
    Entry{"Комбо удар", "Combo Strike"},
    Entry{"Критический удар", "Critical Strike"},
    Entry{"Удaр зверя", "Beast Strike"},

    // The tutorial: the opening at program start (four lines), then the pages
    Entry{"Обучение. Обучение поможет вам ", "Tutorial. The tutorial will help you "},
    Entry{"разобраться ", "find your way "},
    Entry{"в игре Торвель. Для простоты изучения всё ", "around Quillor-Torvel. To make learning easy, the whole "},
    Entry{"обучение разделено на шаги. Желаю удачи!", "tutorial is divided into steps. Good luck!"},
    Entry{"Обучение. Обучение поможет вам разобраться в игре Торвель. Для простоты изучения всё обучение разделено. Желаю удачи!",
          "Tutorial. The tutorial will help you find your way around Quillor-Torvel. To make learning easy, it is divided into steps. Good luck!"},
    Entry{"Шаг 1.Характеристики. В игре 3 основные характеристики и 9 косвенных. основные это:Сила, концентрация и ловкость.Повышая основные характеристики также повышаются косвенные, но не наоборот.Косвенные характеристики это:НР,регенерация НР,Атака,МР,регенерация МР,Защита,Точность,Уклонение и Использование артефактов.",
          "Step 1. Characteristics. A hero has 3 main characteristics and 9 derived ones. The main ones are strength, concentration and agility. Raising a main characteristic raises the derived ones too, but not the other way round. The derived ones are HP, HP regeneration, attack, MP, MP regeneration, defence, accuracy, dodge and artifact use."},
    Entry{"Шаг 2.Сила. Повышая силу на один мы увеличим НР героя на 25, регенерацию НР на 0.25 и атаку на один. При атаке героем у второго мнимается НР. Если НР героя будет меньше 0 то но проиграл. Регенерация НР определяет количество востанавливаемого НР за 1 ход.",
          "Step 2. Strength. Each point of strength gives the hero 25 HP, 0.25 HP regeneration and 1 attack. A hero's attack takes HP from the other hero. A hero whose HP drops below 0 has lost. HP regeneration is how much HP a hero regains each move."},
    Entry{"Шаг 3.Концентрация. Повышая концентрацию на один мы увеличим МР героя на 20, регенерацию МР на 0.25 и защиту на 0.33. При ипользовании заклинаний героем у него снимается МР если количества МР не хватает для сотворения заклинания то оно не будет сотворено. 1 защита уменьшает атаку на героя на 1%. Регенерация МР определяет количество востанавливаемого МР за 1 ход.",
          "Step 3. Concentration. Each point of concentration gives the hero 20 MP, 0.25 MP regeneration and 0.33 defence. Casting a spell costs the hero MP; with too little MP the spell is not cast. Each point of defence weakens attacks on the hero by 1%. MP regeneration is how much MP a hero regains each move."},
    Entry{"Шаг 4.Ловкость. Повышая ловкость на один мы увеличим использование артефактов героя на 1, точность на 3 и уклонение на 2. Использование артефактов нужно при покупки артефактов. Все артефакты разделены на 3 магазина(3 вертикальных столбца) Для возможности покупки в первом магазине нужно 10 использования артефактов, для второго 25, а для третьего 40. Чем больше у героя точности тем чаще он будет попадать по противнику, и чем больше уклонения тем реже будут попадать по самому герою.",
          "Step 4. Agility. Each point of agility gives the hero 1 artifact use, 3 accuracy and 2 dodge. Artifact use decides what a hero may buy: the artifacts are sold in 3 shops (the 3 columns), and the first needs 10 artifact use, the second 25 and the third 40. The more accuracy, the more often a hero hits his opponent; the more dodge, the less often he is hit."},
    Entry{"Шаг 5.Покупка артефактов. Перед боем у каждого из игроков будет возможность купить артефакты для своего героя. Но есть некоторые ограничения: Во-первых нельзя покупать более 6 артефактов во-вторых артефакт нельзя купить если его стоимость превышает количество золотых монет у героя. Для того чтобы узнать стоимость и бонусы которые дает артефакт владельцу нужно подержать некоторое время курсор мыши над названием артефакта.",
          "Step 5. Buying artifacts. Before the battle each player may buy artifacts for his hero, within two limits: no more than 6 artifacts, and none that costs more gold than the hero has. To see what an artifact costs and what it gives its owner, rest the mouse pointer on its name for a moment."},
    Entry{"Шаг 6.Использование магии. Каждый герой может использовать различные заклинания. Но одно и тоже заклинание герой не может использовать 2 раза подряд. Это связано с тем, что при использовании магии происходит истощение определенных типов духовной энергии.",
          "Step 6. Using magic. Every hero can cast a variety of spells, but never the same spell twice in a row: casting a spell drains certain kinds of spiritual energy."},
    Entry{"Шаг 7.Варианты атаки. При атаке герой может выбрать место удара:голова, грудь, живот, руки и ноги. Слева от варианта атаки указывается шанс попадения по противнику при данной атаке. Кроме того любое физическое повреждение хоть немного, но затрагивает духовную энергию героя. Поэтому каждая атака помимо НР снимает противнику и МР.Больше всего МР теряет противник при атаке в голову, чуть меньше при атаке по рукам, еще меньше при атаке в грудь, еще меньше при атаке в живот и противник вообще не теряет МР при атаке по ногам",
          "Step 7. Ways to attack. An attacking hero chooses where to strike: head, chest, belly, arms or legs. To the left of each target is the chance of hitting it. Any physical blow also touches the victim's spiritual energy, so every attack takes MP as well as HP: a blow to the head takes the most, to the arms a little less, to the chest less still, to the belly even less, and a blow to the legs takes no MP at all."},
    Entry{"Шаг 8.Заключение. Прочитав Обучение вы сможете понять и использоваить все возможности игры. Удачи в боях!!!",
          "Step 8. Conclusion. Now that you have read the tutorial, you can understand and use everything the game offers. Good luck in your battles!!!"},
    Entry{"Назад", "Back"},
    Entry{"Дальше", "Next"},

    // The version history, line by line (the two addresses are settings and need no words)
    Entry{"+ добавлено.", "+ added."},
    Entry{"* изменено.", "* changed."},
    Entry{"1.* Шрифт в глалвном меню.", "1.* The main menu's font."},
    Entry{"2.* Покупка артефактов.", "2.* Buying artifacts."},
    Entry{"3.* Баланс.", "3.* Balance."},
    Entry{"4.*Максимальный и минимальный шансы ", "4.* The highest and lowest chances "},
    Entry{"попадания.", "to hit."},
    Entry{"5.*История боя.", "5.* The battle log."},
    Entry{"6.+Новый клас.", "6.+ A new class."},
    Entry{"7.+Ограничение по регенерацие МР и НР", "7.+ Regeneration has a cap:"},
    Entry{"их не может быть больше чем в начале битвы", "HP and MP never rise above their values at the battle's start"},
    Entry{"8.+Одиночная игра", "8.+ The one-player game"},
    Entry{"Последнюю версию игры можно скачать на сайте:", "The latest version of the game is on our site:"},
    Entry{"Наш почтовый адрес:", "Our e-mail address:"},
    Entry{"Если вы нашли баги,глюки,надоработки или ", "If you have found bugs, glitches or rough edges, "},
    Entry{"просто", "or if you simply"},
    Entry{"у вас есть идея  по поводу игры ", "have an idea for the game, "},
    Entry{"ОБЯЗАТЕЛЬНО ", "please do "},
    Entry{"напишите нам письмо.", "write to us."},
    Entry{"Скачать последнюю версию игры", "Download the latest version"},
    Entry{"Написать мне письмо", "Write to us"},
    // The mail link's subject goes into the address, so it has no blanks
    Entry{"Тема_письма", "Quillor-Torvel"},

    // The credits
    Entry{"Программирование, графика и баланс: команда Quillor-Torvel",
          "Programming, graphics and balance: the Quillor-Torvel team"},
    Entry{"Поддержка: друзья, тестеры и первые игроки", "Support: friends, testers and the first players"},
    Entry{"Идея игры: Quillor", "Game idea: Quillor"},
    Entry{"Руководитель проекта: Quillor", "Project lead: Quillor"},

    // The network game: the caption, its line on standard error, and why a
    // connection ended (the opponent's own lines are quoted into some of them)
    Entry{"{caption} — сетевая игра с {address}", "{caption} — network game with {address}"},
    Entry{"сетевая игра с {address}", "network game with {address}"},
    Entry{"соединение закрыто: {reason}", "connection closed: {reason}"},
    Entry{"не удалось соединиться с {address}: {error}", "could not connect to {address}: {error}"},
    Entry{"хозяин уже играет с другим соперником", "the host is already playing against another opponent"},
    Entry{"соперник вышел из игры", "your opponent has left the game"},
    Entry{"соединение с соперником прервано", "the connection to your opponent was lost"},
    Entry{"рассинхронизация: игры у соперников разошлись", "out of sync: the two players' games no longer match"},
    Entry{"от соперника пришла слишком длинная строка (больше 64 КиБ)",
          "your opponent sent a line that is too long (over 64 KiB)"},
    Entry{"соперник не отвечает уже {seconds} с", "your opponent has not answered for {seconds} s"},
    Entry{"у соперника другая версия сетевой игры ({theirs}, у нас {ours})",
          "your opponent has another version of the network game ({theirs}; this one is {ours})"},
    Entry{"от соперника пришла непонятная строка: {line}", "your opponent sent a line this game does not understand: {line}"},
    Entry{"соперник прислал недопустимую команду: {command}", "your opponent sent a command that is not allowed: {command}"},
    Entry{"соперник сделал ход не в свою очередь: {line}", "your opponent moved out of turn: {line}"},
    Entry{"соперник закрыл соединение, у него: {reason}", "your opponent closed the connection: {reason}"},
    Entry{"хозяин играет на {host}, гость — на {guest}: играть можно только на одном языке (--language)",
          "the host plays in {host} and the guest in {guest}; both must play in one language (--language)"},
    // The languages, as the sentence above names them
    Entry{"русском", "Russian"},
    Entry{"английском", "English"},

    // The program around the rules: its own texts
#include "text/program_texts.inc"
});
// clang-format on

// Where a Russian text stands in the catalogue, found while compiling: a text
// the catalogue lacks does not compile.
consteval std::size_t indexOf(std::string_view ru) {
    for (std::size_t i = 0; i < catalogue.size(); ++i)
        if (catalogue[i].ru == ru) return i;
    throw "this text is not in the catalogue";
}

// A Russian text written where it is used, checked against the catalogue.
struct Source {
    // Not explicit: the call sites write the Russian text itself.
    consteval Source(const char* ru) : index(indexOf(ru)) {}
    std::size_t index;
};

// The text in the language.
std::string_view tr(Language language, Source text);

// A text that comes from a table of the rules, looked up while the game runs. A
// text that is not in the catalogue (an address, a number, a name) is its own
// translation.
std::string_view translate(Language language, std::string_view russian);

// English made from the rules' own tables while the game starts (the hints that
// state an artifact's or a spell's numbers): translate() gives it in place of the
// catalogue's English, whose placeholders name the values it was made from. Set
// before any window exists; a number written twice would drift apart.
void setMadeEnglish(std::string_view russian, std::string english);

// A memo's text: whole where the catalogue has it whole, else each line on its own.
std::string translateLines(Language language, std::string_view text);

struct Value {
    std::string_view placeholder;  // without the braces: "name"
    std::string_view value;
};

// The sentence in the language with its placeholders filled. The values go in
// as they are: a name typed as "{damage}" stays those characters.
std::string say(Language language, Source sentence, std::initializer_list<Value> values);

// The same for a sentence that comes from a table of the rules.
std::string sayTranslated(Language language, std::string_view russianSentence,
                          std::initializer_list<Value> values);

}  // namespace text
