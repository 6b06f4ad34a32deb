// Checking and applying a user's action on a form.
#include "ui/action.h"

namespace ui {

namespace {

// Decides whether an action can be carried out on a form, then carries it out. reachable() looks
// the control up and returns it in a Reach; run() uses that without checking again, so it must get
// the Reach made for the same form and action. apply() joins the two and drops the reason for a
// refusal.
bool ofKind(const Control& c, Action::Kind kind) {
    switch (kind) {
        case Action::Kind::Click: return c.kind() == Kind::Button || c.kind() == Kind::LinkText;
        case Action::Kind::Press: return c.hasClickHandler();
        case Action::Kind::Type: return c.kind() == Kind::Edit;
        case Action::Kind::Select: return c.kind() == Kind::RadioGroup;
        default: return false;
    }
}

}  // namespace

Reach reachable(const Form& form, const Action& a, Visibility visibility) {
    if (form.closed()) return {Refusal::Closed};
    switch (a.kind) {
        case Action::Kind::Escape:
        // An empty Reach means success with no control; run() handles these two kinds before it
        // looks at one.
        case Action::Kind::Close: return {};
        case Action::Kind::Key: {
            Control* target = form.keyTarget(a.text);
            if (target == nullptr) return {Refusal::NoKeyTarget};
            return {Refusal::None, target};
        }
        default: break;
    }
    Control* c = form.find(a.control);
    if (c == nullptr) return {Refusal::UnknownControl};
    if (!ofKind(*c, a.kind)) return {Refusal::WrongKind, c};
    if (a.kind != Action::Kind::Press && visibility == Visibility::Checked && !c->visible())
        return {Refusal::Hidden, c};
    if (a.kind == Action::Kind::Select) {
        const auto& items = static_cast<const RadioGroup*>(c)->items();
        // The sign is tested before the cast, which would turn -1 into a huge number. With three
        // items 0 to 2 pass; an empty group refuses every index.
        if (a.index < 0 || static_cast<std::size_t>(a.index) >= items.size())
            return {Refusal::NoSuchItem, c};
    }
    return {Refusal::None, c};
}

void run(Form& form, const Action& a, const Reach& reach) {
    switch (a.kind) {
        case Action::Kind::Escape: form.pressEscape(); return;
        case Action::Kind::Close: form.close(); return;
        default: break;
    }
    Control* c = reach.control;
    if (c == nullptr) return;
    switch (a.kind) {
        case Action::Kind::Click:
        case Action::Kind::Press:
        case Action::Kind::Key: c->click(); break;
        // The cast relies on ofKind() having let Type through for an Edit only.
        case Action::Kind::Type: static_cast<Edit*>(c)->type(a.text); break;
        case Action::Kind::Select: {
            auto* group = static_cast<RadioGroup*>(c);
            // The index is set before the click so that the handler finds the new choice.
            group->setIndex(a.index);
            group->click();
            break;
        }
        default: break;
    }
}

bool apply(Form& form, const Action& a) {
    const Reach reach = reachable(form, a);
    if (!reach) return false;
    run(form, a, reach);
    return true;
}

}  // namespace ui
