// The window's name without its controls: for the headers that only pass the
// window on (the game holds it, the screens take it, the rules' tables point
// into it). A file that reads or writes a control includes window/main_window.h;
// the others are not rebuilt when a control changes.
#pragma once

namespace window {

class MainWindow;
// The name the design gives the window.
using Form1 = MainWindow;

}  // namespace window
