// Tooltips of a readable width.
#pragma once

#include <QPoint>
#include <QWidget>

namespace qt {

// Wider hints run over what they explain.
inline constexpr int kToolTipWidth = 400;

// Shows the widget's tooltip at the pointer's place as plain text, word-wrapped
// to lines of at most kToolTipWidth pixels; the text itself is left as it is.
void showToolTip(QWidget* widget, const QPoint& globalPos);

}  // namespace qt
