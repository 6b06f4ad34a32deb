// A click is a left press and release inside the label, as for a button.
#include "qt/clickable_label.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

namespace qt {

ClickableLabel::ClickableLabel(QWidget* parent) : QLabel(parent) {}

// As QLabel places its plain text: inside the frame and margin, indented by half an
// x where the label has a frame and no indent of its own.
QRect ClickableLabel::textRect() const {
    QRect r = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    int m = indent();
    if (m < 0 && frameWidth() != 0) m = fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2 - margin();
    if (m > 0) {
        const Qt::Alignment a = QStyle::visualAlignment(layoutDirection(), alignment());
        if (a & Qt::AlignLeft) r.setLeft(r.left() + m);
        if (a & Qt::AlignRight) r.setRight(r.right() - m);
        if (a & Qt::AlignTop) r.setTop(r.top() + m);
        if (a & Qt::AlignBottom) r.setBottom(r.bottom() - m);
    }
    return r;
}

QString ClickableLabel::shownText() const {
    const QString& whole = text();
    if (textFormat() != Qt::PlainText || whole.contains(QLatin1Char('\n'))) return whole;
    // The size hint, kept by QLabel, spares measuring the text of a label that fits.
    if (sizeHint().width() <= width()) return whole;
    const int room = textRect().width();
    if (fontMetrics().horizontalAdvance(whole) <= room) return whole;
    return fontMetrics().elidedText(whole, Qt::ElideRight, room);
}

void ClickableLabel::paintEvent(QPaintEvent* event) {
    const QString shown = shownText();
    // QLabel takes the paragraph's direction from the text's first strong letter.
    const bool ownDirection = text().isRightToLeft() == (layoutDirection() == Qt::RightToLeft);
    if (textFormat() != Qt::PlainText || (ownDirection && shown == text())) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    drawFrame(&painter);
    QStyleOption option;
    option.initFrom(this);
    const int flags = static_cast<int>(QStyle::visualAlignment(layoutDirection(), alignment())) |
                      (layoutDirection() == Qt::RightToLeft ? Qt::TextForceRightToLeft : Qt::TextForceLeftToRight);
    style()->drawItemText(&painter, textRect(), flags, option.palette, isEnabled(), shown, foregroundRole());
}

void ClickableLabel::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) event->accept();
    else QLabel::mousePressEvent(event);
}

void ClickableLabel::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        event->accept();
        emit clicked();
        return;
    }
    QLabel::mouseReleaseEvent(event);
}

}  // namespace qt
