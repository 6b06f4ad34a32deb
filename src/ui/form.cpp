// The window model: lookup by name, Esc and closing.
#include "ui/form.h"

namespace ui {

// Tracks the window's state and turns keys into clicks. Controls add themselves through adopt()
// while being constructed, find() looks them up, and a caption change or the first close()
// advances the form's revision.
Form::Form(std::string name, std::string caption, int clientWidth, int clientHeight, Font font)
    : name_(std::move(name)), caption_(std::move(caption)), width_(clientWidth),
      height_(clientHeight), font_(std::move(font)) {}

void Form::setCaption(std::string c) {
    if (c == caption_) return;
    caption_ = std::move(c);
    touch();
}

void Form::pressEscape() {
    if (cancel_ && cancel_->visible()) cancel_->click();
}

bool Form::pressKey(std::string_view key) {
    // Esc never reaches the resolver from here, and it counts as handled even when no visible
    // cancel button takes it.
    if (key == "Escape") {
        pressEscape();
        return true;
    }
    Control* target = keyTarget(key);
    if (target == nullptr) return false;
    target->click();
    return true;
}

void Form::close() {
    if (closed_) return;
    closed_ = true;
    touch();
}

void Form::adopt(Control* c) {
    controls_.push_back(c);
    byName_.emplace(c->name(), c);
}

Control* Form::find(std::string_view name) const {
    const auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : it->second;
}

}  // namespace ui
