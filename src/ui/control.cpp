// Setters of the control model: each one records that something changed.
#include "ui/control.h"

#include <algorithm>

#include "ui/form.h"

namespace ui {

// Holds the state of each control and counts changes to it. Most setters compare before they
// store, and a real difference advances the control's revision and then the form's, which the web
// bridge relies on to send only what moved. The constructors register the control with its form
// first and then go through the same setters. Memo works differently: it keeps prepended text in
// pieces, so that a growing log need not be rebuilt or sent whole.
const char* kindName(Kind kind) {
    switch (kind) {
        case Kind::Label: return "Label";
        case Kind::Button: return "Button";
        case Kind::Edit: return "Edit";
        case Kind::RadioGroup: return "RadioGroup";
        case Kind::Memo: return "Memo";
        case Kind::LinkText: return "LinkText";
        case Kind::Image: return "Image";
        case Kind::PieGauge: return "PieGauge";
    }
    return "?";
}

// The form's font is the starting value; most derived constructors replace it through setFont().
Control::Control(Form& owner, Kind kind, std::string name, Rect bounds, bool visible)
    : owner_(owner), kind_(kind), name_(std::move(name)), bounds_(bounds), visible_(visible),
      font_(owner.font()) {
    // The form indexes the control by a view of name_, so the name must be in place by now. The
    // derived part is not built yet, so adopt() can rely on nothing beyond this base class.
    owner_.adopt(this);
}

// The count starts at 1 and goes up, which leaves 0 free for the bridge to mean that nothing was
// sent yet.
void Control::touch() {
    ++revision_;
    owner_.touch();
}

// Returns true when the field really changed. An equal value returns false, so the callers skip
// touch() and no renderer redraws for nothing.
template <class T>
static bool assign(T& field, T value) {
    if (field == value) return false;
    field = std::move(value);
    return true;
}

void Control::setBounds(Rect r) {
    if (assign(bounds_, r)) touch();
}
void Control::setVisible(bool v) {
    if (assign(visible_, v)) touch();
}
void Control::setCaption(std::string text) {
    if (assign(caption_, std::move(text))) touch();
}
void Control::setHint(std::string text) {
    if (assign(hint_, std::move(text))) touch();
}
void Control::setFont(Font f) {
    if (assign(font_, std::move(f))) touch();
}
void Control::setCursor(Cursor c) {
    if (assign(cursor_, c)) touch();
}

// The bridge sends a caption just for these kinds, though setCaption() accepts one on any control.
bool Control::hasCaption() const {
    switch (kind_) {
        case Kind::Label:
        case Kind::Button:
        case Kind::LinkText:
        case Kind::RadioGroup: return true;
        default: return false;
    }
}

void Control::click() {
    // Calling an empty std::function would throw, so a click without a handler does nothing.
    if (onClick_) {
        // A copy, so a handler may replace handlers without pulling the rug from under itself.
        auto handler = onClick_;
        handler();
    }
}

Label::Label(Form& owner, std::string name, Rect bounds, std::string caption, Font font,
             bool visible, bool autoSize)
    : Control(owner, Kind::Label, std::move(name), bounds, visible), autoSize_(autoSize) {
    setCaption(std::move(caption));
    setFont(std::move(font));
}

Button::Button(Form& owner, std::string name, Rect bounds, std::string caption, Font font,
               bool visible)
    : Control(owner, Kind::Button, std::move(name), bounds, visible) {
    setCaption(std::move(caption));
    setFont(std::move(font));
}

LinkText::LinkText(Form& owner, std::string name, Rect bounds, std::string caption, Font font,
                   bool visible)
    : Control(owner, Kind::LinkText, std::move(name), bounds, visible) {
    setCaption(std::move(caption));
    setFont(std::move(font));
    setCursor(Cursor::Hand);
}

Edit::Edit(Form& owner, std::string name, Rect bounds, std::string text, Font font, bool visible)
    : Control(owner, Kind::Edit, std::move(name), bounds, visible), text_(std::move(text)) {
    setFont(std::move(font));
}

void Edit::setText(std::string t) {
    if (assign(text_, std::move(t))) touch();
}

void Edit::type(std::string t) {
    setText(maxLength_ == 0 ? std::move(t) : firstCodePoints(std::move(t), maxLength_));
}

std::size_t utf8SequenceLength(std::string_view text) {
    if (text.empty()) return 0;
    // Bytes are read as unsigned, since a plain char may be negative and would fail the range
    // comparisons below.
    const auto byte = [&text](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80) return 1;
    std::size_t length = 0;
    unsigned char low = 0x80, high = 0xBF;  // the range of the second byte
    if (lead >= 0xC2 && lead <= 0xDF) length = 2;
    else if (lead == 0xE0) length = 3, low = 0xA0;   // no overlong form
    else if (lead == 0xED) length = 3, high = 0x9F;  // no surrogate
    else if (lead >= 0xE1 && lead <= 0xEF) length = 3;
    else if (lead == 0xF0) length = 4, low = 0x90;
    else if (lead == 0xF4) length = 4, high = 0x8F;  // nothing past U+10FFFF
    else if (lead >= 0xF1 && lead <= 0xF3) length = 4;
    // Stray continuation bytes and leads such as 0xC0 or 0xF5 leave length at 0. The size test
    // must come before byte(1), or a truncated sequence would be read past its end. E2 82 AC gives
    // 3, while E0 80 80 gives 0 because 80 is below A0.
    if (length == 0 || text.size() < length || byte(1) < low || byte(1) > high) return 0;
    for (std::size_t i = 2; i < length; ++i)
        if ((byte(i) & 0xC0) != 0x80) return 0;
    return length;
}

std::string firstCodePoints(std::string text, std::size_t n) {
    std::size_t i = 0;
    // A malformed byte still advances by one, so the loop ends. For the bytes 61 C3 A9 62 and n =
    // 2, i goes 0, 1, 3 and the text is cut to three bytes, never inside a sequence.
    for (std::size_t count = 0; count < n && i < text.size(); ++count)
        i += std::max<std::size_t>(1, utf8SequenceLength(std::string_view(text).substr(i)));
    if (i < text.size()) text.resize(i);
    return text;
}

RadioGroup::RadioGroup(Form& owner, std::string name, Rect bounds, std::string caption,
                       std::vector<std::string> items, int index, Font font, bool visible)
    : Control(owner, Kind::RadioGroup, std::move(name), bounds, visible),
      items_(std::move(items)), index_(index) {
    setCaption(std::move(caption));
    setFont(std::move(font));
}

void RadioGroup::setItems(std::vector<std::string> items) {
    if (assign(items_, std::move(items))) touch();
}

void RadioGroup::setIndex(int i) {
    // With three items 0 to 2 pass; an empty group ignores every index.
    if (i < 0 || i >= static_cast<int>(items_.size())) return;
    if (assign(index_, i)) touch();
}

// Members are initialised in the order the class declares them: tail_ comes before size_, so size_
// measures the text already moved in.
Memo::Memo(Form& owner, std::string name, Rect bounds, std::string text, Font font, bool visible,
           bool scrollBar)
    : Control(owner, Kind::Memo, std::move(name), bounds, visible), tail_(std::move(text)),
      size_(tail_.size()), scrollBar_(scrollBar) {
    setFont(std::move(font));
    lastSet_ = revision();
}

const std::string& Memo::text() const {
    // Folding changes neither the content nor size_, entryTails_ or the revision, so a const read
    // stays invisible to renderers. With tail "a" and then "b" and "c" prepended, the result is
    // "cba".
    if (!fronts_.empty()) {
        std::string whole;
        whole.reserve(size_);
        for (auto it = fronts_.rbegin(); it != fronts_.rend(); ++it) whole += *it;
        whole += tail_;
        tail_ = std::move(whole);
        fronts_.clear();
    }
    return tail_;
}

std::string Memo::front(std::size_t n) const {
    std::string out;
    out.reserve(std::min(n, size_));
    // The newest piece is read first, and append() stops at the end of a short piece. With "cd"
    // then "ab" prepended to "ef", front(3) gives "abc".
    for (auto it = fronts_.rbegin(); it != fronts_.rend() && out.size() < n; ++it)
        out.append(*it, 0, n - out.size());
    if (out.size() < n) out.append(tail_, 0, n - out.size());
    return out;
}

void Memo::setText(std::string t) {
    tail_ = std::move(t);
    fronts_.clear();
    size_ = tail_.size();
    entryTails_.clear();
    // Touches even when the text is the same, because the pieces and entry marks were reset.
    touch();
    // Must follow touch(): with the earlier revision here, the bridge would take a replaced text
    // for one that only grew at the front.
    lastSet_ = revision();
}

void Memo::setBackground(Background b) {
    if (assign(background_, b)) touch();
}

void Memo::prepend(const std::string& t) {
    if (t.empty()) return;
    fronts_.push_back(t);
    size_ += t.size();
    // The new total is also the entry's distance to the end. Prepending 4 bytes to 10 records 14,
    // then 3 more records 17; the first entry now begins at 17 - 14 = 3.
    entryTails_.push_back(size_);
    touch();
}

Image::Image(Form& owner, std::string name, Rect bounds, std::span<const std::uint8_t> jpeg,
             bool visible, bool autoSize, std::span<const std::uint8_t> jpeg2x,
             std::span<const std::uint32_t> pixels)
    : Control(owner, Kind::Image, std::move(name), bounds, visible), jpeg_(jpeg), jpeg2x_(jpeg2x),
      pixels_(pixels), autoSize_(autoSize) {}

PieGauge::PieGauge(Form& owner, std::string name, Rect bounds, std::uint32_t fillColor,
                   bool visible)
    : Control(owner, Kind::PieGauge, std::move(name), bounds, visible), fill_(fillColor) {}

// Minimum, maximum and progress are stored independently and not clamped, so they can be set in
// any order.
void PieGauge::setMinValue(int v) {
    if (assign(min_, v)) touch();
}
void PieGauge::setMaxValue(int v) {
    if (assign(max_, v)) touch();
}
void PieGauge::setProgress(int v) {
    if (assign(progress_, v)) touch();
}

}  // namespace ui
