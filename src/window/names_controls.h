// The controls of the gold and the names screens.
// Part of the window (window/main_window.h); a file that touches only these
// controls includes this header and reaches them through namesControls().
#pragma once

#include <cstddef>

#include "window/control_group.h"

namespace window {

// Code points a player may type as a name.
inline constexpr std::size_t kNameLength = 32;

struct NamesControls : ControlGroup {
    using ControlGroup::ControlGroup;

    // Gold and names
    ui::Label howmany{form_, "howmany", {224, 216, 344, 16}, "Сколько золота изначально дается каждому герою?", fonts::S13, kHidden};
    ui::Button gold400{form_, "gold400", {120, 408, 185, 57}, "400 золотых монет", fonts::T19, kHidden};
    ui::Button gold500{form_, "gold500", {304, 408, 185, 57}, "500 золотых монет", fonts::T19, kHidden};
    ui::Button gold650{form_, "gold650", {488, 408, 185, 57}, "650 золотых монет", fonts::T19, kHidden};
    ui::Label p1name{form_, "p1name", {248, 192, 169, 16}, "Введите свой ник игрок 1:", fonts::S13, kHidden};
    ui::Edit EditName1{form_, "EditName1", {432, 192, 121, 21}, "Player1", fonts::kWindow, kHidden};
    ui::Label p2name{form_, "p2name", {248, 248, 169, 16}, "Введите свой ник игрок 2:", fonts::S13, kHidden};
    ui::Edit EditName2{form_, "EditName2", {432, 248, 121, 21}, "Player2", fonts::kWindow, kHidden};
    ui::Button Savenames{form_, "Savenames", {344, 312, 113, 41}, "Запомнить имена", fonts::kWindow, kHidden};
};

// The window's names controls, for a file that sees only the window's name.
NamesControls& namesControls(Form1& w);

}  // namespace window
