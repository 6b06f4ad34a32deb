// The focused control's hint, shown under it.
#include "qt/hints.h"

#include <QWidget>

#include "qt/tool_tip.h"

namespace qt {

QString showHintOf(QWidget* focus) {
    for (QWidget* w = focus; w != nullptr && !w->isWindow(); w = w->parentWidget()) {
        if (w->toolTip().isEmpty()) continue;
        // Under the control's left edge, where a tip for the pointer there would be.
        showToolTip(w, w->mapToGlobal(QPoint(0, w->height())));
        return w->toolTip();
    }
    return {};
}

}  // namespace qt
