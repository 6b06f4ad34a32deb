// Contrast ratios, the test for a high-contrast scheme, and its colours.
#include "qt/contrast.h"

#include <QByteArray>
#include <algorithm>
#include <cmath>

namespace qt {

namespace {

bool on = false;

double channel(int value) {
    const double c = value / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double luminance(const QColor& c) {
    const QColor rgb = c.toRgb();
    return 0.2126 * channel(rgb.red()) + 0.7152 * channel(rgb.green()) + 0.0722 * channel(rgb.blue());
}

// Pure black or white, give or take a few levels (#0F0F0F, #FCFCFC).
bool pureGround(const QColor& c) {
    const double l = luminance(c);
    return l <= 0.005 || l >= 0.97;
}

bool saysHighContrast(QByteArray name) {
    name = name.toLower().replace('-', "").replace('_', "").replace(' ', "");
    return name.contains("highcontrast");
}

constexpr std::uint32_t kWinnerRed = 0xFF0000;
constexpr std::uint32_t kLinkBlue = 0x0000DF;

// The first of the candidates with 4.5:1 on the ground, else the fallback.
QColor readable(std::initializer_list<QColor> candidates, const QColor& ground, const QColor& fallback) {
    for (const QColor& c : candidates)
        if (contrastRatio(c, ground) >= 4.5) return c;
    return fallback;
}

}  // namespace

double contrastRatio(const QColor& a, const QColor& b) {
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

bool isHighContrast(const QPalette& p) {
    const struct {
        QPalette::ColorRole ground, text;
    } pairs[] = {{QPalette::Window, QPalette::WindowText},
                 {QPalette::Base, QPalette::Text},
                 {QPalette::Button, QPalette::ButtonText}};
    for (const auto& pair : pairs) {
        const QColor ground = p.color(QPalette::Active, pair.ground);
        if (!pureGround(ground) || contrastRatio(ground, p.color(QPalette::Active, pair.text)) < 7.0)
            return false;
    }
    return true;
}

bool themeNameSaysHighContrast() {
    return saysHighContrast(qgetenv("GTK_THEME")) || saysHighContrast(qgetenv("QT_QPA_PLATFORMTHEME"));
}

void setHighContrast(bool value) { on = value; }
bool highContrast() { return on; }

QColor highContrastText(std::uint32_t designColour, const QPalette& palette) {
    const QColor ground = palette.color(QPalette::Window);
    const QColor text = palette.color(QPalette::WindowText);
    // The winner's message stays red, a red that reads on the ground.
    if (designColour == kWinnerRed) return readable({QColor(0xFF, 0x6B, 0x6B), QColor(0xB0, 0x00, 0x00)}, ground, text);
    if (designColour == kLinkBlue) return readable({palette.color(QPalette::Link)}, ground, text);
    return {};
}

QColor highContrastGauge(std::uint32_t designColour) {
    const QColor design(static_cast<int>((designColour >> 16) & 0xFF), static_cast<int>((designColour >> 8) & 0xFF),
                        static_cast<int>(designColour & 0xFF));
    // Hit points red, mana blue, as in the design, at a depth both the black
    // ground and the white figures stand out from.
    if (design.red() >= design.blue()) return {0xC0, 0x00, 0x00};
    return {0x30, 0x60, 0xFF};
}

}  // namespace qt
