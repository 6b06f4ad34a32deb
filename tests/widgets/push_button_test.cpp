// The window's push buttons paint with a shared copy of their palette so that
// equal buttons share the style's cached pictures; they must look exactly like
// the style's own buttons.
#include <gtest/gtest.h>

#include <QImage>
#include <QPushButton>
#include <QTest>
#include <QWidget>
#include <functional>

#include "qt/push_button.h"

namespace {

// The same button twice, a QPushButton and ours, in an active window; the focus
// starts on neither.
struct Pair {
    QWidget window;
    QPushButton* stock = new QPushButton(&window);
    qt::PushButton* ours = new qt::PushButton(&window);
    QWidget* elsewhere = new QWidget(&window);

    explicit Pair(const QColor& text) {
        QFont font(QStringLiteral("Liberation Serif"));
        font.setPixelSize(19);
        font.setBold(true);
        int x = 0;
        for (QPushButton* b : buttons()) {
            b->setText(QStringLiteral("Мултиплеерная игра"));
            b->setFont(font);
            QPalette p = b->palette();
            p.setColor(QPalette::WindowText, text);
            p.setColor(QPalette::ButtonText, text);
            p.setColor(QPalette::Text, text);
            b->setPalette(p);
            b->setGeometry(x, 0, 185, 57);
            x += 200;
        }
        elsewhere->setFocusPolicy(Qt::StrongFocus);
        window.resize(400, 60);
        window.show();
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
        elsewhere->setFocus();
    }

    std::vector<QPushButton*> buttons() const { return {stock, ours}; }

    // Each button in the state `set` gives it (and `set` with false takes back).
    void same(const char* what, const std::function<void(QPushButton*, bool)>& set) const {
        std::vector<QImage> shots;
        for (QPushButton* b : buttons()) {
            set(b, true);
            shots.push_back(b->grab().toImage());
            set(b, false);
        }
        EXPECT_EQ(shots[0].size(), shots[1].size()) << what;
        EXPECT_TRUE(shots[0] == shots[1]) << what;
    }
};

TEST(PushButton, LooksLikeTheStylesButtonInEveryState) {
    for (const QColor& text : {QColor(0, 0, 0x80), QColor(Qt::black), QColor(Qt::red)}) {
        SCOPED_TRACE(text.name().toStdString());
        Pair pair(text);
        pair.same("plain", [](QPushButton*, bool) {});
        pair.same("focused", [&pair](QPushButton* b, bool on) {
            if (on) b->setFocus();
            else pair.elsewhere->setFocus();
            EXPECT_EQ(b->hasFocus(), on);
        });
        pair.same("pressed", [](QPushButton* b, bool on) { b->setDown(on); });
        pair.same("under the pointer", [](QPushButton* b, bool on) { b->setAttribute(Qt::WA_UnderMouse, on); });
        pair.same("disabled", [](QPushButton* b, bool on) { b->setEnabled(!on); });
    }
}

}  // namespace
