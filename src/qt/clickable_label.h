// A label that reports a click, for link texts and for labels and pictures with a
// handler. Its plain text is laid out with the widget's layout direction as the
// paragraph's (a right-to-left name at the start of a left-to-right sentence keeps
// the sentence in its order), and drawn elided where the label is too narrow.
#pragma once

#include <QLabel>

namespace qt {

class ClickableLabel : public QLabel {
    Q_OBJECT
public:
    explicit ClickableLabel(QWidget* parent = nullptr);

    // The text as it is drawn: the whole text, or its start and "…" when the label
    // is too narrow for it. text() stays the whole text.
    QString shownText() const;
    bool elided() const { return shownText() != text(); }
    // Where the text is drawn within the label.
    QRect textRect() const;

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
};

}  // namespace qt
