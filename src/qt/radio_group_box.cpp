// Layout and selection of the radio group.
#include "qt/radio_group_box.h"

#include <QEvent>

#include "qt/convert.h"

namespace qt {

RadioGroupBox::RadioGroupBox(const QStringList& items, QWidget* parent) : QGroupBox(parent) {
    group_.setExclusive(true);
    for (int i = 0; i < items.size(); ++i) {
        auto* b = new QRadioButton(noMnemonic(items[i]), this);
        group_.addButton(b, i);
        buttons_.push_back(b);
    }
    connect(&group_, &QButtonGroup::idClicked, this, &RadioGroupBox::chosen);
    arrange();
}

void RadioGroupBox::setIndex(int index) {
    if (index >= 0 && index < count()) buttons_[static_cast<std::size_t>(index)]->setChecked(true);
}

void RadioGroupBox::resizeEvent(QResizeEvent* event) {
    QGroupBox::resizeEvent(event);
    arrange();
}

void RadioGroupBox::changeEvent(QEvent* event) {
    QGroupBox::changeEvent(event);
    if (event->type() == QEvent::FontChange) arrange();
}

void RadioGroupBox::arrange() {
    if (buttons_.empty()) return;
    // Below the title, each item gets an equal share of what is left.
    const int top = fontMetrics().height() + 4;
    const int each = std::max(1, (height() - top - 4) / count());
    for (int i = 0; i < count(); ++i)
        buttons_[static_cast<std::size_t>(i)]->setGeometry(8, top + i * each, std::max(1, width() - 16),
                                                           each);
}

}  // namespace qt
