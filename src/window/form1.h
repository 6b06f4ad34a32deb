// The window's name without its controls: for the headers that only pass the
// window on (the game holds it, the screens take it, the rules' tables point
// into it). The controls come in groups, one header a screen (window/menu_controls.h,
// names_, class_, training_, shop_, battle_, info_controls.h); a file that reads or
// writes a control includes the groups it touches and reaches each through its
// accessor (battleControls(w) ...), or window/main_window.h when it touches them
// all. The others are not rebuilt when a control changes.
#pragma once

namespace ui {
class Form;
}

namespace window {

class MainWindow;
// The name the design gives the window.
using Form1 = MainWindow;

// The groups of controls that the window is made of, in creation order.
struct MenuControls;
struct NamesControls;
struct ClassControls;
struct TrainingControls;
struct ShopControls;
struct BattleControls;
struct InfoControls;

// The window as a form (its caption, its controls in order, closing it).
ui::Form& form(Form1& w);

}  // namespace window
