// A user's action on a form, as plain data: what the window turns a click, a
// keystroke or a choice into, so that it can be applied here, checked or sent elsewhere.
#pragma once

#include <string>
#include <utility>

#include "ui/form.h"

namespace ui {

struct Action {
    // Press: a click on a control that is no button or link (a label, a picture)
    // but has a handler of its own; the journal writes it as the runner's press.
    enum class Kind { Click, Type, Select, Escape, Close, Press };
    Kind kind = Kind::Click;
    std::string control;  // empty for Escape and Close
    std::string text;     // Type: the edit's whole new text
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
};

// Why a user could not do it now, in the order it is asked: the window is
// closed; no control has the name; the control is of another kind (a click
// needs a button or a link, a press a click handler); it is hidden (a press
// needs no visible control: the program's own presses do not); the group has
// no such item.
enum class Refusal { None, Closed, UnknownControl, WrongKind, Hidden, NoSuchItem };

struct Reach {
    Refusal refusal = Refusal::None;
    Control* control = nullptr;  // the control the action names, once it is found
    explicit operator bool() const { return refusal == Refusal::None; }
};

// Whether a user could do it now, and why not. The one check of an action, for
// the window, the journal and a network game alike.
Reach reachable(const Form& form, const Action& action);

// Runs the action as the user's own: a click runs the handler, typing replaces the
// edit's text, a choice selects the item and runs the group's handler. It does not
// ask whether a user could reach the control (the window's own events need not);
// false for a name the form does not hold or one of another kind.
bool run(Form& form, const Action& action);
// Runs it only when it is reachable; false, changing nothing, when it is not.
bool apply(Form& form, const Action& action);

}  // namespace ui
