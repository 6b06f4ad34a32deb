// The window Form1: every control of every screen, each a member named as the
// design names it, declared in creation order with its design-time properties.
// Captions that come from the rules' tables (class names and descriptions,
// artifacts, the information texts) are left empty here: the rules set them.
#pragma once

#include <array>

#include "ui/control.h"
#include "ui/form.h"
#include "window/fonts.h"
#include "window/form1.h"
#include "window/pictures.h"

namespace window {

inline constexpr bool kShown = true;
inline constexpr bool kHidden = false;
// Code points a player may type as a name.
inline constexpr std::size_t kNameLength = 32;

class MainWindow : public ui::Form {
public:
    explicit MainWindow(const Pictures& pictures = embeddedPictures());

    // The 21 shop buttons, Art1..Art21, by artifact id - 1.
    std::array<ui::Button*, 21> artButtons() const;
    // Spell slot k (1..8) of player p (1: A<k>, 2: B<k>).
    ui::Button& slot(int player, int k) const;

private:
    using F = ui::Font;
    const Pictures pictures_;

public:
    // Main menu and window-wide controls
    ui::Label Label1{*this, "Label1", {288, 16, 231, 27}, "Quillor present...", fonts::T24, kShown};
    ui::Image Label2{*this, "Label2", {200, 16, 400, 200}, pictures_.title, kShown, true, pictures_.title2x};
    ui::Image Image4{*this, "Image4", {0, 16, 200, 200}, pictures_.cornerLeft, kShown, true, pictures_.cornerLeft2x};
    ui::Image Image3{*this, "Image3", {600, 16, 200, 200}, pictures_.cornerRight, kShown, true, pictures_.cornerRight2x};
    ui::Image Image2{*this, "Image2", {8, 216, 250, 350}, pictures_.heroLeft, kShown, false, pictures_.heroLeft2x};
    ui::Image Image1{*this, "Image1", {544, 216, 250, 350}, pictures_.heroRight, kShown, false, pictures_.heroRight2x};
    ui::Button Newgame{*this, "Newgame", {304, 232, 185, 57}, "Мултиплеерная игра", fonts::T19N, kShown};
    ui::Button MulGame{*this, "MulGame", {304, 288, 185, 57}, "Одиночная игра", fonts::T19N, kShown};
    ui::Button Button2{*this, "Button2", {304, 344, 185, 57}, "Авторы", fonts::T19N, kShown};
    ui::Button Button3{*this, "Button3", {304, 400, 185, 57}, "Обучение", fonts::T19N, kShown};
    ui::Button Button4{*this, "Button4", {304, 456, 185, 57}, "Версии", fonts::T19N, kShown};
    ui::Button Button1{*this, "Button1", {304, 512, 185, 57}, "Выход", fonts::T19, kShown};
    ui::Label Label4{*this, "Label4", {728, 568, 61, 13}, "Версия 2.00", fonts::kWindow, kShown};
    ui::Label Label3{*this, "Label3", {608, 584, 184, 16}, "Пошаговая дуэль героев", fonts::S13, kShown};
    ui::Label Label5{*this, "Label5", {128, 584, 0, 16}, "", fonts::S13R, kHidden};
    ui::Button Button6{*this, "Button6", {0, 576, 105, 25}, "В главное меню", fonts::kWindow, kShown};

    // Gold and names
    ui::Label howmany{*this, "howmany", {224, 216, 344, 16}, "Сколько золота изначально дается каждому герою?", fonts::S13, kHidden};
    ui::Button gold400{*this, "gold400", {120, 408, 185, 57}, "400 золотых монет", fonts::T19, kHidden};
    ui::Button gold500{*this, "gold500", {304, 408, 185, 57}, "500 золотых монет", fonts::T19, kHidden};
    ui::Button gold650{*this, "gold650", {488, 408, 185, 57}, "650 золотых монет", fonts::T19, kHidden};
    ui::Label p1name{*this, "p1name", {248, 192, 169, 16}, "Введите свой ник игрок 1:", fonts::S13, kHidden};
    ui::Edit EditName1{*this, "EditName1", {432, 192, 121, 21}, "Player1", fonts::kWindow, kHidden};
    ui::Label p2name{*this, "p2name", {248, 248, 169, 16}, "Введите свой ник игрок 2:", fonts::S13, kHidden};
    ui::Edit EditName2{*this, "EditName2", {432, 248, 121, 21}, "Player2", fonts::kWindow, kHidden};
    ui::Button Savenames{*this, "Savenames", {344, 312, 113, 41}, "Запомнить имена", fonts::kWindow, kHidden};

