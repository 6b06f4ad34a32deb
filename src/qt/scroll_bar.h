// A plain scroll bar that repaints only when it would look different.
#pragma once

#include <QRect>
#include <QScrollBar>
#include <tuple>

namespace qt {

// The battle log's range grows with nearly every move, and while the log is short
// its slider moves a pixel or more each time; the style's own scroll bar costs more
// to repaint than the rest of the move. This one keeps the style's geometry (so it
// is used as any scroll bar), draws its parts flat with a one-pixel bevel in the
// window's colours, and skips repaints for changes that move nothing on screen.
class ScrollBar : public QScrollBar {
public:
    explicit ScrollBar(Qt::Orientation orientation, QWidget* parent = nullptr);

protected:
    void sliderChange(SliderChange change) override;
    void paintEvent(QPaintEvent* event) override;

private:
    using Look = std::tuple<QRect, bool, bool>;
    // What the values decide of the picture: the slider's place and length, and
    // which ends the arrows can still go to.
    Look look() const;
    Look painted_;
};

}  // namespace qt
