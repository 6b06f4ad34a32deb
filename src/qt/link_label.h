// A link text: a label that takes the focus and is followed by Space or Enter as
// by a click, for a player without a mouse or with a screen reader.
#pragma once

#include <QWidget>

#include "qt/clickable_label.h"

namespace qt {

// What holds the keyboard focus for a link. A label that takes the focus itself
// draws its text a shade lighter than one that does not, and the link must look
// as it always did; so the label stays a plain label and this child, of no size,
// takes the focus for it (its focus proxy) and passes the keys on.
class LinkFocus : public QWidget {
    Q_OBJECT
public:
    explicit LinkFocus(QWidget* link);

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
};

class LinkLabel : public ClickableLabel {
    Q_OBJECT
public:
    explicit LinkLabel(QWidget* parent = nullptr);

    // Follows the link, as a click on it does.
    void activate() { emit clicked(); }
    LinkFocus* focusHolder() const { return focus_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    LinkFocus* focus_;
};

}  // namespace qt