    // Class choice (the descriptions' captions and the radio items come from the class table)
    ui::Label Chooseclasslabel{*this, "Chooseclasslabel", {280, 0, 232, 31}, "Выбор класса героя", fonts::T27, kHidden};
    ui::Label MagOgnya{*this, "MagOgnya", {104, 40, 547, 16}, "", fonts::S13, kHidden};
    ui::Label TancSKlinkami{*this, "TancSKlinkami", {64, 80, 656, 16}, "", fonts::S13, kHidden};
    ui::Label Palladin{*this, "Palladin", {128, 120, 545, 16}, "", fonts::S13, kHidden};
    ui::Label Shaman{*this, "Shaman", {168, 160, 462, 16}, "", fonts::S13, kHidden};
    ui::Label MagVetra{*this, "MagVetra", {112, 200, 578, 16}, "", fonts::S13, kHidden};
    ui::Label UbivVzglyadom{*this, "UbivVzglyadom", {72, 240, 692, 16}, "", fonts::S13, kHidden};
    ui::Label Druid{*this, "Druid", {128, 280, 544, 16}, "", fonts::S13, kHidden};
    ui::RadioGroup ChooseHero1{*this, "ChooseHero1", {0, 320, 169, 249}, "", {}, 0, fonts::T13, kHidden};
    ui::RadioGroup ChooseHero2{*this, "ChooseHero2", {624, 320, 169, 249}, "", {}, 0, fonts::T13, kHidden};
    ui::Button Saveclases2{*this, "Saveclases2", {344, 424, 113, 41}, "Случайные классы", fonts::kWindow, kHidden};
    ui::Button Saveclases{*this, "Saveclases", {344, 464, 113, 41}, "Готово", fonts::kWindow, kHidden};

    // Training (labels filled before they are shown)

    ui::Label NameProkachka1{*this, "NameProkachka1", {8, 16, 0, 16}, "", fonts::S13, kHidden};
    ui::Label ClasProkachka1{*this, "ClasProkachka1", {8, 56, 0, 16}, "", fonts::S13, kHidden};
    ui::Label HarProkachka1{*this, "HarProkachka1", {8, 96, 0, 16}, "", fonts::S13, kHidden};
    ui::Label Ostalos1{*this, "Ostalos1", {8, 136, 0, 16}, "", fonts::S13, kHidden};
    ui::Button SilaProkachka1{*this, "SilaProkachka1", {8, 256, 129, 33}, "+1 к силе", fonts::T15, kHidden};
    ui::Button KoncProkachka1{*this, "KoncProkachka1", {8, 288, 129, 33}, "+1 к концентрацие", fonts::T15, kHidden};
    ui::Button LovkProkachka1{*this, "LovkProkachka1", {8, 320, 129, 33}, "+1 к ловкости", fonts::T15, kHidden};
    ui::Label NameProkachka2{*this, "NameProkachka2", {512, 16, 0, 16}, "", fonts::S13, kHidden};
    ui::Label ClasProkachka2{*this, "ClasProkachka2", {512, 56, 0, 16}, "", fonts::S13, kHidden};
    ui::Label HarProkachka2{*this, "HarProkachka2", {512, 96, 0, 16}, "", fonts::S13, kHidden};
    ui::Label Ostalos2{*this, "Ostalos2", {512, 136, 0, 16}, "", fonts::S13, kHidden};
    ui::Button SilaProkachka2{*this, "SilaProkachka2", {512, 256, 129, 33}, "+1 к силе", fonts::T15, kHidden};
    ui::Button KoncProkachka2{*this, "KoncProkachka2", {512, 288, 129, 33}, "+1 к концентрацие", fonts::T15, kHidden};
    ui::Button LovkProkachka2{*this, "LovkProkachka2", {512, 320, 129, 33}, "+1 к ловкости", fonts::T15, kHidden};
    ui::Button KonecProkachka{*this, "KonecProkachka", {288, 360, 97, 41}, "Готово", fonts::kWindow, kHidden};

