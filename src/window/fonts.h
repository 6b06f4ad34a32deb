// The fonts the window was designed with; heights are character heights in pixels.
#pragma once

#include "ui/control.h"

namespace window::fonts {

// Defines the shared fonts that the control declarations pass to their controls. Being inline,
// each is one object for the whole program, however many files include the header, so changing one
// restyles every control that names it.
inline const ui::Font kWindow{"MS Sans Serif", 11};
inline const ui::Font S13{"MS Sans Serif", 13};
inline const ui::Font S16{"MS Sans Serif", 16};
inline const ui::Font S16L{"MS Sans Serif", 16, true, false, true, 0x0000DF};
inline const ui::Font S13R{"MS Sans Serif", 13, true, false, false, 0xFF0000};
// Arguments are positional, so the flags and the colour are spelled out here only to reach the
// last one. T24 stops earlier and takes the defaults for the rest.
inline const ui::Font S13C{"MS Sans Serif", 13, false, false, false, 0x000000, true};
inline const ui::Font T13{"Times New Roman", 13, false, true, false, 0x000000, true};
inline const ui::Font T15{"Times New Roman", 15, false, true, false, 0x000000, true};
inline const ui::Font T19{"Times New Roman", 19, false, true, false, 0x000000, true};
inline const ui::Font T19N{"Times New Roman", 19, false, true, false, 0x000080, true};
inline const ui::Font T24{"Times New Roman", 24, false, true};
inline const ui::Font T25{"Times New Roman", 25, false, true, false, 0x000000, true};
inline const ui::Font T27{"Times New Roman", 27, false, true, false, 0x000000, true};

}  // namespace window::fonts
