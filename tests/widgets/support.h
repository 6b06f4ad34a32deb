// Helpers for the widget tests: a game in a real window, typing, screenshots.
#pragma once

#include <gtest/gtest.h>

#include <QDir>
#include <QLineEdit>
#include <QTest>
#include <set>
#include <string>

#include "app/session.h"
#include "platform/scripted.h"
#include "qt/window.h"

namespace widget_tests {

// Saves what the widget shows into the build tree's screenshots folder.
inline void screenshot(QWidget& widget, const QString& name) {
    const QString dir = QStringLiteral(TORVEL_SCREENSHOT_DIR);
    ASSERT_TRUE(QDir().mkpath(dir));
    ASSERT_TRUE(widget.grab().save(dir + QLatin1Char('/') + name + QStringLiteral(".png")));
}

// Types character by character: QTest::keyClicks cannot type Cyrillic.
inline void type(QWidget* widget, const QString& text) {
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

inline void clearByKeys(QLineEdit* edit) {
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_Backspace);
}

// The game with scripted services, shown in the real window.
struct GameWindow {
    platform::ScriptedRandom random;
    platform::FixedClock clock;
    platform::RecordingShell shell;
    app::Session session{random, clock, shell};
    app::MainWindow& w = session.window;
    qt::Window window{session.window};

    GameWindow() {
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    template <class T = QWidget>
    T* widget(const ui::Control& c) const {
        return qobject_cast<T*>(window.widget(c));
    }

    // A user's click in the middle of the control's widget.
    void click(const ui::Control& c) const {
        QWidget* target = window.widget(c);
        ASSERT_NE(target, nullptr) << c.name();
        ASSERT_TRUE(target->isVisible()) << c.name() << " is not shown";
        QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, target->rect().center());
    }

    // Names of the widgets shown on screen; they must be those of the visible controls.
    std::set<std::string> shown() const {
        std::set<std::string> names;
        for (const ui::Control* c : w.controls())
            if (window.widget(*c)->isVisible()) names.insert(c->name());
        std::set<std::string> model;
        for (const ui::Control* c : w.controls())
            if (c->visible()) model.insert(c->name());
        EXPECT_EQ(names, model) << "widgets out of step with the form";
        return names;
    }
};

}  // namespace widget_tests
