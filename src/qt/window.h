// The game's window: a fixed-size top-level widget that shows a ui::Form through a
// Binding, passes Esc to the form, and closes when the form is closed. The program
// may give it a menu bar above the form and a status line below: made when first
// asked for, and with both hidden the window is the form's client area exactly,
// every control at its design place.
#pragma once

#include <QMenuBar>
#include <QStatusBar>
#include <QWidget>
#include <string>

#include "qt/binding.h"
#include "ui/form.h"

namespace qt {

// Where a window with this frame goes on a screen's available area.
QPoint placement(const QRect& area, const QSize& frame);

class Window : public QWidget {
    Q_OBJECT
public:
    // Throws what creating the widgets throws (a picture that cannot be decoded).
    explicit Window(ui::Form& form, QWidget* parent = nullptr);
    ~Window() override;

    Binding& binding() { return binding_; }
    QWidget* widget(const ui::Control& control) const { return binding_.widget(control); }

    // The bars around the form, made hidden and empty when first asked for.
    QMenuBar* menuBar();
    QStatusBar* statusLine();
    // Shows or hides them; the window grows or shrinks by their height, the form's
    // area keeps its size.
    void showBars(bool menuBar, bool statusLine);
    bool menuBarShown() const { return menuBar_ != nullptr && !menuBar_->isHidden(); }
    bool statusLineShown() const { return statusLine_ != nullptr && !statusLine_->isHidden(); }

signals:
    // Shift+F1 showed the focused control's hint: its text, for a screen reader to say.
    void hintShown(const QString& text);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // After every action: refresh, follow the caption, close once the form is closed.
    void sync();
    void centre();
    // The window's size and the bars' places from what is shown.
    void arrange();

    ui::Form& form_;
    Binding binding_;
    QMenuBar* menuBar_ = nullptr;
    QStatusBar* statusLine_ = nullptr;
    std::string caption_;
    bool shownOnce_ = false;
    bool closing_ = false;  // in closeEvent: the form's closing must not close again
    bool hintAsked_ = false;  // Shift+F1 is down: its release shows the focused control's hint
};

}  // namespace qt
