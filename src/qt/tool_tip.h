// Tooltips of a readable width.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QWidget>

namespace qt {

// Wider hints run over what they explain.
inline constexpr int kToolTipWidth = 400;

// Shows the widget's tooltip at the pointer's place as plain text, word-wrapped
// to lines of at most kToolTipWidth pixels; the text itself is left as it is.
void showToolTip(QWidget* widget, const QPoint& globalPos);

// Where a tip of the given size goes for the pointer at pointer, as Qt places its
// own: below and right of the pointer, flipped above or to the left where the
// screen ends there, and kept inside the screen's area.
QPoint placeToolTip(const QPoint& pointer, const QSize& tip, const QRect& screen);

}  // namespace qt
