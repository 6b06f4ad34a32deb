// The high-contrast look: when the desktop's colour scheme is a high-contrast one
// (or the player asks for it), the window takes the desktop's colours for its
// faces, texts and edits instead of the design's, and the few colours the design
// fixes itself (the winner's red, the link's blue, the gauges' fills) are replaced
// by ones that keep 4.5:1 for text and 3:1 for graphics. The design's look stays
// the default and is untouched without it.
#pragma once

#include <QByteArrayView>
#include <QColor>
#include <QPalette>
#include <cstdint>

namespace qt {

// The contrast ratio of two colours, 1 to 21, as accessibility guidelines define it.
double contrastRatio(const QColor& a, const QColor& b);

// A high-contrast scheme: its grounds (window, base, button) are pure black or
// white, and each text on its ground has 7:1 or more. Ordinary light and dark
// schemes have 7:1 too (Qt's own light grey 18:1, Adwaita 12:1), which is why the
// grounds decide: those keep the design's look.
bool isHighContrast(const QPalette& palette);
// What a desktop's theme names ask for: high contrast ("HighContrast",
// "high-contrast", ...), light text on a dark ground ("HighContrastInverse").
struct DesktopContrast {
    bool high = false;
    bool inverse = false;
};
DesktopContrast contrastOfThemeName(QByteArrayView name);
// The theme a GTK settings file (gtk-3.0/settings.ini, gtk-4.0/settings.ini) names
// with gtk-theme-name; gtk-application-prefer-dark-theme makes it inverse.
DesktopContrast contrastOfGtkSettings(QByteArrayView settings);
// Where the desktop says it, first found: GTK_THEME, QT_QPA_PLATFORMTHEME, the user's
// and the system's GTK settings files, then GNOME's settings (the interface's
// gtk-theme and the accessibility switch high-contrast, read with gsettings when it is
// installed). Qt 6.4's GTK theme on Debian 12 passes none of them on in its palette.
DesktopContrast desktopContrast();

// The look of every window made from now on; off until set. inverse: the
// desktop's scheme is light on dark, for the palette below.
void setHighContrast(bool on, bool inverse = false);
bool highContrast();
// The window's palette in the high-contrast look: the application's own when it is
// a high-contrast scheme, else black on white (or white on black when inverse) with
// every text at 7:1 or more.
QPalette highContrastPalette(const QPalette& application);

// The colour that takes the place of a colour the design fixes for a text, on
// the high-contrast palette; invalid where the palette's own text colour serves.
QColor highContrastText(std::uint32_t designColour, const QPalette& palette);
// A gauge's fill in the high-contrast look: 3:1 against the gauge's black, and
// 4.5:1 for the white percentage drawn over it.
QColor highContrastGauge(std::uint32_t designColour);

}  // namespace qt
