// The controls of the class choice: the descriptions, the two radio groups, the buttons.
// Part of the window (window/main_window.h); a file that touches only these
// controls includes this header and reaches them through classControls().
#pragma once

#include "window/control_group.h"

namespace window {

struct ClassControls : ControlGroup {
    using ControlGroup::ControlGroup;

    // Class choice (the descriptions' captions and the radio items come from the class table)
    ui::Label Chooseclasslabel{form_, "Chooseclasslabel", {280, 0, 232, 31}, "Выбор класса героя", fonts::T27, kHidden};
    ui::Label MagOgnya{form_, "MagOgnya", {104, 40, 547, 16}, "", fonts::S13, kHidden};
    ui::Label TancSKlinkami{form_, "TancSKlinkami", {64, 80, 656, 16}, "", fonts::S13, kHidden};
    ui::Label Palladin{form_, "Palladin", {128, 120, 545, 16}, "", fonts::S13, kHidden};
    ui::Label Shaman{form_, "Shaman", {168, 160, 462, 16}, "", fonts::S13, kHidden};
    ui::Label MagVetra{form_, "MagVetra", {112, 200, 578, 16}, "", fonts::S13, kHidden};
    ui::Label UbivVzglyadom{form_, "UbivVzglyadom", {72, 240, 692, 16}, "", fonts::S13, kHidden};
    ui::Label Druid{form_, "Druid", {128, 280, 544, 16}, "", fonts::S13, kHidden};
    ui::RadioGroup ChooseHero1{form_, "ChooseHero1", {0, 320, 169, 249}, "", {}, 0, fonts::T13, kHidden};
    ui::RadioGroup ChooseHero2{form_, "ChooseHero2", {624, 320, 169, 249}, "", {}, 0, fonts::T13, kHidden};
    ui::Button Saveclases2{form_, "Saveclases2", {344, 424, 113, 41}, "Случайные классы", fonts::kWindow, kHidden};
    ui::Button Saveclases{form_, "Saveclases", {344, 464, 113, 41}, "Готово", fonts::kWindow, kHidden};
};

// The window's class choice controls, for a file that sees only the window's name.
ClassControls& classControls(Form1& w);

}  // namespace window
