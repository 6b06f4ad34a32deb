// A user's action on a form, as plain data: the one thing the window reports, the
// journal writes and a network game sends; checked here and applied here.
#pragma once

#include <string>
#include <utility>

#include "ui/form.h"

namespace ui {

struct Action {
    // Press: a click on a control that is no button or link (a label, a picture)
    // but has a handler of its own; the journal writes it as the runner's press.
    // Key: a key other than Esc ("1".."9", "F1".."F12") that stands for a click on
    // the control the form's key target names.
    enum class Kind { Click, Type, Select, Escape, Close, Press, Key };
    Kind kind = Kind::Click;
    std::string control;  // empty for Escape, Close and Key
    std::string text;     // Type: the edit's whole new text; Key: the key's name
    int index = 0;        // Select: the item chosen
    bool operator==(const Action&) const = default;

    static Action click(std::string control) { return {Kind::Click, std::move(control), {}, 0}; }
    static Action type(std::string control, std::string text) {
        return {Kind::Type, std::move(control), std::move(text), 0};
    }
    static Action select(std::string control, int index) { return {Kind::Select, std::move(control), {}, index}; }
    static Action press(std::string control) { return {Kind::Press, std::move(control), {}, 0}; }
    static Action escape() { return {Kind::Escape, {}, {}, 0}; }
    static Action close() { return {Kind::Close, {}, {}, 0}; }
    // A key by its name; "Escape" is Esc.
    static Action key(std::string name) {
        if (name == "Escape") return escape();
        return {Kind::Key, {}, std::move(name), 0};
    }
};

// Why a user could not do it now, in the order it is asked: the window is
// closed; no control has the name; the control is of another kind (a click
// needs a button or a link, a press a click handler); it is hidden (a press
// needs no visible control: the program's own presses do not); the group has
// no such item; the key means nothing now.
enum class Refusal { None, Closed, UnknownControl, WrongKind, Hidden, NoSuchItem, NoKeyTarget };

struct Reach {
    Refusal refusal = Refusal::None;
    Control* control = nullptr;  // the control the action names (a key: the one it clicks), once it is found
    explicit operator bool() const { return refusal == Refusal::None; }
};

// Whether reachable() asks if the control is shown. The runner, a journal and a
// network game can reach only what the form shows; the toolkit's own events come
// from widgets it lets the user reach, which it has asked already (a widget made
// on demand for a control the form hides still takes its typing).
enum class Visibility { Checked, Trusted };

// Whether a user could do it now, and why not. The one check of an action, for
// the window, the journal and a network game alike; the control is looked up
// here, once.
Reach reachable(const Form& form, const Action& action, Visibility visibility = Visibility::Checked);

// Runs an action that reachable() let through, on the control it found: a click
// runs the handler, typing replaces the edit's text, a choice selects the item
// and runs the group's handler, a key clicks its control.
void run(Form& form, const Action& action, const Reach& reach);
// Checks and runs; false, changing nothing, when it is not reachable.
bool apply(Form& form, const Action& action);

// Whoever watches the user's actions (the journal's recorder, the rematch's
// collector): told before and after each action the window runs.
class ActionObserver {
public:
    virtual ~ActionObserver() = default;
    // Before the action runs, with the form as the user saw it.
    virtual void beforeAction(const Action& action) = 0;
    // After it ran, also when it raised an error. Neither call throws.
    virtual void afterAction(const Action& action) = 0;
};

}  // namespace ui
