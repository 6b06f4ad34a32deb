// Announcements for screen readers: one short sentence after an action, spoken
// through a notification that is shown again for every message (what a reader
// speaks; a changed name of the focused button is not spoken).
#pragma once

#include <QLabel>
#include <QString>

namespace qt {

// The notification: a label that takes no room, no focus and no click, and
// paints nothing, so the window looks as it does without it.
class NotificationLabel : public QLabel {
    Q_OBJECT
public:
    explicit NotificationLabel(QWidget* parent);

protected:
    void paintEvent(QPaintEvent*) override {}
};

class Announcer {
public:
    // The label is made a child of window, under every other widget.
    explicit Announcer(QWidget* window);
    Announcer(const Announcer&) = delete;
    Announcer& operator=(const Announcer&) = delete;

    // Says the sentence; an empty one says nothing.
    void announce(const QString& sentence);
    // The last sentence said, empty before the first.
    QString last() const { return label_->text(); }
    NotificationLabel* label() const { return label_; }

private:
    NotificationLabel* label_;  // owned by the window
};

}  // namespace qt
