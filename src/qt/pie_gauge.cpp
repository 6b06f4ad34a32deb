// Drawing of the pie gauge.
#include "qt/pie_gauge.h"

#include <QAccessible>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <algorithm>
#include <cstdint>

namespace qt {

PieGaugeWidget::PieGaugeWidget(QWidget* parent) : ClickableLabel(parent) {}

void PieGaugeWidget::setValues(int minValue, int maxValue, int progress) {
    if (minValue == min_ && maxValue == max_ && progress == progress_) return;
    min_ = minValue;
    max_ = maxValue;
    progress_ = progress;
    update();
    // A screen reader hears the new value as from a progress bar.
    QAccessibleValueChangeEvent event(this, progress_);
    QAccessible::updateAccessibility(&event);
}

void PieGaugeWidget::setFillColor(const QColor& color) {
    if (color == fill_) return;
    fill_ = color;
    update();
}

double PieGaugeWidget::share() const {
    if (max_ <= min_) return 0.0;
    // 64-bit differences: the values are whole numbers of any size.
    const double s = static_cast<double>(static_cast<std::int64_t>(progress_) - min_) /
                     static_cast<double>(static_cast<std::int64_t>(max_) - min_);
    return std::clamp(s, 0.0, 1.0);
}

int PieGaugeWidget::percent() const {
    if (max_ <= min_) return 0;
    const std::int64_t p = (static_cast<std::int64_t>(progress_) - min_) * 100 /
                           (static_cast<std::int64_t>(max_) - min_);
    return static_cast<int>(std::clamp<std::int64_t>(p, 0, 100));
}

void PieGaugeWidget::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), Qt::black);

    const int span = qRound(share() * 360.0 * 16.0);
    if (span > 0) {
        const int side = std::min(width(), height()) - 4;
        const QRectF circle((width() - side) / 2.0, (height() - side) / 2.0, side, side);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(fill_);
        // Qt counts angles counter-clockwise from three o'clock: start at twelve, go clockwise.
        p.drawPie(circle, 90 * 16, -span);
    }

    QFont f = font();
    f.setPixelSize(std::max(8, height() / 8));
    f.setBold(true);
    // White figures with a black outline: 21:1 against the outline whatever the fill
    // (white on the design's red alone is 4.0:1).
    const QString figures = QString::number(percent()) + QLatin1Char('%');
    const QFontMetricsF metrics(f);
    const QRectF box = metrics.boundingRect(figures);
    QPainterPath path;
    path.addText(QPointF((width() - metrics.horizontalAdvance(figures)) / 2.0,
                         (height() - box.height()) / 2.0 + metrics.ascent()),
                 f, figures);
    p.setRenderHint(QPainter::Antialiasing);
    p.strokePath(path, QPen(Qt::black, std::max(2.0, f.pixelSize() / 5.0), Qt::SolidLine, Qt::RoundCap,
                            Qt::RoundJoin));
    p.fillPath(path, Qt::white);
}

}  // namespace qt
