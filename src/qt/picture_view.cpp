// A click is a left press and release inside the picture, as for a button.
#include "qt/picture_view.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPaintEvent>

namespace qt {

PictureView::PictureView(QWidget* parent) : QWidget(parent) {}

void PictureView::setImage(QImage image) {
    image_ = std::move(image);
    update();
}

void PictureView::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    // Only the part that needs painting, from the same place in the picture.
    const QRect area = event->rect() & image_.rect();
    if (!area.isEmpty()) painter.drawImage(area.topLeft(), image_, area);
}

void PictureView::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) event->accept();
    else QWidget::mousePressEvent(event);
}

void PictureView::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        event->accept();
        emit clicked();
        return;
    }
    QWidget::mouseReleaseEvent(event);
}

}  // namespace qt
