// Hints from the keyboard: Shift+F1 (the desktop's "What's This" key) shows the
// hint of the focused control, placed by the control, as resting the mouse on it
// would.
#pragma once

class QWidget;

namespace qt {

// Shows the hint of focus, or of the nearest control around it that has one
// (a radio item shows its group's). False when none has a hint.
bool showHintOf(QWidget* focus);

}  // namespace qt
