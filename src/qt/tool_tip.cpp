// Qt shows a plain tooltip on one line however long it is, and takes text that
// looks like markup as rich text; its tip is a label, which is told otherwise.
// Qt places the tip for its one-line width, so after wrapping it is placed again:
// a long hint would otherwise stay where Qt pushed it, at the screen's far edge.
#include "qt/tool_tip.h"

#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QScreen>
#include <QToolTip>
#include <algorithm>

#include "qt/scale.h"

namespace qt {

namespace {

// Qt's tip sits this far right of the pointer's hot spot and one pointer's height
// below it (a pointer's usual size, which Qt assumes too when it knows no other).
constexpr QPoint kBelowPointer(2, 16);
// Flipped to the other side, it keeps clear of the pointer by these margins.
constexpr int kLeftMargin = 4;
constexpr int kAboveMargin = 24;

}  // namespace

QPoint placeToolTip(const QPoint& pointer, const QSize& tip, const QRect& screen) {
    QPoint p = pointer + kBelowPointer;
    if (p.x() + tip.width() > screen.x() + screen.width()) p.rx() -= kLeftMargin + tip.width();
    if (p.y() + tip.height() > screen.y() + screen.height()) p.ry() -= kAboveMargin + tip.height();
    // Still outside (a tip as wide as the screen): pushed in, the top-left corner first.
    p.setX(std::max(screen.x(), std::min(p.x(), screen.x() + screen.width() - tip.width())));
    p.setY(std::max(screen.y(), std::min(p.y(), screen.y() + screen.height() - tip.height())));
    return p;
}

void showToolTip(QWidget* widget, const QPoint& globalPos) {
    QToolTip::showText(globalPos, widget->toolTip(), widget, QRect(), widget->toolTipDuration());
    QLabel* tip = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->inherits("QTipLabel") && w->isVisible()) tip = qobject_cast<QLabel*>(w);
    if (tip == nullptr) return;
    tip->setTextFormat(Qt::PlainText);
    // As large as the window's texts: the tip's font and width grow with the text scale
    // (from the tips' own font each time, as Qt reuses the one label for every tip).
    const double scale = textScale();
    QFont font = QToolTip::font();
    if (scale != 1.0) {
        if (font.pixelSize() > 0) font.setPixelSize(qRound(font.pixelSize() * scale));
        else font.setPointSizeF(font.pointSizeF() * scale);
    }
    tip->setFont(font);
    // The label's own word wrap fills at most its maximum width.
    const int frame = tip->width() - tip->contentsRect().width() + 2 * tip->indent();
    tip->setMaximumWidth(qRound(kToolTipWidth * scale) + std::max(0, frame));
    tip->setWordWrap(true);
    tip->resize(tip->sizeHint());
    const QScreen* screen = QGuiApplication::screenAt(globalPos);
    if (screen == nullptr) screen = tip->screen();
    if (screen != nullptr) tip->move(placeToolTip(globalPos, tip->size(), screen->availableGeometry()));
}

}  // namespace qt
