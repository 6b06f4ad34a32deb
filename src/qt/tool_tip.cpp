// Qt shows a plain tooltip on one line however long it is, and takes text that
// looks like markup as rich text; its tip is a label, which is told otherwise.
#include "qt/tool_tip.h"

#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <QToolTip>
#include <algorithm>

namespace qt {

void showToolTip(QWidget* widget, const QPoint& globalPos) {
    QToolTip::showText(globalPos, widget->toolTip(), widget, QRect(), widget->toolTipDuration());
    QLabel* tip = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->inherits("QTipLabel") && w->isVisible()) tip = qobject_cast<QLabel*>(w);
    if (tip == nullptr) return;
    tip->setTextFormat(Qt::PlainText);
    // The label's own word wrap fills at most its maximum width.
    const int frame = tip->width() - tip->contentsRect().width() + 2 * tip->indent();
    tip->setMaximumWidth(kToolTipWidth + std::max(0, frame));
    tip->setWordWrap(true);
    tip->resize(tip->sizeHint());
    // Taller now, it may reach past the bottom of the screen.
    if (const QScreen* screen = tip->screen()) {
        const QRect area = screen->availableGeometry();
        QRect r = tip->geometry();
        if (r.bottom() > area.bottom()) r.moveBottom(std::max(area.top() + r.height() - 1, area.bottom()));
        if (r.right() > area.right()) r.moveRight(std::max(area.left() + r.width() - 1, area.right()));
        tip->move(r.topLeft());
    }
}

}  // namespace qt
