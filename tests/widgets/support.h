// Helpers for the widget tests: a game in a real window, typing, screenshots.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QGroupBox>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include "qt/memo_view.h"
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QToolTip>
#include <set>
#include <string>

#include "qt/convert.h"
#include "qt/pie_gauge.h"
#include "qt/radio_group_box.h"
#include "qt/window.h"
#include "support/names.h"
#include "support/scripted_session.h"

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

inline QString q(const std::string& s) { return QString::fromStdString(s); }

// The tooltip a user sees when the pointer rests in the middle of the widget.
inline QString toolTipOf(QWidget* widget) {
    const QPoint at = widget->rect().center();
    QHelpEvent help(QEvent::ToolTip, at, widget->mapToGlobal(at));
    QApplication::sendEvent(widget, &help);
    const QString text = QToolTip::text();
    QToolTip::hideText();
    return text;
}

// A user's click in the middle of the control's widget, which must be the
// widget on top there: what a real pointer would reach.
inline void clickOn(const qt::Window& window, const ui::Control& c) {
    QWidget* target = window.widget(c);
    ASSERT_NE(target, nullptr) << c.name();
    ASSERT_TRUE(target->isVisible()) << c.name() << " is not shown";
    ASSERT_EQ(window.childAt(target->geometry().center()), target) << c.name() << " is covered";
    QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, target->rect().center());
}

// A user's choice of item `index` of a radio group, clicked near its indicator.
inline void chooseIn(const qt::Window& window, const ui::RadioGroup& group, int index) {
    auto* box = qobject_cast<qt::RadioGroupBox*>(window.widget(group));
    ASSERT_NE(box, nullptr) << group.name();
    ASSERT_TRUE(box->isVisible()) << group.name() << " is not shown";
    QRadioButton* item = box->item(index);
    const QPoint at(8, item->height() / 2);
    ASSERT_EQ(window.childAt(item->mapTo(&window, at)), item) << group.name() << " item " << index;
    QTest::mouseClick(item, Qt::LeftButton, Qt::NoModifier, at);
}

// Replaces the text of an edit by typing, as a user would.
inline void typeInto(const qt::Window& window, const ui::Edit& e, const QString& text) {
    auto* edit = qobject_cast<QLineEdit*>(window.widget(e));
    ASSERT_NE(edit, nullptr) << e.name();
    clickOn(window, e);
    clearByKeys(edit);
    type(edit, text);
}

// The game with scripted services, shown in the real window.
struct GameWindow : testing_support::ScriptedSession {
    qt::Window window{session.window};

