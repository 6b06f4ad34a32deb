// What a screen reader sees of the game's own widgets: the text box as read-only
// text, the gauges as progress bars with a value, pictures by their hint, link
// texts as links, and the announcements label as a notification. Qt's own
// widgets (buttons, edits, radio items) keep Qt's interfaces.
#pragma once

#include <QString>

class QWidget;

namespace qt {
class MemoView;
}

namespace qt {

// Installs the factory of the interfaces above. Call once the application object
// exists: Qt asks its own factory first for what no factory installed before knows.
void installAccessibility();

// A text box's text changed: the assistive technology is told what was put in
// (as Qt's own text widgets tell it, whether or not one listens: Qt drops the
// event when none does).
void textInserted(QWidget* box, int position, const QString& text);
void textReplaced(MemoView* box, const QString& before);

}  // namespace qt
