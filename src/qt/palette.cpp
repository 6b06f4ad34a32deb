// The colours of the classic light desktop the window was laid out on.
#include "qt/palette.h"

#include <QColor>

namespace qt {

// Returns a palette by value in which each role set below has a colour in the active, inactive and
// disabled groups. Active and inactive get identical colours, so the window looks the same when it
// loses the focus; only the disabled group differs, through the flag off. No state is kept between
// calls.
QPalette designPalette() {
    const QColor face(0xF0, 0xF0, 0xF0);  // the ground the pictures were rendered on
    const QColor black(Qt::black);
    const QColor white(Qt::white);
    const QColor grey(0x6D, 0x6D, 0x6D);  // disabled text
    // A default-constructed palette has no role set, and a widget takes unset roles from its
    // parent or the application, so a role added later needs its own setColor() in the loop.
    QPalette p;
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        const bool off = group == QPalette::Disabled;
        p.setColor(group, QPalette::Window, face);
        p.setColor(group, QPalette::Button, face);
        p.setColor(group, QPalette::WindowText, off ? grey : black);
        p.setColor(group, QPalette::ButtonText, off ? grey : black);
        p.setColor(group, QPalette::Text, off ? grey : black);
        // A disabled input field takes the face colour and so merges with the window around it.
        p.setColor(group, QPalette::Base, off ? face : white);
        p.setColor(group, QPalette::AlternateBase, QColor(0xF7, 0xF7, 0xF7));
        p.setColor(group, QPalette::Light, white);
        p.setColor(group, QPalette::Midlight, QColor(0xE3, 0xE3, 0xE3));
        p.setColor(group, QPalette::Mid, QColor(0xA0, 0xA0, 0xA0));
        p.setColor(group, QPalette::Dark, QColor(0xA0, 0xA0, 0xA0));
        p.setColor(group, QPalette::Shadow, QColor(0x69, 0x69, 0x69));
        p.setColor(group, QPalette::BrightText, white);
        p.setColor(group, QPalette::Highlight, off ? QColor(0xCC, 0xCC, 0xCC) : QColor(0x00, 0x78, 0xD7));
        p.setColor(group, QPalette::HighlightedText, off ? black : white);
        p.setColor(group, QPalette::Link, QColor(0x00, 0x66, 0xCC));
        p.setColor(group, QPalette::LinkVisited, QColor(0x80, 0x00, 0x80));
        p.setColor(group, QPalette::ToolTipBase, QColor(0xFF, 0xFF, 0xE1));
        p.setColor(group, QPalette::ToolTipText, black);
        p.setColor(group, QPalette::PlaceholderText, grey);
        p.setColor(group, QPalette::NoRole, face);
    }
    return p;
}

}  // namespace qt