    // Shop (artifact captions and hints come from the catalogue)
    ui::Label ArtChoise{*this, "ArtChoise", {264, 8, 0, 29}, "", fonts::T25, kHidden};
    ui::Label dengi1{*this, "dengi1", {344, 104, 0, 16}, "", fonts::S13, kHidden};
    ui::Label hpshop{*this, "hpshop", {184, 112, 0, 16}, "", fonts::S13, kHidden};
    ui::Label hpregshop{*this, "hpregshop", {184, 136, 0, 16}, "", fonts::S13, kHidden};
    ui::Label atakshop{*this, "atakshop", {184, 160, 0, 16}, "", fonts::S13, kHidden};
    ui::Label mpshop{*this, "mpshop", {184, 192, 0, 16}, "", fonts::S13, kHidden};
    ui::Label mpregshop{*this, "mpregshop", {184, 216, 0, 16}, "", fonts::S13, kHidden};
    ui::Label bronshop{*this, "bronshop", {184, 240, 0, 16}, "", fonts::S13, kHidden};
    ui::Label ispartshop{*this, "ispartshop", {184, 264, 0, 16}, "", fonts::S13, kHidden};
    ui::Label tochshop{*this, "tochshop", {184, 288, 0, 16}, "", fonts::S13, kHidden};
    ui::Label uclonshop{*this, "uclonshop", {184, 312, 0, 16}, "", fonts::S13, kHidden};
    ui::Label OstalMesto{*this, "OstalMesto", {192, 568, 0, 16}, "уже куплено 0 артефактов", fonts::S13, kHidden};
    ui::Button KonecShop1{*this, "KonecShop1", {424, 552, 121, 33}, "Готово", fonts::kWindow, kHidden};
    ui::Button Art1{*this, "Art1", {152, 328, 129, 33}, "", fonts::kWindow, kHidden};
    ui::Button Art2{*this, "Art2", {152, 360, 129, 33}, "", fonts::kWindow, kHidden};
    ui::Button Art3{*this, "Art3", {152, 392, 129, 33}, "", fonts::kWindow, kHidden};
    ui::Button Art4{*this, "Art4", {152, 424, 129, 33}, "", fonts::kWindow, kHidden};
    ui::Button Art5{*this, "Art5", {152, 456, 129, 33}, "", fonts::kWindow, kHidden};
    ui::Button Art6{*this, "Art6", {152, 488, 129, 33}, "", fonts::kWindow, kHidden};
    ui::Button Art7{*this, "Art7", {152, 520, 129, 33}, "", fonts::kWindow, kHidden};
    ui::Button Art8{*this, "Art8", {328, 328, 129, 33}, "", fonts::kWindow, kHidden};
    ui::Button Art9{*this, "Art9", {328, 360, 129, 33}, "", fonts::kWindow, kHidden};
    ui::Button Art10{*this, "Art10", {328, 392, 129, 33}, "", fonts::kWindow, kHidden};
    ui::Button Art11{*this, "Art11", {328, 424, 129, 33}, "", fonts::kWindow, kHidden};
    ui::Button Art12{*this, "Art12", {328, 456, 129, 33}, "", fonts::kWindow, kHidden};
    ui::Button Art13{*this, "Art13", {328, 488, 129, 33}, "", fonts::kWindow, kHidden};
    ui::Button Art14{*this, "Art14", {328, 520, 129, 33}, "", fonts::kWindow, kHidden};
    ui::Button Art15{*this, "Art15", {512, 328, 129, 33}, "", fonts::kWindow, kHidden};
    ui::Button Art16{*this, "Art16", {512, 360, 129, 33}, "", fonts::kWindow, kHidden};
    ui::Button Art17{*this, "Art17", {512, 392, 129, 33}, "", fonts::kWindow, kHidden};
    ui::Button Art18{*this, "Art18", {512, 424, 129, 33}, "", fonts::kWindow, kHidden};
    ui::Button Art19{*this, "Art19", {512, 456, 129, 33}, "", fonts::kWindow, kHidden};
    ui::Button Art20{*this, "Art20", {512, 488, 129, 33}, "", fonts::kWindow, kHidden};
    ui::Button Art21{*this, "Art21", {512, 520, 129, 33}, "", fonts::kWindow, kHidden};

