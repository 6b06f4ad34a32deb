// The look of the window does not depend on the desktop's colours.
#include <gtest/gtest.h>

#include <QImage>
#include <QPalette>

#include "support.h"

namespace {

using widget_tests::GameWindow;

// A dark desktop palette, as a dark theme of the desktop hands it to Qt.
QPalette darkPalette() {
    QPalette p;
    p.setColor(QPalette::Window, QColor(0x2b, 0x2b, 0x2b));
    p.setColor(QPalette::WindowText, QColor(0xee, 0xee, 0xee));
    p.setColor(QPalette::Base, QColor(0x1e, 0x1e, 0x1e));
    p.setColor(QPalette::Text, QColor(0xee, 0xee, 0xee));
    p.setColor(QPalette::Button, QColor(0x3c, 0x3c, 0x3c));
    p.setColor(QPalette::ButtonText, QColor(0xee, 0xee, 0xee));
    return p;
}

// The main menu and the versions screen (labels, buttons, a memo, the links), as drawn.
std::vector<QImage> screens(const QString& name) {
    GameWindow g;
    std::vector<QImage> images{g.window.grab().toImage()};
    g.click(g.w.Button4);
    images.push_back(g.window.grab().toImage());
    widget_tests::screenshot(g.window, name);
    return images;
}

TEST(Look, TheWindowKeepsItsColoursOnADarkDesktop) {
    const std::vector<QImage> light = screens("versions_light_desktop");
    const QPalette desktop = QApplication::palette();
    QApplication::setPalette(darkPalette());
    const std::vector<QImage> dark = screens("versions_dark_desktop");
    QApplication::setPalette(desktop);
    ASSERT_EQ(dark.size(), light.size());
    for (std::size_t i = 0; i < light.size(); ++i) EXPECT_TRUE(dark[i] == light[i]) << "screen " << i;
}

}  // namespace