    explicit GameWindow(text::Language language = text::Language::Russian)
        : ScriptedSession(window::embeddedPictures(), language) {
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    template <class T = QWidget>
    T* widget(const ui::Control& c) const {
        return qobject_cast<T*>(window.widget(c));
    }

    void click(const ui::Control& c) const { clickOn(window, c); }
    void choose(const ui::RadioGroup& group, int index) const { chooseIn(window, group, index); }
    void typeInto(const ui::Edit& e, const QString& text) const { widget_tests::typeInto(window, e, text); }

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

// Saves the tooltip window itself, as the user sees it over the widget; it must hold its text whole.
inline void tooltipScreenshot(QWidget* widget, const QString& name) {
    const QPoint at = widget->rect().center();
    QHelpEvent help(QEvent::ToolTip, at, widget->mapToGlobal(at));
    QApplication::sendEvent(widget, &help);
    QWidget* tip = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->inherits("QTipLabel") && w->isVisible()) tip = w;
    ASSERT_NE(tip, nullptr) << "no tooltip shown";
    EXPECT_GE(tip->width(), tip->sizeHint().width());
    EXPECT_GE(tip->height(), tip->sizeHint().height());
    screenshot(*tip, name);
    QToolTip::hideText();
}

// Every control's widget shows what the form says: visibility, caption, text,
// selection, gauge value and hint.
inline void expectShowsForm(const GameWindow& g) {
    for (const ui::Control* c : g.w.controls()) {
        SCOPED_TRACE(c->name());
        QWidget* w = g.window.widget(*c);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->isVisible(), c->visible());
        if (!c->visible()) continue;
        EXPECT_EQ(w->toolTip(), q(c->hint()));
        switch (c->kind()) {
            case ui::Kind::Label:
            case ui::Kind::LinkText: EXPECT_EQ(qobject_cast<QLabel*>(w)->text(), q(c->caption())); break;
            case ui::Kind::Button:
                EXPECT_EQ(qobject_cast<QPushButton*>(w)->text(), qt::noMnemonic(q(c->caption())));
                break;
            case ui::Kind::Edit:
                EXPECT_EQ(qobject_cast<QLineEdit*>(w)->text(), q(static_cast<const ui::Edit*>(c)->text()));
                break;
            case ui::Kind::RadioGroup: {
                const auto* group = static_cast<const ui::RadioGroup*>(c);
                auto* box = qobject_cast<qt::RadioGroupBox*>(w);
                EXPECT_EQ(box->title(), qt::noMnemonic(q(c->caption())));
                for (int i = 0; i < box->count(); ++i) EXPECT_EQ(box->item(i)->isChecked(), i == group->index()) << i;
                break;
            }
            case ui::Kind::Memo:
                EXPECT_EQ(qobject_cast<qt::MemoView*>(w)->text(), q(static_cast<const ui::Memo*>(c)->text()));
                break;
            case ui::Kind::PieGauge: {
                const auto* gauge = static_cast<const ui::PieGauge*>(c);
                auto* pie = qobject_cast<qt::PieGaugeWidget*>(w);
                EXPECT_EQ(pie->minValue(), gauge->minValue());
                EXPECT_EQ(pie->maxValue(), gauge->maxValue());
                EXPECT_EQ(pie->progress(), gauge->progress());
                break;
            }
            case ui::Kind::Image: break;
        }
    }
}

// Every shown text fits its widget whole, and no text lies under or over another
// control (pictures excepted: texts stand on them).
inline void expectTextsWhole(const GameWindow& g) {
    const QRect client(0, 0, g.w.clientWidth(), g.w.clientHeight());
    std::vector<std::pair<const ui::Control*, QWidget*>> shown;
    for (const ui::Control* c : g.w.controls())
        if (c->visible() && c->kind() != ui::Kind::Image) shown.emplace_back(c, g.window.widget(*c));
    for (const auto& [c, w] : shown) {
        SCOPED_TRACE(c->name());
        EXPECT_TRUE(client.contains(w->geometry())) << "outside the window";
        const QFontMetrics fm = w->fontMetrics();
        switch (c->kind()) {
            case ui::Kind::Label:
            case ui::Kind::LinkText: {
                auto* label = qobject_cast<QLabel*>(w);
                EXPECT_LE(fm.horizontalAdvance(label->text()), label->contentsRect().width());
                EXPECT_LE(fm.height(), label->contentsRect().height());
                break;
            }
            case ui::Kind::Button: {
                auto* button = qobject_cast<QPushButton*>(w);
                QStyleOptionButton option;
                option.initFrom(button);
                option.text = button->text();
                const QRect inside = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
                EXPECT_LE(fm.horizontalAdvance(button->text()), inside.width()) << button->text().toStdString();
                EXPECT_LE(fm.height(), inside.height());
                break;
            }
            case ui::Kind::RadioGroup: {
                auto* box = qobject_cast<qt::RadioGroupBox*>(w);
                EXPECT_LE(fm.horizontalAdvance(box->title()), box->width());
                for (int i = 0; i < box->count(); ++i)
                    EXPECT_LE(box->item(i)->sizeHint().width(), box->item(i)->width()) << i;
                break;
            }
            default: break;
        }
        // A label's text must not run into another shown control (it would cover it or
        // hide under it); the label's text lies at its top left.
        if (c->kind() != ui::Kind::Label) continue;
        auto* label = qobject_cast<QLabel*>(w);
        const QRect text(label->mapTo(&g.window, label->contentsRect().topLeft()),
                         QSize(fm.horizontalAdvance(label->text()), fm.height()));
        for (const auto& [other, ow] : shown)
            if (other != c && text.intersects(ow->geometry()))
                ADD_FAILURE() << c->name() << " runs into " << other->name();
    }
}

}  // namespace widget_tests