    // Battle, middle
    ui::Label hodit{*this, "hodit", {344, 24, 0, 16}, "", fonts::S13, kHidden};
    ui::Button Golova{*this, "Golova", {328, 48, 129, 33}, "Голова", fonts::S13, kHidden};
    ui::Button Grud{*this, "Grud", {328, 80, 129, 33}, "Грудь", fonts::S13, kHidden};
    ui::Button Zivot{*this, "Zivot", {328, 112, 129, 33}, "Живот", fonts::S13, kHidden};
    ui::Button Ruki{*this, "Ruki", {328, 144, 129, 33}, "Руки", fonts::S13, kHidden};
    ui::Button Nogi{*this, "Nogi", {328, 176, 129, 33}, "Ноги", fonts::S13, kHidden};
    ui::Label ProcentGolova{*this, "ProcentGolova", {280, 56, 0, 16}, "", fonts::S13, kHidden};
    ui::Label ProcentGrud{*this, "ProcentGrud", {280, 88, 0, 16}, "", fonts::S13, kHidden};
    ui::Label ProcentZivot{*this, "ProcentZivot", {280, 120, 0, 16}, "", fonts::S13, kHidden};
    ui::Label ProcentRuki{*this, "ProcentRuki", {280, 152, 0, 16}, "", fonts::S13, kHidden};
    ui::Label ProcentNogi{*this, "ProcentNogi", {280, 184, 0, 16}, "", fonts::S13, kHidden};
    ui::Label AtakaGolova{*this, "AtakaGolova", {472, 56, 0, 16}, "", fonts::S13, kHidden};
    ui::Label AtakaGrud{*this, "AtakaGrud", {472, 88, 0, 16}, "", fonts::S13, kHidden};
    ui::Label atakaZivot{*this, "atakaZivot", {472, 120, 0, 16}, "", fonts::S13, kHidden};
    ui::Label AtakaRuki{*this, "AtakaRuki", {472, 152, 0, 16}, "", fonts::S13, kHidden};
    ui::Label AtakaNogi{*this, "AtakaNogi", {472, 184, 0, 16}, "", fonts::S13, kHidden};
    ui::Memo Memo1{*this, "Memo1", {136, 288, 529, 313}, "", fonts::S13, kHidden, true};

