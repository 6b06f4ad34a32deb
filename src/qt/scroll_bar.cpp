// Drawing the scroll bar from the style's rectangles with a few fills and lines.
#include "qt/scroll_bar.h"

#include <QPainter>
#include <QPolygon>
#include <QStyle>
#include <QStyleOptionSlider>

namespace qt {

namespace {

// Paints a flat scroll bar from the style's rectangles: a track, two arrow buttons and, when there
// is a range to scroll, a slider. look() reduces the visible state to the slider's rectangle and
// two flags. paintEvent() stores that in painted_, and sliderChange() compares with it to skip
// repaints that would show nothing new.
void bevel(QPainter& p, const QRect& r, const QPalette& palette, bool sunken) {
    if (r.isEmpty()) return;
    p.fillRect(r, palette.color(sunken ? QPalette::Midlight : QPalette::Button));
    p.setPen(palette.color(QPalette::Dark));
    p.drawRect(r.adjusted(0, 0, -1, -1));
    if (!sunken && r.width() > 2 && r.height() > 2) {
        p.setPen(palette.color(QPalette::Light));
        p.drawLine(r.left() + 1, r.top() + 1, r.right() - 1, r.top() + 1);
        p.drawLine(r.left() + 1, r.top() + 1, r.left() + 1, r.bottom() - 1);
    }
}

// A small solid triangle pointing up (or left) for the start, down (or right) for the end.
void arrow(QPainter& p, const QRect& r, Qt::Orientation o, bool towardsEnd, const QColor& colour) {
    if (r.isEmpty()) return;
    // A 16 by 16 button gives half 4 and tip 3 or -3: a triangle reaching 4 pixels to each side of
    // the centre and 3 pixels before and behind it.
    const int half = std::max(2, std::min(r.width(), r.height()) / 4);
    const QPoint c = r.center();
    QPolygon tri;
    const int tip = towardsEnd ? half / 2 + 1 : -half / 2 - 1;
    const int base = -tip;
    if (o == Qt::Vertical)
        tri << QPoint(c.x() - half, c.y() + base) << QPoint(c.x() + half, c.y() + base) << QPoint(c.x(), c.y() + tip);
    else
        tri << QPoint(c.x() + base, c.y() - half) << QPoint(c.x() + base, c.y() + half) << QPoint(c.x() + tip, c.y());
    p.setPen(colour);
    p.setBrush(colour);
    p.drawPolygon(tri);
    // bevel() outlines with drawRect(), which would fill the next part with the arrow's colour if
    // this brush stayed set.
    p.setBrush(Qt::NoBrush);
}

}  // namespace

ScrollBar::ScrollBar(Qt::Orientation orientation, QWidget* parent) : QScrollBar(orientation, parent) {}

// The two flags decide the arrows' colours. Both are false only when the range is empty, so they
// also tell whether there is a slider to draw.
ScrollBar::Look ScrollBar::look() const {
    QStyleOptionSlider option;
    initStyleOption(&option);
    return {style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, this),
            value() > minimum(), value() < maximum()};
}

void ScrollBar::sliderChange(SliderChange change) {
    const Look now = look();
    // Returning before the base call drops the repaint, since the base schedules it. With 1000
    // values over 100 free pixels, most single steps leave the slider where it is. A change of
    // orientation passes regardless, because the arrows turn.
    if (change != SliderOrientationChange && now == painted_) return;
    painted_ = now;
    QScrollBar::sliderChange(change);
}

void ScrollBar::paintEvent(QPaintEvent*) {
    QStyleOptionSlider option;
    initStyleOption(&option);
    // Paints also come from resizes and exposures, without a sliderChange(), so the remembered
    // look is renewed here too.
    painted_ = look();
    const auto part = [&](QStyle::SubControl sc) {
        return style()->subControlRect(QStyle::CC_ScrollBar, &option, sc, this);
    };
    const auto pressed = [&](QStyle::SubControl sc) {
        // Both are needed: the sunken state belongs to the whole bar, and the active sub-control
        // says which part is held.
        return (option.activeSubControls & sc) && (option.state & QStyle::State_Sunken);
    };
    const QPalette& pal = palette();
    QPainter p(this);
    p.fillRect(rect(), pal.color(QPalette::Button).darker(106));  // the track
    // With an empty range or a disabled bar, both arrows are grey and no slider is drawn.
    const bool active = maximum() > minimum() && isEnabled();
    const QColor on = pal.color(QPalette::ButtonText);
    const QColor off = pal.color(QPalette::Disabled, QPalette::ButtonText);
    const QRect sub = part(QStyle::SC_ScrollBarSubLine);
    const QRect add = part(QStyle::SC_ScrollBarAddLine);
    bevel(p, sub, pal, pressed(QStyle::SC_ScrollBarSubLine));
    arrow(p, sub, orientation(), false, active && value() > minimum() ? on : off);
    bevel(p, add, pal, pressed(QStyle::SC_ScrollBarAddLine));
    arrow(p, add, orientation(), true, active && value() < maximum() ? on : off);
    if (active) bevel(p, part(QStyle::SC_ScrollBarSlider), pal, pressed(QStyle::SC_ScrollBarSlider));
}

}  // namespace qt
