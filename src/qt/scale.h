// Large text and small screens: the design's pixel sizes grow with the desktop's
// font size (or the factor the player gives), and the whole window with them, so
// nothing is cut; a window that would not fit the screen's free area grows only
// as far as it fits, and never gets smaller than the design. The layout stays
// the design's, only larger.
#pragma once

#include <QSize>

namespace qt {

// The desktop's font size against the usual default (11 pt at 96 dpi), from 1 to 4:
// a desktop with larger text asks for larger text here.
double desktopTextScale();

// The factor of every window made from now on; 1 until set.
void setTextScale(double factor);
double textScale();

// The factor a window of the design's client size is made with on a free area of
// room (both in logical pixels): wanted when it fits, else the largest that
// fits, but never below 1.
double fittedScale(QSize client, QSize room, double wanted);

}  // namespace qt
