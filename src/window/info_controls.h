// The controls of the tutorial, the versions and the credits screens.
// Part of the window (window/main_window.h); a file that touches only these
// controls includes this header and reaches them through infoControls().
#pragma once

#include "window/control_group.h"

namespace window {

struct InfoControls : ControlGroup {
    using ControlGroup::ControlGroup;

    // Tutorial, versions and credits (the memo texts come from the rules)
    ui::Memo Memo2{form_, "Memo2", {240, 120, 321, 217}, "", fonts::S13C, kHidden, false};
    ui::Button Nazad{form_, "Nazad", {240, 336, 161, 49}, "Назад", fonts::S13, kHidden};
    ui::Button Dalse{form_, "Dalse", {400, 336, 161, 49}, "Дальше", fonts::S13, kHidden};
    ui::Memo Memo3{form_, "Memo3", {240, 112, 321, 225}, "", fonts::S13C, kHidden, true};
    ui::Memo Memo4{form_, "Memo4", {240, 112, 321, 225}, "", fonts::S13C, kHidden, true};
    ui::Button Button5{form_, "Button5", {296, 336, 193, 49}, "Назад", fonts::S16, kHidden};
    ui::LinkText StaticText1{form_, "StaticText1", {248, 416, 290, 24}, "Скачать последнюю версию игры", fonts::S16L, kHidden};
    ui::LinkText StaticText2{form_, "StaticText2", {304, 448, 189, 24}, "Написать мне письмо", fonts::S16L, kHidden};
};

// The window's info controls, for a file that sees only the window's name.
InfoControls& infoControls(Form1& w);

}  // namespace window
