// What the headers of the window's control groups share: the control kinds, the
// fonts, the window's name, the two start visibilities the tables read, and the
// form that a group's controls join.
#pragma once

#include "ui/control.h"
#include "window/fonts.h"
#include "window/form1.h"

namespace window {

inline constexpr bool kShown = true;
inline constexpr bool kHidden = false;

// The base of every group: its controls name the form as their owner, each
// joining it as it is made, in the order the group declares them. A group is
// part of one window and is never copied.
class ControlGroup {
public:
    explicit ControlGroup(ui::Form& form) : form_(form) {}
    ControlGroup(const ControlGroup&) = delete;
    ControlGroup& operator=(const ControlGroup&) = delete;

protected:
    ui::Form& form_;
};

}  // namespace window
