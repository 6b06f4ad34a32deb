// A user's action on a form as the window reports it, and the interface of
// whoever watches them (the journal's recorder). The window calls the observer
// before and after running each action.
#pragma once

#include <string>

#include "ui/control.h"

namespace ui {

struct UserAction {
    enum class Kind { Click, Type, Select, Key, Close };
    Kind kind = Kind::Click;
    const Control* control = nullptr;  // Click; Type: the edit; Select: the group
    std::string key;                   // Key: "Escape", "1".."9", "F1".."F12"

    static UserAction click(const Control& c) { return {Kind::Click, &c, {}}; }
    static UserAction type(const Control& edit) { return {Kind::Type, &edit, {}}; }
    static UserAction select(const Control& group) { return {Kind::Select, &group, {}}; }
    static UserAction keyPress(std::string name) { return {Kind::Key, nullptr, std::move(name)}; }
    static UserAction close() { return {Kind::Close, nullptr, {}}; }
};

class ActionObserver {
public:
    virtual ~ActionObserver() = default;
    // Before the action runs, with the form as the user saw it.
    virtual void beforeAction(const UserAction& action) = 0;
    // After it ran, also when it raised an error. Neither call throws.
    virtual void afterAction(const UserAction& action) = 0;
};

}  // namespace ui
