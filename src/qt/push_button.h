// A push button drawn by the style exactly as a QPushButton, but with a palette
// held once for every button of the same colours, so that equal buttons share
// the style's cached pictures of the button.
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
