// A link text: a label that takes the focus and is followed by Space or Enter as
// by a click, for a player without a mouse or with a screen reader.
#pragma once

#include "qt/clickable_label.h"

namespace qt {

class LinkLabel : public ClickableLabel {
    Q_OBJECT
public:
    explicit LinkLabel(QWidget* parent = nullptr);

    // Follows the link, as a click on it does.
    void activate() { emit clicked(); }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace qt
