// The window as plain data: caption, client size, the controls in creation order.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "ui/control.h"

namespace ui {

// The window's icon: size x size pixels of R, G, B, A bytes (straight alpha),
// owned by whoever set it. Empty: the window has none.
struct Icon {
    std::span<const std::uint8_t> rgba;
    int size = 0;
};

class Form {
public:
    Form(std::string name, std::string caption, int clientWidth, int clientHeight, Font font);
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;
    virtual ~Form() = default;

    const std::string& name() const { return name_; }
    const std::string& caption() const { return caption_; }
    void setCaption(std::string c);
    int clientWidth() const { return width_; }
    int clientHeight() const { return height_; }
    const Font& font() const { return font_; }

    bool stayOnTop() const { return stayOnTop_; }
    void setStayOnTop(bool v) { stayOnTop_ = v; }

    const Icon& icon() const { return icon_; }
    void setIcon(Icon icon) { icon_ = icon; }

    // The button that Esc clicks while it is visible.
    Button* cancelButton() const { return cancel_; }
    void setCancelButton(Button* b) { cancel_ = b; }
    // Esc: clicks the cancel button when it is visible; does nothing otherwise.
    void pressEscape();

    // The button that leads back from every screen: a new screen never gives it
    // the focus, so a key pressed at once does not abandon the screen.
    Button* homeButton() const { return home_; }
    void setHomeButton(Button* b) { home_ = b; }

    // Other keys ("1".."9", "F1".."F12") stand for a click on a control: the resolver
    // names it, or gives null when the key means nothing now.
    void setKeyTarget(std::function<Control*(std::string_view key)> resolver) {
        keyTarget_ = std::move(resolver);
    }
    Control* keyTarget(std::string_view key) const { return keyTarget_ ? keyTarget_(key) : nullptr; }
    // Clicks the key's control; says whether the key meant anything.
    bool pressKey(std::string_view key);

    bool closed() const { return closed_; }
    void close();

    // The controls in creation order (the order they were declared in).
    const std::vector<Control*>& controls() const { return controls_; }
    // The control of that name, from an index built as the controls are made
    // (the first one of a name, should two share it); null when there is none.
    Control* find(std::string_view name) const;

    // Bumped by every change of any control: nothing changed when it is the same.
    std::uint64_t revision() const { return revision_; }

private:
    friend class Control;
    void adopt(Control* c);
    void touch() { ++revision_; }

    std::string name_;
    std::string caption_;
    int width_;
    int height_;
    Font font_;
    bool stayOnTop_ = false;
    Icon icon_;
    Button* cancel_ = nullptr;
    Button* home_ = nullptr;
    std::function<Control*(std::string_view)> keyTarget_;
    bool closed_ = false;
    std::vector<Control*> controls_;
    // Keyed by each control's own name, which lives as long as the control.
    std::unordered_map<std::string_view, Control*> byName_;
    std::uint64_t revision_ = 1;
};

}  // namespace ui