    // Battle, the two sides: a caption label and a value label per characteristic
    ui::Label HP1{*this, "HP1", {0, 8, 0, 13}, "НР", fonts::kWindow, kHidden};
    ui::Label HarHP1{*this, "HarHP1", {0, 32, 0, 13}, "", fonts::kWindow, kHidden};
    ui::Label MP1{*this, "MP1", {136, 8, 0, 13}, "МР", fonts::kWindow, kHidden};
    ui::Label HarMP1{*this, "HarMP1", {136, 32, 0, 13}, "", fonts::kWindow, kHidden};
    ui::Label Clas1{*this, "Clas1", {8, 104, 0, 13}, "Клас героя", fonts::kWindow, kHidden};
    ui::Label HarClas1{*this, "HarClas1", {112, 104, 0, 13}, "", fonts::kWindow, kHidden};
    ui::Label Name1{*this, "Name1", {8, 120, 0, 13}, "Имя", fonts::kWindow, kHidden};
    ui::Label HarName1{*this, "HarName1", {112, 120, 0, 13}, "", fonts::kWindow, kHidden};
    ui::Label HPreg1{*this, "HPreg1", {8, 136, 0, 13}, "регенерация НР", fonts::kWindow, kHidden};
    ui::Label HarHPreg1{*this, "HarHPreg1", {112, 136, 0, 13}, "", fonts::kWindow, kHidden};
    ui::Label Mpreg1{*this, "Mpreg1", {8, 152, 0, 13}, "регенерация МР", fonts::kWindow, kHidden};
    ui::Label HarMpreg1{*this, "HarMpreg1", {112, 152, 0, 13}, "", fonts::kWindow, kHidden};
    ui::Label Atak1{*this, "Atak1", {8, 168, 0, 13}, "Атака", fonts::kWindow, kHidden};
    ui::Label HarAtak1{*this, "HarAtak1", {112, 168, 0, 13}, "", fonts::kWindow, kHidden};
    ui::Label Bron1{*this, "Bron1", {8, 184, 0, 13}, "Защита", fonts::kWindow, kHidden};
    ui::Label HarBron1{*this, "HarBron1", {112, 184, 0, 13}, "", fonts::kWindow, kHidden};
    ui::Label Toch1{*this, "Toch1", {8, 200, 0, 13}, "Точность", fonts::kWindow, kHidden};
    ui::Label HarToch1{*this, "HarToch1", {112, 200, 0, 13}, "", fonts::kWindow, kHidden};
    ui::Label Uclon1{*this, "Uclon1", {8, 216, 0, 13}, "Уклонение", fonts::kWindow, kHidden};
    ui::Label HarUclon1{*this, "HarUclon1", {112, 216, 0, 13}, "", fonts::kWindow, kHidden};
    ui::Label Sila1{*this, "Sila1", {8, 232, 0, 13}, "Сила", fonts::kWindow, kHidden};
    ui::Label HarSila1{*this, "HarSila1", {112, 232, 0, 13}, "", fonts::kWindow, kHidden};
    ui::Label Konc1{*this, "Konc1", {8, 248, 0, 13}, "Концентрация", fonts::kWindow, kHidden};
    ui::Label HarKonc1{*this, "HarKonc1", {112, 248, 0, 13}, "", fonts::kWindow, kHidden};
    ui::Label Lovk1{*this, "Lovk1", {8, 264, 0, 13}, "Ловкость", fonts::kWindow, kHidden};
    ui::Label HarLovk1{*this, "HarLovk1", {112, 264, 0, 13}, "", fonts::kWindow, kHidden};
    ui::Label HP2{*this, "HP2", {536, 8, 0, 13}, "НР", fonts::kWindow, kHidden};
    ui::Label HarHP2{*this, "HarHP2", {536, 32, 0, 13}, "", fonts::kWindow, kHidden};
    ui::Label MP2{*this, "MP2", {672, 8, 0, 13}, "МР", fonts::kWindow, kHidden};
    ui::Label HarMP2{*this, "HarMP2", {672, 32, 0, 13}, "", fonts::kWindow, kHidden};
    ui::Label Clas2{*this, "Clas2", {576, 104, 0, 13}, "Клас героя", fonts::kWindow, kHidden};
    ui::Label HarClas2{*this, "HarClas2", {680, 104, 0, 13}, "", fonts::kWindow, kHidden};
    ui::Label Name2{*this, "Name2", {576, 120, 0, 13}, "Имя", fonts::kWindow, kHidden};
    ui::Label HarName2{*this, "HarName2", {680, 120, 0, 13}, "", fonts::kWindow, kHidden};
    ui::Label HPreg2{*this, "HPreg2", {576, 136, 0, 13}, "регенерация НР", fonts::kWindow, kHidden};
    ui::Label HarHPreg2{*this, "HarHPreg2", {680, 136, 0, 13}, "", fonts::kWindow, kHidden};
    ui::Label Mpreg2{*this, "Mpreg2", {576, 152, 0, 13}, "регенерация МР", fonts::kWindow, kHidden};
    ui::Label HarMpreg2{*this, "HarMpreg2", {680, 152, 0, 13}, "", fonts::kWindow, kHidden};
    ui::Label Atak2{*this, "Atak2", {576, 168, 0, 13}, "Атака", fonts::kWindow, kHidden};
    ui::Label HarAtak2{*this, "HarAtak2", {680, 168, 0, 13}, "", fonts::kWindow, kHidden};
    ui::Label Bron2{*this, "Bron2", {576, 184, 0, 13}, "Защита", fonts::kWindow, kHidden};
    ui::Label HarBron2{*this, "HarBron2", {680, 184, 0, 13}, "", fonts::kWindow, kHidden};
    ui::Label Toch2{*this, "Toch2", {576, 200, 0, 13}, "Точность", fonts::kWindow, kHidden};
    ui::Label HarToch2{*this, "HarToch2", {680, 200, 0, 13}, "", fonts::kWindow, kHidden};
    ui::Label Uclon2{*this, "Uclon2", {576, 216, 0, 13}, "Уклонение", fonts::kWindow, kHidden};
    ui::Label HarUclon2{*this, "HarUclon2", {680, 216, 0, 13}, "", fonts::kWindow, kHidden};
    ui::Label Sila2{*this, "Sila2", {576, 232, 0, 13}, "Сила", fonts::kWindow, kHidden};
    ui::Label HarSila2{*this, "HarSila2", {680, 232, 0, 13}, "", fonts::kWindow, kHidden};
    ui::Label Konc2{*this, "Konc2", {576, 248, 0, 13}, "Концентрация", fonts::kWindow, kHidden};
    ui::Label HarKonc2{*this, "HarKonc2", {680, 248, 0, 13}, "", fonts::kWindow, kHidden};
    ui::Label Lovk2{*this, "Lovk2", {576, 264, 0, 13}, "Ловкость", fonts::kWindow, kHidden};
    ui::Label HarLovk2{*this, "HarLovk2", {680, 264, 0, 13}, "", fonts::kWindow, kHidden};
    ui::PieGauge CGauge1{*this, "CGauge1", {32, 0, 100, 100}, 0xFF0000, kHidden};
    ui::PieGauge CGauge2{*this, "CGauge2", {160, 0, 100, 100}, 0x0000FF, kHidden};
    ui::PieGauge CGauge3{*this, "CGauge3", {568, 0, 100, 100}, 0xFF0000, kHidden};
    ui::PieGauge CGauge4{*this, "CGauge4", {696, 0, 100, 100}, 0x0000FF, kHidden};
    ui::Button A1{*this, "A1", {0, 288, 129, 33}, "Путой слот", fonts::kWindow, kHidden};
    ui::Button A2{*this, "A2", {0, 320, 129, 33}, "Путой слот", fonts::kWindow, kHidden};
    ui::Button A3{*this, "A3", {0, 352, 129, 33}, "Путой слот", fonts::kWindow, kHidden};
    ui::Button A4{*this, "A4", {0, 384, 129, 33}, "Путой слот", fonts::kWindow, kHidden};
    ui::Button A5{*this, "A5", {0, 416, 129, 33}, "Путой слот", fonts::kWindow, kHidden};
    ui::Button A6{*this, "A6", {0, 448, 129, 33}, "Путой слот", fonts::kWindow, kHidden};
    ui::Button A7{*this, "A7", {0, 496, 129, 33}, "", fonts::kWindow, kHidden};
    ui::Button A8{*this, "A8", {0, 528, 129, 33}, "", fonts::kWindow, kHidden};
    ui::Button B1{*this, "B1", {672, 288, 129, 33}, "Путой слот", fonts::kWindow, kHidden};
    ui::Button B2{*this, "B2", {672, 320, 129, 33}, "Путой слот", fonts::kWindow, kHidden};
    ui::Button B3{*this, "B3", {672, 352, 129, 33}, "Путой слот", fonts::kWindow, kHidden};
    ui::Button B4{*this, "B4", {672, 384, 129, 33}, "Путой слот", fonts::kWindow, kHidden};
    ui::Button B5{*this, "B5", {672, 416, 129, 33}, "Путой слот", fonts::kWindow, kHidden};
    ui::Button B6{*this, "B6", {672, 448, 129, 33}, "Путой слот", fonts::kWindow, kHidden};
    ui::Button B7{*this, "B7", {672, 496, 129, 33}, "", fonts::kWindow, kHidden};
    ui::Button B8{*this, "B8", {672, 528, 129, 33}, "", fonts::kWindow, kHidden};

