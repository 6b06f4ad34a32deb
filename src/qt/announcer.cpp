// The notification label and the announcements through it.
#include "qt/announcer.h"

namespace qt {

NotificationLabel::NotificationLabel(QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    // One pixel: a reader passes over an object of no size.
    setGeometry(0, 0, 1, 1);
    hide();
}

Announcer::Announcer(QWidget* window) : label_(new NotificationLabel(window)) { label_->lower(); }

void Announcer::announce(const QString& sentence) {
    if (sentence.isEmpty()) return;
    // Hidden and shown again, so that the same sentence twice is spoken twice.
    label_->hide();
    label_->setText(sentence);
    label_->show();
}

}  // namespace qt
