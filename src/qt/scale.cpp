// The desktop's text size and the factor that fits the window on its screen.
#include "qt/scale.h"

#include <QFont>
#include <QGuiApplication>
#include <QScreen>
#include <algorithm>

namespace qt {

namespace {

double factor = 1.0;

// GNOME's default text, the largest of the usual ones: a desktop left as it came
// keeps the design's size.
constexpr double kDefaultPixels = 11.0 * 96.0 / 72.0;

}  // namespace

double desktopTextScale() {
    const QFont font = QGuiApplication::font();
    double pixels = font.pixelSize();
    if (font.pointSizeF() > 0) {
        const QScreen* screen = QGuiApplication::primaryScreen();
        pixels = font.pointSizeF() * (screen ? screen->logicalDotsPerInchY() : 96.0) / 72.0;
    }
    if (!(pixels > 0)) return 1.0;
    return std::clamp(pixels / kDefaultPixels, 1.0, 4.0);
}

void setTextScale(double value) { factor = std::clamp(value, 1.0, 4.0); }
double textScale() { return factor; }

double fittedScale(QSize client, QSize room, double wanted) {
    if (client.isEmpty() || room.isEmpty()) return std::max(1.0, wanted);
    const double fit = std::min(static_cast<double>(room.width()) / client.width(),
                                static_cast<double>(room.height()) / client.height());
    return std::max(1.0, std::min(wanted, fit));
}

}  // namespace qt
