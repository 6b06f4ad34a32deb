// Hints from the keyboard: Shift+F1 (the desktop's "What's This" key) shows the
// hint of the focused control, placed by the control, as resting the mouse on it
// would.
#pragma once

#include <QString>

class QWidget;

namespace qt {

// Shows the hint of focus, or of the nearest control around it that has one
// (a radio item shows its group's). Returns the hint shown, empty when none has one.
QString showHintOf(QWidget* focus);

}  // namespace qt
