// The game's window: a fixed-size top-level widget that shows a ui::Form through a
// Binding, passes Esc to the form, and closes when the form is closed.
#pragma once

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

    ui::Form& form_;
    Binding binding_;
    std::string caption_;
    bool shownOnce_ = false;
    bool closing_ = false;  // in closeEvent: the form's closing must not close again
    bool hintAsked_ = false;  // Shift+F1 is down: its release shows the focused control's hint
};

}  // namespace qt
