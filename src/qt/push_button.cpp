// The style keys the pictures of button faces it keeps by the palette's identity,
// and a widget given a palette of its own has a new identity even for equal
// colours: the main menu's six buttons kept six equal pictures. The face does not
// use the text colours, so it is drawn with a held palette that equals the
// button's but for them; the caption and the focus frame with the button's own.
#include "qt/push_button.h"

#include <QFontMetricsF>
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

PushButton::PushButton(QWidget* parent) : QPushButton(parent) {
    // The pressed and released signals come right after the button's own repaint,
    // before any handler of the click runs.
    connect(this, &QAbstractButton::pressed, this, &PushButton::resumeUpdates);
    connect(this, &QAbstractButton::released, this, &PushButton::resumeUpdates);
}

// QAbstractButton repaints at once on a press and on a release, each a paint and a
// flush to the display of its own (under X11 with a round trip to the server), and
// the click's handler then changes the window and paints again. With updates held
// over that repaint, the new look is drawn by the next paint, together with the rest.
void PushButton::mousePressEvent(QMouseEvent* event) {
    setUpdatesEnabled(false);
    QPushButton::mousePressEvent(event);
    resumeUpdates();
}

void PushButton::mouseReleaseEvent(QMouseEvent* event) {
    setUpdatesEnabled(false);
    QPushButton::mouseReleaseEvent(event);
    resumeUpdates();
}

void PushButton::resumeUpdates() {
    if (!updatesEnabled()) setUpdatesEnabled(true);  // which schedules the paint
}

QRect PushButton::captionRect() const {
    QStyleOptionButton option;
    initStyleOption(&option);
    return style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
}

QString PushButton::shownText() const {
    const QString whole = text();
    if (whole.isEmpty() || whole.contains(QLatin1Char('\n')) || whole.contains(QLatin1Char('&'))) return whole;
    // Measured again only when the text, the font or the size changed.
    if (whole != fitText_ || font() != fitFont_ || size() != fitSize_) {
        fitText_ = whole;
        fitFont_ = font();
        fitSize_ = size();
        const int room = captionRect().width();
        fitShown_ = fontMetrics().horizontalAdvance(whole) <= room
                        ? whole
                        : fontMetrics().elidedText(whole, Qt::ElideRight, room);
    }
    return fitShown_;
}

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
    caption.text = shownText();
    if (!drawCaption(painter, caption)) painter.drawControl(QStyle::CE_PushButtonLabel, caption);

    if (option.state & QStyle::State_HasFocus) {
        QStyleOptionFocusRect focus;
        focus.QStyleOption::operator=(option);
        focus.rect = style()->subElementRect(QStyle::SE_PushButtonFocusRect, &option, this);
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}

// Fusion's label of a button without icon or menu, enabled, whose text has no
// mnemonic and one line: the text in the button's text colour, never shifted when
// pressed, laid out and centred as QPainter::drawText lays out and centres it,
// from a layout that keeps its shaped glyphs.
bool PushButton::drawCaption(QPainter& painter, const QStyleOptionButton& option) {
    if (!option.icon.isNull() || (option.features & QStyleOptionButton::HasMenu) ||
        !(option.state & QStyle::State_Enabled) || option.text.isEmpty() ||
        option.text.contains(QLatin1Char('&')) || option.text.contains(QLatin1Char('\n')) ||
        layoutDirection() != Qt::LeftToRight ||
        style()->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) != 0)
        return false;
    if (!caption_ || option.text != captionText_ || font() != captionFont_) {
        captionText_ = option.text;
        captionFont_ = font();
        caption_ = std::make_unique<QTextLayout>(captionText_, captionFont_);
        caption_->setCacheEnabled(true);
        QTextOption layoutOption;
        layoutOption.setTextDirection(Qt::LeftToRight);
        layoutOption.setAlignment(Qt::AlignLeft);
        caption_->setTextOption(layoutOption);
        caption_->beginLayout();
        QTextLine line = caption_->createLine();
        line.setLineWidth(0x01000000);
        line.setPosition(QPointF(0, 0));
        caption_->endLayout();
    }
    const QTextLine line = caption_->lineAt(0);
    const QRectF r = option.rect;
    const qreal height = line.ascent() + line.descent();
    painter.setPen(QPen(option.palette.brush(QPalette::ButtonText), painter.pen().widthF()));
    line.draw(&painter, QPointF(r.x() + (r.width() - line.horizontalAdvance()) / 2, r.y() + (r.height() - height) / 2));
    return true;
}

}  // namespace qt
