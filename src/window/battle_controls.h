// The controls of the battle screen: the middle (whose move, the body parts with the
// mover's chances, the log) and the two sides (characteristics, gauges, spell slots).
// Part of the window (window/main_window.h); a file that touches only these
// controls includes this header and reaches them through battleControls().
#pragma once

#include "window/control_group.h"

namespace window {

// Creates the battle screen's controls, all hidden at first, each joining the window's form as its
// initializer runs. The ControlGroup base is constructed before the members, so form_ is already
// bound when they name it. Declaration order is creation order, so a member inserted here shifts
// every control after it, those of InfoControls included. MainWindow inherits this group beside
// the others, so a member name has to stay unique across the groups to be used there unqualified.
// The window's constructor then adds hints and cursors, and slot() turns a player and a number
// into one of the A or B buttons.
struct BattleControls : ControlGroup {
    using ControlGroup::ControlGroup;

    // Spell slot k (1..8) of player p (1: A<k>, 2: B<k>).
    ui::Button& slot(int player, int k) const;

    // Battle, middle
    ui::Label hodit{form_, "hodit", {344, 24, 0, 16}, "", fonts::S13, kHidden};
    // The five body part buttons stand 32 apart but are 33 high, so neighbours share one pixel
    // row: this one covers 48 to 80 and Grud starts at 80. The window's constructor sets their
    // cross cursor from its own list, so another button has to be added there too.
    ui::Button Golova{form_, "Golova", {328, 48, 129, 33}, "Голова", fonts::S13, kHidden};
    ui::Button Grud{form_, "Grud", {328, 80, 129, 33}, "Грудь", fonts::S13, kHidden};
    ui::Button Zivot{form_, "Zivot", {328, 112, 129, 33}, "Живот", fonts::S13, kHidden};
    ui::Button Ruki{form_, "Ruki", {328, 144, 129, 33}, "Руки", fonts::S13, kHidden};
    ui::Button Nogi{form_, "Nogi", {328, 176, 129, 33}, "Ноги", fonts::S13, kHidden};
    // Labels in this column and in the Ataka one sit 8 below the top of their button, 56 against
    // 48 here, which centres a 16 high label on a 33 high button. Nothing ties them together, so
    // moving a button means moving both its labels.
    ui::Label ProcentGolova{form_, "ProcentGolova", {280, 56, 0, 16}, "", fonts::S13, kHidden};
    ui::Label ProcentGrud{form_, "ProcentGrud", {280, 88, 0, 16}, "", fonts::S13, kHidden};
    ui::Label ProcentZivot{form_, "ProcentZivot", {280, 120, 0, 16}, "", fonts::S13, kHidden};
    ui::Label ProcentRuki{form_, "ProcentRuki", {280, 152, 0, 16}, "", fonts::S13, kHidden};
    ui::Label ProcentNogi{form_, "ProcentNogi", {280, 184, 0, 16}, "", fonts::S13, kHidden};
    ui::Label AtakaGolova{form_, "AtakaGolova", {472, 56, 0, 16}, "", fonts::S13, kHidden};
    ui::Label AtakaGrud{form_, "AtakaGrud", {472, 88, 0, 16}, "", fonts::S13, kHidden};
    ui::Label atakaZivot{form_, "atakaZivot", {472, 120, 0, 16}, "", fonts::S13, kHidden};
    ui::Label AtakaRuki{form_, "AtakaRuki", {472, 152, 0, 16}, "", fonts::S13, kHidden};
    ui::Label AtakaNogi{form_, "AtakaNogi", {472, 184, 0, 16}, "", fonts::S13, kHidden};
    // Fits between the slot columns with 7 to spare on each side: it spans 136 to 665, the A
    // buttons end at 129 and the B buttons start at 672.
    ui::Memo Memo1{form_, "Memo1", {136, 288, 529, 313}, "", fonts::S13, kHidden, true};

