// The controls of the shop: the buyer's gold and characteristics, Art1..Art21, the end.
// Part of the window (window/main_window.h); a file that touches only these
// controls includes this header and reaches them through shopControls().
#pragma once

#include <array>

#include "window/control_group.h"

namespace window {

// Builds the widgets of the shop screen, all hidden at first, on the form that the base holds. The
// base is constructed before the members, so form_ is ready when their initialisers run. Both
// players' turns in the shop use this one set, so captions left empty here have to be filled for
// the current buyer. Each control's string name repeats its member name, and lookups by name
// depend on that.
struct ShopControls : ControlGroup {
    using ControlGroup::ControlGroup;

    // The 21 shop buttons, Art1..Art21, by artifact id - 1.
    std::array<ui::Button*, 21> artButtons() const;

    // Shop (artifact captions and hints come from the catalogue)
    ui::Label ArtChoise{form_, "ArtChoise", {264, 8, 0, 29}, "", fonts::T25, kHidden};
    ui::Label dengi1{form_, "dengi1", {344, 104, 0, 16}, "", fonts::S13, kHidden};
    // The nine labels from here to uclonshop form one column. The last starts at 312 and is 16
    // high, so it ends at 328, exactly where the button rows begin.
    ui::Label hpshop{form_, "hpshop", {184, 112, 0, 16}, "", fonts::S13, kHidden};
    ui::Label hpregshop{form_, "hpregshop", {184, 136, 0, 16}, "", fonts::S13, kHidden};
    ui::Label atakshop{form_, "atakshop", {184, 160, 0, 16}, "", fonts::S13, kHidden};
    ui::Label mpshop{form_, "mpshop", {184, 192, 0, 16}, "", fonts::S13, kHidden};
    ui::Label mpregshop{form_, "mpregshop", {184, 216, 0, 16}, "", fonts::S13, kHidden};
    ui::Label bronshop{form_, "bronshop", {184, 240, 0, 16}, "", fonts::S13, kHidden};
    ui::Label ispartshop{form_, "ispartshop", {184, 264, 0, 16}, "", fonts::S13, kHidden};
    ui::Label tochshop{form_, "tochshop", {184, 288, 0, 16}, "", fonts::S13, kHidden};
    ui::Label uclonshop{form_, "uclonshop", {184, 312, 0, 16}, "", fonts::S13, kHidden};
    ui::Label OstalMesto{form_, "OstalMesto", {192, 568, 0, 16}, "уже куплено 0 артефактов", fonts::S13, kHidden};
    // One button ends both players' turns: the first press hands the shop over, the second starts
    // the battle. Against the computer one press does both.
    ui::Button KonecShop1{form_, "KonecShop1", {424, 552, 121, 33}, "Готово", fonts::kWindow, kHidden};
    // Seven buttons to a column, 32 pixels apart. Art n stands in row (n - 1) % 7 of column (n -
    // 1) / 7: Art10 gives row 2, column 1, so left 328 and top 328 + 2 * 32 = 392.
    ui::Button Art1{form_, "Art1", {152, 328, 129, 33}, "", fonts::kWindow, kHidden};
    ui::Button Art2{form_, "Art2", {152, 360, 129, 33}, "", fonts::kWindow, kHidden};
    ui::Button Art3{form_, "Art3", {152, 392, 129, 33}, "", fonts::kWindow, kHidden};
    ui::Button Art4{form_, "Art4", {152, 424, 129, 33}, "", fonts::kWindow, kHidden};
    ui::Button Art5{form_, "Art5", {152, 456, 129, 33}, "", fonts::kWindow, kHidden};
    ui::Button Art6{form_, "Art6", {152, 488, 129, 33}, "", fonts::kWindow, kHidden};
    ui::Button Art7{form_, "Art7", {152, 520, 129, 33}, "", fonts::kWindow, kHidden};
    ui::Button Art8{form_, "Art8", {328, 328, 129, 33}, "", fonts::kWindow, kHidden};
    ui::Button Art9{form_, "Art9", {328, 360, 129, 33}, "", fonts::kWindow, kHidden};
    ui::Button Art10{form_, "Art10", {328, 392, 129, 33}, "", fonts::kWindow, kHidden};
    ui::Button Art11{form_, "Art11", {328, 424, 129, 33}, "", fonts::kWindow, kHidden};
    ui::Button Art12{form_, "Art12", {328, 456, 129, 33}, "", fonts::kWindow, kHidden};
    ui::Button Art13{form_, "Art13", {328, 488, 129, 33}, "", fonts::kWindow, kHidden};
    ui::Button Art14{form_, "Art14", {328, 520, 129, 33}, "", fonts::kWindow, kHidden};
    ui::Button Art15{form_, "Art15", {512, 328, 129, 33}, "", fonts::kWindow, kHidden};
    ui::Button Art16{form_, "Art16", {512, 360, 129, 33}, "", fonts::kWindow, kHidden};
    ui::Button Art17{form_, "Art17", {512, 392, 129, 33}, "", fonts::kWindow, kHidden};
    ui::Button Art18{form_, "Art18", {512, 424, 129, 33}, "", fonts::kWindow, kHidden};
    ui::Button Art19{form_, "Art19", {512, 456, 129, 33}, "", fonts::kWindow, kHidden};
    ui::Button Art20{form_, "Art20", {512, 488, 129, 33}, "", fonts::kWindow, kHidden};
    ui::Button Art21{form_, "Art21", {512, 520, 129, 33}, "", fonts::kWindow, kHidden};
};

// The window's shop controls, for a file that sees only the window's name.
ShopControls& shopControls(Form1& w);

}  // namespace window
