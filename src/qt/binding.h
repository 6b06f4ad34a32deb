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
#include <string>
#include <unordered_map>
#include <vector>

#include "ui/action.h"
#include "ui/form.h"

namespace qt {

class Binding : public QObject {
    Q_OBJECT
public:
    // Decodes every picture and creates the widgets of the shown controls as
    // children of parent, with every property applied. scale: the factor of every
    // place, size and font (and picture), for large text; 1 is the design's.
    // Throws platform::JpegError for a picture that cannot be decoded.
    Binding(ui::Form& form, QWidget* parent, double scale = 1.0);
    ~Binding() override;
    Binding(const Binding&) = delete;
    Binding& operator=(const Binding&) = delete;

    // Brings the widgets in line with the form, touching only what changed since the last call.
    void refresh();

    // Runs a user's action (a click's handler, Esc), then refreshes and reports actionDone().
    // The observer, if any, is told before and after. An exception from the action is
    // handed to the application's error handling.
    void perform(const ui::Action& what, const std::function<void()>& action);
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
    // A user's action, the one way in for every click, key and choice: to the sink
    // when there is one, else checked by ui::reachable and run through perform(),
    // which tells the observer. False when it was refused, and when it failed.
    bool submit(const ui::Action& action);

    // The control's widget, made on demand (with every property applied) if the
    // control has not been shown yet; null for a control of another form.
    QWidget* widget(const ui::Control& control) const;
    ui::Form& form() const { return form_; }
    double scale() const { return scale_; }
    // The form's controls start this many pixels down their parent (below a menu
    // bar); 0, the design's place, unless the window shows something above them.
    void setTop(int top);
    int top() const { return top_; }

    // Enter or Return with the focus on focus: presses a focused button; from a
    // text field goes to the next field, or from the last presses the button that
    // follows it. False when the key does nothing there.
    bool pressEnter(QWidget* focus);

    // What was last applied to one control's widget (defined with the binding's code).
    struct Slot;

    // What a screen reader says of a control beside its caption: a name that tells
    // it apart from its twin of the other player, a description (empty: its hint),
    // and for a radio group one description per item. The captions on the screen
    // stay as they are.
    struct AccessibleTexts {
        std::string name;
        std::string description;
        std::vector<std::string> items;
    };
    // Asked whenever a control changed; null: Qt's defaults (caption, hint).
    void setAccessibleTexts(std::function<AccessibleTexts(const ui::Control&)> texts) {
        accessibleTexts_ = std::move(texts);
    }
    // Asks again for every made widget (after a change the controls do not show,
    // such as the shop passing to the other player).
    void refreshAccessibleTexts();
    // Asked before a user's action is taken up; false: the action is dropped, as
    // if it had never been made (the sink and the observer are not told).
    void setConfirmation(std::function<bool(const ui::Action&)> confirm) { confirm_ = std::move(confirm); }
    // The control a new screen gives the focus to, when it names one that takes
    // it; null or nothing named: the screen's first control in tab order.
    void setFirstFocus(std::function<const ui::Control*()> first) { firstFocus_ = std::move(first); }
    // Gives the focus to the control's widget, as a new screen would; false when
    // it is hidden or takes no focus.
    bool focus(const ui::Control& control);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    void actionDone();
    // A user's action is about to go where submit() sends it: the game as it is now
    // is the game the user acted on (the status line says why it would be refused).
    void submitting(const ui::Action& action);

private:
    QWidget* createWidget(Slot& slot);
    void make(Slot& slot);
    void stack(Slot& slot);
    void restoreFocusOrder();
    void focusFirst();
    void apply(Slot& slot);
    void applyAccessibleTexts(Slot& slot);
    bool focusControl(const Slot& slot);
    void fitCaptions();

    ui::Form& form_;
    QWidget* parent_;
    std::vector<std::unique_ptr<Slot>> slots_;  // stable addresses: the connections hold them
    std::unordered_map<const ui::Control*, Slot*> byControl_;
    std::uint64_t appliedRevision_ = 0;
    double scale_ = 1.0;
    int top_ = 0;
    bool roomsValid_ = false;  // the labels' rooms hold for what is shown where
    ActionSink sink_;
    ui::ActionObserver* observer_ = nullptr;
    std::function<AccessibleTexts(const ui::Control&)> accessibleTexts_;
    std::function<bool(const ui::Action&)> confirm_;
    std::function<const ui::Control*()> firstFocus_;
};

}  // namespace qt
