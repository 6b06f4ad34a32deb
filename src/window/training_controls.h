// The controls of the training screen, one column a player.
// Part of the window (window/main_window.h); a file that touches only these
// controls includes this header and reaches them through trainingControls().
#pragma once

#include "window/control_group.h"

namespace window {

struct TrainingControls : ControlGroup {
    using ControlGroup::ControlGroup;

    // Training (labels filled before they are shown)

    ui::Label NameProkachka1{form_, "NameProkachka1", {8, 16, 0, 16}, "", fonts::S13, kHidden};
    ui::Label ClasProkachka1{form_, "ClasProkachka1", {8, 56, 0, 16}, "", fonts::S13, kHidden};
    ui::Label HarProkachka1{form_, "HarProkachka1", {8, 96, 0, 16}, "", fonts::S13, kHidden};
    ui::Label Ostalos1{form_, "Ostalos1", {8, 136, 0, 16}, "", fonts::S13, kHidden};
    ui::Button SilaProkachka1{form_, "SilaProkachka1", {8, 256, 129, 33}, "+1 к силе", fonts::T15, kHidden};
    ui::Button KoncProkachka1{form_, "KoncProkachka1", {8, 288, 129, 33}, "+1 к концентрацие", fonts::T15, kHidden};
    ui::Button LovkProkachka1{form_, "LovkProkachka1", {8, 320, 129, 33}, "+1 к ловкости", fonts::T15, kHidden};
    ui::Label NameProkachka2{form_, "NameProkachka2", {512, 16, 0, 16}, "", fonts::S13, kHidden};
    ui::Label ClasProkachka2{form_, "ClasProkachka2", {512, 56, 0, 16}, "", fonts::S13, kHidden};
    ui::Label HarProkachka2{form_, "HarProkachka2", {512, 96, 0, 16}, "", fonts::S13, kHidden};
    ui::Label Ostalos2{form_, "Ostalos2", {512, 136, 0, 16}, "", fonts::S13, kHidden};
    ui::Button SilaProkachka2{form_, "SilaProkachka2", {512, 256, 129, 33}, "+1 к силе", fonts::T15, kHidden};
    ui::Button KoncProkachka2{form_, "KoncProkachka2", {512, 288, 129, 33}, "+1 к концентрацие", fonts::T15, kHidden};
    ui::Button LovkProkachka2{form_, "LovkProkachka2", {512, 320, 129, 33}, "+1 к ловкости", fonts::T15, kHidden};
    ui::Button KonecProkachka{form_, "KonecProkachka", {288, 360, 97, 41}, "Готово", fonts::kWindow, kHidden};
};

// The window's training controls, for a file that sees only the window's name.
TrainingControls& trainingControls(Form1& w);

}  // namespace window
