// The main menu's controls and the window-wide ones (the title pictures, the
// version line, the way back to the menu): the first controls of the window.
// Part of the window (window/main_window.h); a file that touches only these
// controls includes this header and reaches them through menuControls().
#pragma once

#include "window/control_group.h"
#include "window/pictures.h"

namespace window {

struct MenuControls : ControlGroup {
    MenuControls(ui::Form& form, const Pictures& pictures) : ControlGroup(form), pictures_(pictures) {}

private:
    const Pictures pictures_;  // made before the images below that show them

public:
    // Main menu and window-wide controls
    ui::Label Label1{form_, "Label1", {288, 16, 231, 27}, "Quillor present...", fonts::T24, kShown};
    ui::Image Label2{form_, "Label2", {200, 16, 400, 200}, pictures_.title, kShown, true, pictures_.title2x, pictures_.pixelsOf(pictures_.title)};
    ui::Image Image4{form_, "Image4", {0, 16, 200, 200}, pictures_.cornerLeft, kShown, true, pictures_.cornerLeft2x, pictures_.pixelsOf(pictures_.cornerLeft)};
    ui::Image Image3{form_, "Image3", {600, 16, 200, 200}, pictures_.cornerRight, kShown, true, pictures_.cornerRight2x, pictures_.pixelsOf(pictures_.cornerRight)};
    ui::Image Image2{form_, "Image2", {8, 216, 250, 350}, pictures_.heroLeft, kShown, false, pictures_.heroLeft2x, pictures_.pixelsOf(pictures_.heroLeft)};
    ui::Image Image1{form_, "Image1", {544, 216, 250, 350}, pictures_.heroRight, kShown, false, pictures_.heroRight2x, pictures_.pixelsOf(pictures_.heroRight)};
    ui::Button Newgame{form_, "Newgame", {304, 232, 185, 57}, "Мултиплеерная игра", fonts::T19N, kShown};
    ui::Button MulGame{form_, "MulGame", {304, 288, 185, 57}, "Одиночная игра", fonts::T19N, kShown};
    ui::Button Button2{form_, "Button2", {304, 344, 185, 57}, "Авторы", fonts::T19N, kShown};
    ui::Button Button3{form_, "Button3", {304, 400, 185, 57}, "Обучение", fonts::T19N, kShown};
    ui::Button Button4{form_, "Button4", {304, 456, 185, 57}, "Версии", fonts::T19N, kShown};
    ui::Button Button1{form_, "Button1", {304, 512, 185, 57}, "Выход", fonts::T19, kShown};
    ui::Label Label4{form_, "Label4", {728, 568, 61, 13}, "Версия 2.00", fonts::kWindow, kShown};
    ui::Label Label3{form_, "Label3", {608, 584, 184, 16}, "Пошаговая дуэль героев", fonts::S13, kShown};
    ui::Label Label5{form_, "Label5", {128, 584, 0, 16}, "", fonts::S13R, kHidden};
    ui::Button Button6{form_, "Button6", {0, 576, 105, 25}, "В главное меню", fonts::kWindow, kShown};
};

// The window's menu controls, for a file that sees only the window's name.
MenuControls& menuControls(Form1& w);

// The hint that the title picture and Label3 share.
inline constexpr const char* kTitleHint = "Дуэль двух героев: сила, магия и артефакты";

}  // namespace window