    // Battle, the two sides: a caption label and a value label per characteristic
    ui::Label HP1{form_, "HP1", {0, 8, 0, 13}, "НР", fonts::kWindow, kHidden};
    ui::Label HarHP1{form_, "HarHP1", {0, 32, 0, 13}, "", fonts::kWindow, kHidden};
    ui::Label MP1{form_, "MP1", {136, 8, 0, 13}, "МР", fonts::kWindow, kHidden};
    ui::Label HarMP1{form_, "HarMP1", {136, 32, 0, 13}, "", fonts::kWindow, kHidden};
    // Eleven rows start here, 16 apart, with tops from 104 to 264. The last one ends at 277, so a
    // twelfth at 280 would run into the slot buttons at 288.
    ui::Label Clas1{form_, "Clas1", {8, 104, 0, 13}, "Клас героя", fonts::kWindow, kHidden};
    ui::Label HarClas1{form_, "HarClas1", {112, 104, 0, 13}, "", fonts::kWindow, kHidden};
    ui::Label Name1{form_, "Name1", {8, 120, 0, 13}, "Имя", fonts::kWindow, kHidden};
    ui::Label HarName1{form_, "HarName1", {112, 120, 0, 13}, "", fonts::kWindow, kHidden};
    ui::Label HPreg1{form_, "HPreg1", {8, 136, 0, 13}, "регенерация НР", fonts::kWindow, kHidden};
    ui::Label HarHPreg1{form_, "HarHPreg1", {112, 136, 0, 13}, "", fonts::kWindow, kHidden};
    ui::Label Mpreg1{form_, "Mpreg1", {8, 152, 0, 13}, "регенерация МР", fonts::kWindow, kHidden};
    ui::Label HarMpreg1{form_, "HarMpreg1", {112, 152, 0, 13}, "", fonts::kWindow, kHidden};
    ui::Label Atak1{form_, "Atak1", {8, 168, 0, 13}, "Атака", fonts::kWindow, kHidden};
    ui::Label HarAtak1{form_, "HarAtak1", {112, 168, 0, 13}, "", fonts::kWindow, kHidden};
    ui::Label Bron1{form_, "Bron1", {8, 184, 0, 13}, "Защита", fonts::kWindow, kHidden};
    ui::Label HarBron1{form_, "HarBron1", {112, 184, 0, 13}, "", fonts::kWindow, kHidden};
    ui::Label Toch1{form_, "Toch1", {8, 200, 0, 13}, "Точность", fonts::kWindow, kHidden};
    ui::Label HarToch1{form_, "HarToch1", {112, 200, 0, 13}, "", fonts::kWindow, kHidden};
    ui::Label Uclon1{form_, "Uclon1", {8, 216, 0, 13}, "Уклонение", fonts::kWindow, kHidden};
    ui::Label HarUclon1{form_, "HarUclon1", {112, 216, 0, 13}, "", fonts::kWindow, kHidden};
    ui::Label Sila1{form_, "Sila1", {8, 232, 0, 13}, "Сила", fonts::kWindow, kHidden};
    ui::Label HarSila1{form_, "HarSila1", {112, 232, 0, 13}, "", fonts::kWindow, kHidden};
    ui::Label Konc1{form_, "Konc1", {8, 248, 0, 13}, "Концентрация", fonts::kWindow, kHidden};
    ui::Label HarKonc1{form_, "HarKonc1", {112, 248, 0, 13}, "", fonts::kWindow, kHidden};
    ui::Label Lovk1{form_, "Lovk1", {8, 264, 0, 13}, "Ловкость", fonts::kWindow, kHidden};
    ui::Label HarLovk1{form_, "HarLovk1", {112, 264, 0, 13}, "", fonts::kWindow, kHidden};
    // Player 2's side keeps player 1's tops, so a vertical change has to be made on both. The HP
    // and MP labels and the gauges move right by 536 (136 becomes 672), but the rows from Clas2
    // down move by 568 (8 becomes 576).
    ui::Label HP2{form_, "HP2", {536, 8, 0, 13}, "НР", fonts::kWindow, kHidden};
    ui::Label HarHP2{form_, "HarHP2", {536, 32, 0, 13}, "", fonts::kWindow, kHidden};
    ui::Label MP2{form_, "MP2", {672, 8, 0, 13}, "МР", fonts::kWindow, kHidden};
    ui::Label HarMP2{form_, "HarMP2", {672, 32, 0, 13}, "", fonts::kWindow, kHidden};
    ui::Label Clas2{form_, "Clas2", {576, 104, 0, 13}, "Клас героя", fonts::kWindow, kHidden};
    ui::Label HarClas2{form_, "HarClas2", {680, 104, 0, 13}, "", fonts::kWindow, kHidden};
    ui::Label Name2{form_, "Name2", {576, 120, 0, 13}, "Имя", fonts::kWindow, kHidden};
    ui::Label HarName2{form_, "HarName2", {680, 120, 0, 13}, "", fonts::kWindow, kHidden};
    ui::Label HPreg2{form_, "HPreg2", {576, 136, 0, 13}, "регенерация НР", fonts::kWindow, kHidden};
    ui::Label HarHPreg2{form_, "HarHPreg2", {680, 136, 0, 13}, "", fonts::kWindow, kHidden};
    ui::Label Mpreg2{form_, "Mpreg2", {576, 152, 0, 13}, "регенерация МР", fonts::kWindow, kHidden};
    ui::Label HarMpreg2{form_, "HarMpreg2", {680, 152, 0, 13}, "", fonts::kWindow, kHidden};
    ui::Label Atak2{form_, "Atak2", {576, 168, 0, 13}, "Атака", fonts::kWindow, kHidden};
    ui::Label HarAtak2{form_, "HarAtak2", {680, 168, 0, 13}, "", fonts::kWindow, kHidden};
    ui::Label Bron2{form_, "Bron2", {576, 184, 0, 13}, "Защита", fonts::kWindow, kHidden};
    ui::Label HarBron2{form_, "HarBron2", {680, 184, 0, 13}, "", fonts::kWindow, kHidden};
    ui::Label Toch2{form_, "Toch2", {576, 200, 0, 13}, "Точность", fonts::kWindow, kHidden};
    ui::Label HarToch2{form_, "HarToch2", {680, 200, 0, 13}, "", fonts::kWindow, kHidden};
    ui::Label Uclon2{form_, "Uclon2", {576, 216, 0, 13}, "Уклонение", fonts::kWindow, kHidden};
    ui::Label HarUclon2{form_, "HarUclon2", {680, 216, 0, 13}, "", fonts::kWindow, kHidden};
    ui::Label Sila2{form_, "Sila2", {576, 232, 0, 13}, "Сила", fonts::kWindow, kHidden};
    ui::Label HarSila2{form_, "HarSila2", {680, 232, 0, 13}, "", fonts::kWindow, kHidden};
    ui::Label Konc2{form_, "Konc2", {576, 248, 0, 13}, "Концентрация", fonts::kWindow, kHidden};
    ui::Label HarKonc2{form_, "HarKonc2", {680, 248, 0, 13}, "", fonts::kWindow, kHidden};
    ui::Label Lovk2{form_, "Lovk2", {576, 264, 0, 13}, "Ловкость", fonts::kWindow, kHidden};
    ui::Label HarLovk2{form_, "HarLovk2", {680, 264, 0, 13}, "", fonts::kWindow, kHidden};
    // Gauge numbers run across both players: player p has HP in gauge 2p - 1 and MP in gauge 2p,
    // so CGauge3 is player 2's HP. The colour value follows the quantity, not the player.
    ui::PieGauge CGauge1{form_, "CGauge1", {32, 0, 100, 100}, 0xFF0000, kHidden};
    ui::PieGauge CGauge2{form_, "CGauge2", {160, 0, 100, 100}, 0x0000FF, kHidden};
    ui::PieGauge CGauge3{form_, "CGauge3", {568, 0, 100, 100}, 0xFF0000, kHidden};
    ui::PieGauge CGauge4{form_, "CGauge4", {696, 0, 100, 100}, 0x0000FF, kHidden};
    // slot(1, k) picks from this column through a table of member pointers at index k - 1, so k =
    // 1 gives A1. The index is used as it comes, so callers must keep k within 1 to 8. A player
    // value other than 2 also lands in this column.
    ui::Button A1{form_, "A1", {0, 288, 129, 33}, "Путой слот", fonts::kWindow, kHidden};
    ui::Button A2{form_, "A2", {0, 320, 129, 33}, "Путой слот", fonts::kWindow, kHidden};
    ui::Button A3{form_, "A3", {0, 352, 129, 33}, "Путой слот", fonts::kWindow, kHidden};
    ui::Button A4{form_, "A4", {0, 384, 129, 33}, "Путой слот", fonts::kWindow, kHidden};
    ui::Button A5{form_, "A5", {0, 416, 129, 33}, "Путой слот", fonts::kWindow, kHidden};
    ui::Button A6{form_, "A6", {0, 448, 129, 33}, "Путой слот", fonts::kWindow, kHidden};
    // Slots 7 and 8 stand apart from the first six: A6 ends at 481 and this one starts at 496.
    // Their captions start empty, yet the constructor's loop over k from 1 to 8 gives them the
    // same cursor and hint.
    ui::Button A7{form_, "A7", {0, 496, 129, 33}, "", fonts::kWindow, kHidden};
    ui::Button A8{form_, "A8", {0, 528, 129, 33}, "", fonts::kWindow, kHidden};
    // Returned by slot() only when player is 2: slot(2, 3) is B3. Renaming a slot button also
    // means editing the tables in slot().
    ui::Button B1{form_, "B1", {672, 288, 129, 33}, "Путой слот", fonts::kWindow, kHidden};
    ui::Button B2{form_, "B2", {672, 320, 129, 33}, "Путой слот", fonts::kWindow, kHidden};
    ui::Button B3{form_, "B3", {672, 352, 129, 33}, "Путой слот", fonts::kWindow, kHidden};
    ui::Button B4{form_, "B4", {672, 384, 129, 33}, "Путой слот", fonts::kWindow, kHidden};
    ui::Button B5{form_, "B5", {672, 416, 129, 33}, "Путой слот", fonts::kWindow, kHidden};
    ui::Button B6{form_, "B6", {672, 448, 129, 33}, "Путой слот", fonts::kWindow, kHidden};
    ui::Button B7{form_, "B7", {672, 496, 129, 33}, "", fonts::kWindow, kHidden};
    ui::Button B8{form_, "B8", {672, 528, 129, 33}, "", fonts::kWindow, kHidden};
};

// The window's battle controls, for a file that sees only the window's name.
BattleControls& battleControls(Form1& w);

}  // namespace window
