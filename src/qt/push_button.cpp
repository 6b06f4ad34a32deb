// The style keys the pictures of button faces it keeps by the palette's identity,
// and a widget given a palette of its own has a new identity even for equal
// colours: the main menu's six buttons kept six equal pictures. The face does not
// use the text colours, so it is drawn with a held palette that equals the
// button's but for them; the caption and the focus frame with the button's own.
#include "qt/push_button.h"

#include <QStyleOptionButton>
#include <QStylePainter>
#include <vector>

namespace qt {

namespace {

// The button's palette without its text colours, as one held copy for all equal
// ones. There are few (a change of the desktop's colours adds one); they are
// compared by their colours.
const QPalette& sharedPalette(QPalette palette) {
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        for (const auto role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
            palette.setBrush(group, role, QBrush());
    static std::vector<QPalette> seen;
    for (const QPalette& p : seen)
        if (p == palette) return p;
    if (seen.size() >= 16) seen.erase(seen.begin());
    seen.push_back(palette);
    return seen.back();
}

}  // namespace

PushButton::PushButton(QWidget* parent) : QPushButton(parent) {}

// What the style's push button element draws, in its three parts.
void PushButton::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    QStyleOptionButton face = option;
    face.palette = sharedPalette(option.palette);
    painter.drawControl(QStyle::CE_PushButtonBevel, face);

    QStyleOptionButton caption = option;
    caption.rect = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
    painter.drawControl(QStyle::CE_PushButtonLabel, caption);

    if (option.state & QStyle::State_HasFocus) {
        QStyleOptionFocusRect focus;
        focus.QStyleOption::operator=(option);
        focus.rect = style()->subElementRect(QStyle::SE_PushButtonFocusRect, &option, this);
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}

}  // namespace qt
