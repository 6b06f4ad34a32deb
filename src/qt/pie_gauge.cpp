// Drawing of the pie gauge.
#include "qt/pie_gauge.h"

#include <QAccessible>
#include <QPainter>
#include <QStaticText>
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
    // (white on the design's red alone is 4.0:1). The outline is the figures drawn in
    // black around their place, from the glyph cache: stroking their outlines as
    // paths cost several times a whole battle move.
    // Laid out once, drawn nine times.
    QStaticText figures(QString::number(percent()) + QLatin1Char('%'));
    figures.setTextFormat(Qt::PlainText);
    p.setFont(f);
    figures.prepare(p.transform(), f);
    const QPointF at((width() - figures.size().width()) / 2.0, (height() - figures.size().height()) / 2.0);
    const int reach = std::max(1, qRound(f.pixelSize() / 10.0));
    p.setPen(Qt::black);
    for (int dx = -reach; dx <= reach; ++dx)
        for (int dy = -reach; dy <= reach; ++dy)
            if ((dx != 0 || dy != 0) && dx * dx + dy * dy <= reach * reach + 1)
                p.drawStaticText(at + QPointF(dx, dy), figures);
    p.setPen(Qt::white);
    p.drawStaticText(at, figures);
}

}  // namespace qt