    // Tutorial, versions and credits (the memo texts come from the rules)
    ui::Memo Memo2{*this, "Memo2", {240, 120, 321, 217}, "", fonts::S13C, kHidden, false};
    ui::Button Nazad{*this, "Nazad", {240, 336, 161, 49}, "Назад", fonts::S13, kHidden};
    ui::Button Dalse{*this, "Dalse", {400, 336, 161, 49}, "Дальше", fonts::S13, kHidden};
    ui::Memo Memo3{*this, "Memo3", {240, 112, 321, 225}, "", fonts::S13C, kHidden, true};
    ui::Memo Memo4{*this, "Memo4", {240, 112, 321, 225}, "", fonts::S13C, kHidden, true};
    ui::Button Button5{*this, "Button5", {296, 336, 193, 49}, "Назад", fonts::S16, kHidden};
    ui::LinkText StaticText1{*this, "StaticText1", {248, 416, 290, 24}, "Скачать последнюю версию игры", fonts::S16L, kHidden};
    ui::LinkText StaticText2{*this, "StaticText2", {304, 448, 189, 24}, "Написать мне письмо", fonts::S16L, kHidden};
};

// The hint that the title picture and Label3 share.
inline constexpr const char* kTitleHint = "Дуэль двух героев: сила, магия и артефакты";

}  // namespace window
