// The window's own colours: those of the desktop it was designed on.
#pragma once

#include <QPalette>

namespace qt {

// Every role of every colour group set, so that nothing of the desktop's theme,
// style or colour scheme shows through: the texts have fixed colours and the
// pictures a ground of the window's face, both made for these colours.
QPalette designPalette();

}  // namespace qt
