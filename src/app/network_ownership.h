// Who may click which control in a network game, by the controls themselves:
// a control renamed or removed from the window stops this table compiling,
// where a list of names would go on compiling and quietly change the owner.
#pragma once

#include "window/main_window.h"

namespace app::ownership {

using window::Form1;

// A control of the window, named by its member.
using ControlIn = const ui::Control& (*)(const Form1&);

template <auto member>
const ui::Control& in(const Form1& w) {
    return w.*member;
}

// Player 1's and player 2's own controls, whatever the screen (their spell
// slots A1..A8 and B1..B8 are theirs too): the name, the class, the training.
// clang-format off
inline constexpr ControlIn playerOne[] = {
    in<&Form1::EditName1>, in<&Form1::ChooseHero1>, in<&Form1::SilaProkachka1>,
    in<&Form1::KoncProkachka1>, in<&Form1::LovkProkachka1>};
inline constexpr ControlIn playerTwo[] = {
    in<&Form1::EditName2>, in<&Form1::ChooseHero2>, in<&Form1::SilaProkachka2>,
    in<&Form1::KoncProkachka2>, in<&Form1::LovkProkachka2>};

// What the guest may still do while it watches the host play the computer:
// the main menu, the information screens and the way back to the menu.
inline constexpr ControlIn watcherMay[] = {
    in<&Form1::Newgame>, in<&Form1::MulGame>, in<&Form1::Button2>, in<&Form1::Button3>,
    in<&Form1::Button4>, in<&Form1::Button6>, in<&Form1::Nazad>,   in<&Form1::Dalse>,
    in<&Form1::Button5>};
// clang-format on

// The shop's end button belongs to the player whose turn it is in the shop, as
// every Art button does (Form1::artButtons()).
inline constexpr ControlIn shopEnd = in<&Form1::KonecShop1>;

template <std::size_t N>
bool holds(const ControlIn (&table)[N], const Form1& w, const ui::Control* c) {
    for (const ControlIn entry : table)
        if (&entry(w) == c) return true;
    return false;
}

}  // namespace app::ownership
