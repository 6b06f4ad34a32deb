// The binding of a ui::Form to Qt widgets: one widget per control, kept in step
// with the form by difference. A control's widget is made when the control is
// first shown (or asked for), so start-up pays only for the first screen; the
// widgets still stack and take the focus in the form's order. It knows the
// kinds of controls, not the game.
#pragma once

#include <QObject>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "ui/action.h"
#include "ui/form.h"
#include "ui/user_action.h"

namespace qt {

class Binding : public QObject {
    Q_OBJECT
public:
    // Decodes every picture and creates the widgets of the shown controls as
    // children of parent, with every property applied.
    // Throws platform::JpegError for a picture that cannot be decoded.
    Binding(ui::Form& form, QWidget* parent);
    ~Binding() override;
    Binding(const Binding&) = delete;
    Binding& operator=(const Binding&) = delete;

    // Brings the widgets in line with the form, touching only what changed since the last call.
    void refresh();

    // Runs a user's action (a click's handler, Esc), then refreshes and reports actionDone().
    // The observer, if any, is told before and after. An exception from the action is
    // handed to the application's error handling.
    void perform(const ui::UserAction& what, const std::function<void()>& action);
    // The same for a step that is no user's action here (a network game's line
    // from the other side): the observer is not told.
    void perform(const std::function<void()>& action);
    // Who watches the user's actions (the journal's recorder); null for nobody.
    void setObserver(ui::ActionObserver* observer) { observer_ = observer; }

    // Where the user's actions go: by default they are applied to the form at once.
    // A sink takes them instead (to check them, or send them elsewhere) and says
    // whether it took the action up; a widget that was refused shows the form's value again.
    using ActionSink = std::function<bool(const ui::Action&)>;
    void setActionSink(ActionSink sink) { sink_ = std::move(sink); }
    // A user's action: to the sink when there is one, else run through perform(),
    // which tells the observer. False when it was refused or meant nothing.
    bool submit(const ui::Action& action);

    // The control's widget, made on demand (with every property applied) if the
    // control has not been shown yet; null for a control of another form.
    QWidget* widget(const ui::Control& control) const;
    ui::Form& form() const { return form_; }

    // Enter or Return with the focus on focus: presses a focused button; from a
    // text field goes to the next field, or from the last presses the button that
    // follows it. False when the key does nothing there.
    bool pressEnter(QWidget* focus);

    // What was last applied to one control's widget (defined with the binding's code).
    struct Slot;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    void actionDone();

private:
    QWidget* createWidget(Slot& slot);
    void make(Slot& slot);
    void stack(Slot& slot);
    void restoreFocusOrder();
    void focusFirst();
    void apply(Slot& slot);
    void fitCaptions();

    ui::Form& form_;
    QWidget* parent_;
    std::vector<std::unique_ptr<Slot>> slots_;  // stable addresses: the connections hold them
    std::unordered_map<const ui::Control*, Slot*> byControl_;
    std::uint64_t appliedRevision_ = 0;
    bool roomsValid_ = false;  // the labels' rooms hold for what is shown where
    ActionSink sink_;
    ui::ActionObserver* observer_ = nullptr;
};

}  // namespace qt
