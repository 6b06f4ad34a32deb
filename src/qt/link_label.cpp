// Keys on a focused link, and the focus frame that shows it.
#include "qt/link_label.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

namespace qt {

LinkFocus::LinkFocus(QWidget* link) : QWidget(link) {
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(0, 0, 0, 0);
}

// The link shows its frame, and a screen reader hears the link take the focus.
// Qt tells the reader of the focus holder itself only after this handler, and
// the reader follows the last it was told: the link's is told after it, as long
// as the focus is still here.
void LinkFocus::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    parentWidget()->update();
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (!hasFocus()) return;
            QAccessibleEvent focus(parentWidget(), QAccessible::Focus);
            QAccessible::updateAccessibility(&focus);
        },
        Qt::QueuedConnection);
}

void LinkFocus::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    parentWidget()->update();
}

LinkLabel::LinkLabel(QWidget* parent) : ClickableLabel(parent), focus_(new LinkFocus(this)) { setFocusProxy(focus_); }

void LinkLabel::keyPressEvent(QKeyEvent* event) {
    const auto modifiers = event->modifiers() & ~Qt::KeypadModifier;
    const int key = event->key();
    if ((key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter) && modifiers == Qt::NoModifier) {
        event->accept();
        if (!event->isAutoRepeat()) activate();
        return;
    }
    ClickableLabel::keyPressEvent(event);
}

// The frame shows only while the keyboard is in use, as on the buttons, so a
// link clicked with the mouse looks as it always did.
void LinkLabel::paintEvent(QPaintEvent* event) {
    ClickableLabel::paintEvent(event);
    if (!focus_->hasFocus() || !window()->testAttribute(Qt::WA_KeyboardFocusChange)) return;
    QPainter painter(this);
    QStyleOptionFocusRect option;
    option.initFrom(this);
    option.rect = contentsRect().adjusted(1, 1, -1, -1);
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
}

}  // namespace qt
