// Checking and applying a user's action on a form.
#include "ui/action.h"

namespace ui {

namespace {

// The control the action names, when it is of the kind the action needs.
Control* target(const Form& form, const Action& a) {
    Control* c = form.find(a.control);
    if (c == nullptr) return nullptr;
    switch (a.kind) {
        case Action::Kind::Click:
            return c->kind() == Kind::Button || c->kind() == Kind::LinkText ? c : nullptr;
        case Action::Kind::Type: return c->kind() == Kind::Edit ? c : nullptr;
        case Action::Kind::Select: {
            if (c->kind() != Kind::RadioGroup) return nullptr;
            const auto& items = static_cast<const RadioGroup*>(c)->items();
            return a.index >= 0 && static_cast<std::size_t>(a.index) < items.size() ? c : nullptr;
        }
        default: return nullptr;
    }
}

}  // namespace

bool reachable(const Form& form, const Action& a) {
    if (form.closed()) return false;
    if (a.kind == Action::Kind::Escape || a.kind == Action::Kind::Close) return true;
    const Control* c = target(form, a);
    return c != nullptr && c->visible();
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
        case Action::Kind::Click: c->click(); break;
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
