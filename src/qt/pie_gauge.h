// The pie gauge: black, borderless, a pie of the fill colour from twelve o'clock
// clockwise for the share (progress - min) / (max - min), and the percentage in the middle.
#pragma once

#include <QColor>

#include "qt/clickable_label.h"

namespace qt {

// A label without text that draws the gauge and reports a click as a label does.
class PieGaugeWidget : public ClickableLabel {
    Q_OBJECT
public:
    explicit PieGaugeWidget(QWidget* parent = nullptr);

    void setValues(int minValue, int maxValue, int progress);
    void setFillColor(const QColor& color);

    int minValue() const { return min_; }
    int maxValue() const { return max_; }
    int progress() const { return progress_; }
    QColor fillColor() const { return fill_; }

    // 0..1, clamped; 0 when the range is empty (max <= min).
    double share() const;
    // The whole percentage shown as text, truncated like the share.
    int percent() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int min_ = 0;
    int max_ = 100;
    int progress_ = 0;
    QColor fill_ = Qt::red;
};

}  // namespace qt
