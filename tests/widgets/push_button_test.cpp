// The window's push buttons paint with a shared copy of their palette so that
// equal buttons share the style's cached pictures, keep their caption's layout,
// and paint a press and a release with the next paint; they must look exactly
// like the style's own buttons.
#include <gtest/gtest.h>

#include <QApplication>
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
        // The kept layout of the caption must follow its text and its font.
        pair.same("another caption", [](QPushButton* b, bool on) {
            b->setText(on ? QStringLiteral("Одиночная игра") : QStringLiteral("Мултиплеерная игра"));
        });
        pair.same("another font", [](QPushButton* b, bool on) {
            QFont f = b->font();
            f.setPixelSize(on ? 13 : 19);
            f.setItalic(on);
            b->setFont(f);
        });
        pair.same("a caption with an ampersand", [](QPushButton* b, bool on) {
            b->setText(on ? QStringLiteral("Сила && ловкость") : QStringLiteral("Мултиплеерная игра"));
        });
    }
}

// Counts the paints a widget receives.
struct PaintCounter : QObject {
    int paints = 0;
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) ++paints;
        return false;
    }
};

TEST(PushButton, PressAndReleaseAreDrawnByTheNextPaintWithWhatTheClickChanged) {
    Pair pair(Qt::black);
    qt::PushButton* b = pair.ours;
    PaintCounter counter;
    b->installEventFilter(&counter);
    QApplication::processEvents();
    const QPoint centre = b->rect().center();

    int atPressed = -1, atReleased = -1, clicks = 0;
    QObject::connect(b, &QPushButton::pressed, [&] { atPressed = counter.paints; });
    QObject::connect(b, &QPushButton::released, [&] { atReleased = counter.paints; });
    QObject::connect(b, &QPushButton::clicked, [&] {
        ++clicks;
        EXPECT_TRUE(b->updatesEnabled()) << "the click's handler must be able to repaint";
        b->setText(QStringLiteral("Одиночная игра"));
    });

    int before = counter.paints;
    QTest::mousePress(b, Qt::LeftButton, Qt::NoModifier, centre);
    EXPECT_EQ(atPressed, before) << "a press paints nothing of its own before its handlers";
    EXPECT_TRUE(b->updatesEnabled());
    EXPECT_TRUE(b->isDown());
    QApplication::processEvents();
    EXPECT_GT(counter.paints, before) << "the pressed look is painted";

    before = counter.paints;
    QTest::mouseRelease(b, Qt::LeftButton, Qt::NoModifier, centre);
    EXPECT_EQ(atReleased, before) << "a release paints nothing of its own before its handlers";
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(b->updatesEnabled());
    EXPECT_FALSE(b->isDown());
    QApplication::processEvents();
    EXPECT_GT(counter.paints, before) << "the released look and the new caption are painted";
    pair.stock->setText(QStringLiteral("Одиночная игра"));
    EXPECT_TRUE(pair.stock->grab().toImage() == b->grab().toImage());

    // A press that is let go outside the button clicks nothing and leaves it paintable.
    QTest::mousePress(b, Qt::LeftButton, Qt::NoModifier, centre);
    QTest::mouseRelease(b, Qt::LeftButton, Qt::NoModifier, QPoint(-20, -20));
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(b->isDown());
    EXPECT_TRUE(b->updatesEnabled());
}

}  // namespace
