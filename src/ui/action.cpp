// Checking and applying a user's action on a form.
#include "ui/action.h"

namespace ui {

namespace {

bool ofKind(const Control& c, Action::Kind kind) {
    switch (kind) {
        case Action::Kind::Click: return c.kind() == Kind::Button || c.kind() == Kind::LinkText;
        case Action::Kind::Press: return c.hasClickHandler();
        case Action::Kind::Type: return c.kind() == Kind::Edit;
        case Action::Kind::Select: return c.kind() == Kind::RadioGroup;
        default: return false;
    }
}

// The control the action names, when it is of the kind the action needs.
Control* target(const Form& form, const Action& a) {
    Control* c = form.find(a.control);
    if (c == nullptr || !ofKind(*c, a.kind)) return nullptr;
    if (a.kind == Action::Kind::Select) {
        const auto& items = static_cast<const RadioGroup*>(c)->items();
        if (a.index < 0 || static_cast<std::size_t>(a.index) >= items.size()) return nullptr;
    }
    return c;
}

}  // namespace

Reach reachable(const Form& form, const Action& a) {
    if (form.closed()) return {Refusal::Closed};
    if (a.kind == Action::Kind::Escape || a.kind == Action::Kind::Close) return {};
    Control* c = form.find(a.control);
    if (c == nullptr) return {Refusal::UnknownControl};
    if (!ofKind(*c, a.kind)) return {Refusal::WrongKind, c};
    if (a.kind != Action::Kind::Press && !c->visible()) return {Refusal::Hidden, c};
    if (a.kind == Action::Kind::Select) {
        const auto& items = static_cast<const RadioGroup*>(c)->items();
        if (a.index < 0 || static_cast<std::size_t>(a.index) >= items.size())
            return {Refusal::NoSuchItem, c};
    }
    return {Refusal::None, c};
}

bool run(Form& form, const Action& a) {
    switch (a.kind) {
        case Action::Kind::Escape: form.pressEscape(); return true;
        case Action::Kind::Close: form.close(); return true;
        default: break;
    }
    Control* c = target(form, a);
    if (c == nullptr) return false;
    switch (a.kind) {
        case Action::Kind::Click:
        case Action::Kind::Press: c->click(); break;
        case Action::Kind::Type: static_cast<Edit*>(c)->type(a.text); break;
        case Action::Kind::Select: {
            auto* group = static_cast<RadioGroup*>(c);
            group->setIndex(a.index);
            group->click();
            break;
        }
        default: break;
    }
    return true;
}

bool apply(Form& form, const Action& a) { return reachable(form, a) && run(form, a); }

}  // namespace ui
