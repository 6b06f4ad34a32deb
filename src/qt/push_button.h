// A push button that looks exactly like a QPushButton, but whose face (the button
// without its caption) is drawn with one palette held for every button of the same
// look, so that buttons of one size share the style's cached picture of the face
// whatever the colour of their captions.
#pragma once

#include <QPushButton>

namespace qt {

class PushButton : public QPushButton {
    Q_OBJECT
public:
    explicit PushButton(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace qt
