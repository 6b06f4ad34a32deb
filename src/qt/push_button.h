// A push button that looks exactly like a QPushButton, but paints for less:
// - its face (the button without its caption) is drawn with one palette held for
//   every button of the same look, so that buttons of one size share the style's
//   cached picture of the face whatever the colour of their captions;
// - its caption is laid out once and kept until the text or the font changes;
// - a press and a release show in the next paint, with whatever the click
//   changed, instead of a paint and a flush of their own before it.
// A caption too wide for the button is drawn elided; text() stays whole.
#pragma once

#include <QPushButton>
#include <QTextLayout>
#include <memory>

namespace qt {

class PushButton : public QPushButton {
    Q_OBJECT
public:
    explicit PushButton(QWidget* parent = nullptr);

    // Where the caption goes, and the caption as drawn there.
    QRect captionRect() const;
    QString shownText() const;
    bool elided() const { return shownText() != text(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    // Draws the caption as the style's label element does; false when this
    // button's caption or style is one it does not draw that way.
    bool drawCaption(QPainter& painter, const QStyleOptionButton& option);
    void resumeUpdates();

    mutable QString fitText_, fitShown_;  // the caption as last fitted into the button
    mutable QFont fitFont_;
    mutable QSize fitSize_;
    std::unique_ptr<QTextLayout> caption_;
    QString captionText_;
    QFont captionFont_;
};

}  // namespace qt
