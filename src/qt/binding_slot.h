// What the binding last applied to one control's widget, and the code that
// makes and updates a widget of each kind of control (qt/binding_widgets.cpp).
// Private to the binding's two files.
#pragma once

#include <QSize>
#include <QWidget>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "qt/binding.h"
#include "ui/control.h"

namespace qt {

// What was last applied to one widget.
struct Binding::Slot {
    ui::Control* control = nullptr;
    double scale = 1.0;                  // the binding's, for the adapters
    int top = 0;                         // the binding's: how far down the parent the form starts
    std::size_t order = 0;               // place in the form's creation order
    QWidget* widget = nullptr;           // made when first shown or asked for
    std::vector<QWidget*> focusables;    // the widget and its parts that take the focus, in chain order
    bool applied = false;
    std::uint64_t revision = 0;
    bool visible = false;
    ui::Rect bounds;
    std::string caption;
    std::string hint;
    ui::Font font;
    ui::Cursor cursor = ui::Cursor::Default;
    std::string text;            // Edit
    std::size_t textLength = 0;  // Memo: bytes of the model's text now shown
    int index = -1;              // RadioGroup
    int min = 0, max = 0, progress = 0;  // PieGauge
    std::uint32_t fill = 0;
    // Captions fitted to the room beside them: the room up to the next control on
    // the right, which only a change of what is shown where can change, and what
    // the tooltip and accessible name were last made for.
    int room = 0;
    bool fittedElided = false;
    std::string fittedCaption, fittedHint;
    QSize picture;               // Image: the size its header gives
    std::span<const std::uint8_t> picture2x;  // Image: at twice that size, if it has one
};

// The widget of the slot's control, a child of parent, with its clicks and
// edits wired to the binding.
QWidget* createWidgetFor(Binding& binding, Binding::Slot& slot, QWidget* parent);
// Brings the slot's widget in line with its control: everything the first
// time, after that only what changed.
void applyTo(Binding::Slot& slot);
// Puts the slot's widget at its control's place again (after the form moved down or up).
void placeAgain(Binding::Slot& slot);

}  // namespace qt
