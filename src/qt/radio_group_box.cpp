// Layout and selection of the radio group.
#include "qt/radio_group_box.h"

#include <QEvent>
#include <QStyleOptionGroupBox>
#include <QStylePainter>

#include "qt/convert.h"

namespace qt {

// Stacks exclusive radio buttons in a group box and elides a title that is too wide. A button's id
// in the group equals its place in buttons_, so setIndex() and chosen use the same number.
// arrange() places the buttons at construction and again after a resize or font change, and
// painting is left to the base class unless the title is shortened.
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

// An index outside the list, such as -1, leaves the selection alone. setChecked() does not raise
// idClicked, so chosen is not emitted from here.
void RadioGroupBox::setIndex(int index) {
    if (index >= 0 && index < count()) buttons_[static_cast<std::size_t>(index)]->setChecked(true);
}

void RadioGroupBox::resizeEvent(QResizeEvent* event) {
    QGroupBox::resizeEvent(event);
    arrange();
}

void RadioGroupBox::changeEvent(QEvent* event) {
    QGroupBox::changeEvent(event);
    // The first button's top depends on the font's height.
    if (event->type() == QEvent::FontChange) arrange();
}

QRect RadioGroupBox::titleRect() const {
    QStyleOptionGroupBox option;
    initStyleOption(&option);
    option.text = shownTitle();
    return style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, this);
}

QString RadioGroupBox::shownTitle() const {
    const QString whole = title();
    QStyleOptionGroupBox option;
    initStyleOption(&option);
    const QRect label = style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, this);
    if (whole.isEmpty() || label.right() < width() - label.left()) return whole;
    // As much as leaves the same margin on the right as the title has on the left.
    const int extra = label.width() - fontMetrics().horizontalAdvance(whole);
    // extra is what the style adds around the text. With a width of 200, a left margin of 8 and an
    // extra of 4, the text gets 200 - 16 - 4 = 180 pixels.
    const int room = width() - 2 * label.left() - std::max(0, extra);
    return fontMetrics().elidedText(whole, Qt::ElideRight, std::max(0, room));
}

void RadioGroupBox::paintEvent(QPaintEvent* event) {
    const QString shown = shownTitle();
    if (shown == title()) {
        QGroupBox::paintEvent(event);
        return;
    }
    // The base class would draw the whole title(), so the frame is drawn here with the text
    // replaced.
    QStylePainter painter(this);
    QStyleOptionGroupBox option;
    initStyleOption(&option);
    option.text = shown;
    painter.drawComplexControl(QStyle::CC_GroupBox, option);
}

void RadioGroupBox::arrange() {
    // Without buttons the division by count() below would be by zero.
    if (buttons_.empty()) return;
    // Below the title, each item gets an equal share of what is left.
    const int top = fontMetrics().height() + 4;
    // With a height of 100, a font height of 16 and three items, top is 20 and each is 76 / 3 =
    // 25; the odd pixel stays at the bottom.
    const int each = std::max(1, (height() - top - 4) / count());
    for (int i = 0; i < count(); ++i)
        buttons_[static_cast<std::size_t>(i)]->setGeometry(8, top + i * each, std::max(1, width() - 16),
                                                           each);
}

}  // namespace qt
