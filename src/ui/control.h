// The control model: plain data for every kind of control the window holds.
// It knows nothing of Qt; the binding in qt/ renders it, the runner reads it.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace ui {

class Form;

struct Rect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    bool operator==(const Rect&) const = default;
};

// Heights are character heights in pixels, as the window was designed with.
struct Font {
    std::string family;
    int height = 11;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    std::uint32_t color = 0x000000;  // 0xRRGGBB
    bool cyrillic = false;           // asks for a Cyrillic character set
    bool operator==(const Font&) const = default;
};

enum class Cursor { Default, Help, Cross, Hand };

enum class Kind { Label, Button, Edit, RadioGroup, Memo, LinkText, Image, PieGauge };

const char* kindName(Kind kind);

// Common properties. Every setter that changes a value bumps the control's
// revision (and the form's), so a renderer can skip what has not changed.
class Control {
public:
    Control(Form& owner, Kind kind, std::string name, Rect bounds, bool visible);
    virtual ~Control() = default;
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    Kind kind() const { return kind_; }
    const std::string& name() const { return name_; }
    Form& form() const { return owner_; }

    Rect bounds() const { return bounds_; }
    void setBounds(Rect r);

    bool visible() const { return visible_; }
    void setVisible(bool v);

    // Caption of labels, buttons, links and radio groups (the group's title).
    const std::string& caption() const { return caption_; }
    void setCaption(std::string text);
    bool hasCaption() const;

    const std::string& hint() const { return hint_; }
    void setHint(std::string text);

    const Font& font() const { return font_; }
    void setFont(Font f);

    Cursor cursor() const { return cursor_; }
    void setCursor(Cursor c);

    // The click handler: what a user's click (or a press from the program) runs.
    void setOnClick(std::function<void()> handler) { onClick_ = std::move(handler); }
    bool hasClickHandler() const { return static_cast<bool>(onClick_); }
    void click();

    std::uint64_t revision() const { return revision_; }

protected:
    void touch();

private:
    Form& owner_;
    Kind kind_;
    std::string name_;
    Rect bounds_;
    bool visible_;
    std::string caption_;
    std::string hint_;
    Font font_;
    Cursor cursor_ = Cursor::Default;
    std::function<void()> onClick_;
    std::uint64_t revision_ = 1;
};

// Static text; autoSize labels take the size of their caption when rendered.
class Label : public Control {
public:
    Label(Form& owner, std::string name, Rect bounds, std::string caption, Font font, bool visible,
          bool autoSize = true);
    bool autoSize() const { return autoSize_; }

private:
    bool autoSize_;
};

class Button : public Control {
public:
    Button(Form& owner, std::string name, Rect bounds, std::string caption, Font font, bool visible);
};

// A static text with a single-line border and a hand cursor, used as a hyperlink.
class LinkText : public Control {
public:
    LinkText(Form& owner, std::string name, Rect bounds, std::string caption, Font font,
             bool visible);
};

// Single-line text field.
class Edit : public Control {
public:
    Edit(Form& owner, std::string name, Rect bounds, std::string text, Font font, bool visible);
    const std::string& text() const { return text_; }
    // The program's own setting: taken whole.
    void setText(std::string t);
    // The user's typing or pasting: cut to the first maxLength() code points.
    void type(std::string t);
    // At most this many Unicode code points from the user; 0 takes any length.
    std::size_t maxLength() const { return maxLength_; }
    void setMaxLength(std::size_t n) { maxLength_ = n; }

private:
    std::string text_;
    std::size_t maxLength_ = 0;
};

// The first n characters of UTF-8 text (all of it when it is shorter). A
// well-formed sequence is one character; every other byte is a character of its
// own (shown as U+FFFD), so no run of stray bytes slips past the count.
std::string firstCodePoints(std::string text, std::size_t n);
// The length of the well-formed UTF-8 sequence at the start of text (no overlong
// form, no surrogate, nothing past U+10FFFF); 0 when none starts there.
std::size_t utf8SequenceLength(std::string_view text);

// A captioned frame with one radio item per line; one item is always selected.
class RadioGroup : public Control {
public:
    RadioGroup(Form& owner, std::string name, Rect bounds, std::string caption,
               std::vector<std::string> items, int index, Font font, bool visible);
    const std::vector<std::string>& items() const { return items_; }
    // The items belong to the design: set them before the form is first shown.
    void setItems(std::vector<std::string> items);
    int index() const { return index_; }
    // Out-of-range indices are ignored: the group always keeps one item selected.
    void setIndex(int i);

private:
    std::vector<std::string> items_;
    int index_;
};

// Multi-line, read-only text box. Lines are separated by '\n'.
// Text put in front by prepend() is kept as a piece of its own, newest last, so
// adding an entry to a long battle's log costs the same at move 10 and at move
// 100,000; the whole text is put together only when someone reads it. A
// renderer can take just the new front part (front()) instead of the whole text.
class Memo : public Control {
public:
    Memo(Form& owner, std::string name, Rect bounds, std::string text, Font font, bool visible,
         bool scrollBar);
    // The whole text, front pieces first; valid until the next change.
    const std::string& text() const;
    // Bytes of text(), without putting it together.
    std::size_t size() const { return size_; }
    // The first n bytes of text() (all of it when n is larger).
    std::string front(std::size_t n) const;
    void setText(std::string t);
    void prepend(const std::string& t);
    bool scrollBar() const { return scrollBar_; }
    // The box's background: an edit's window colour, or the system colour of scroll bars.
    enum class Background { Window, ScrollBar };
    Background background() const { return background_; }
    void setBackground(Background b);
    // Revision of the last setText(); prepends after it keep the old text as the tail.
    std::uint64_t lastSetRevision() const { return lastSet_; }
    // Where each text put in front since the last setText() begins, by its distance
    // in bytes to the end of the text (which later prepends leave alone), oldest
    // first: the battle log's entries, which a copy puts one on a line.
    const std::vector<std::size_t>& entryTails() const { return entryTails_; }

private:
    // The text is fronts_ (newest last) read backwards, then tail_. Reading the
    // whole text folds the fronts into the tail, so it is one string again.
    mutable std::string tail_;
    mutable std::vector<std::string> fronts_;
    std::size_t size_ = 0;
    std::vector<std::size_t> entryTails_;
    bool scrollBar_;
    Background background_ = Background::Window;
    std::uint64_t lastSet_ = 0;
};

// A picture stored with the window as JPEG bytes; decoded by the renderer.
// It may come at twice the width and height too, for screens with two device
// pixels to a pixel; empty when it does not. A renderer that can paint decoded
// rows may be handed the picture already decoded too (pixels, rows of
// 0xFFRRGGBB words), so it paints without decoding; empty when it is not.
class Image : public Control {
public:
    Image(Form& owner, std::string name, Rect bounds, std::span<const std::uint8_t> jpeg,
          bool visible, bool autoSize, std::span<const std::uint8_t> jpeg2x = {},
          std::span<const std::uint32_t> pixels = {});
    std::span<const std::uint8_t> jpeg() const { return jpeg_; }
    std::span<const std::uint8_t> jpeg2x() const { return jpeg2x_; }
    std::span<const std::uint32_t> pixels() const { return pixels_; }
    bool autoSize() const { return autoSize_; }

private:
    std::span<const std::uint8_t> jpeg_;
    std::span<const std::uint8_t> jpeg2x_;
    std::span<const std::uint32_t> pixels_;
    bool autoSize_;
};

// Pie gauge: black background, no border, a pie of the fill colour that shows
// progress as a share of max - min.
class PieGauge : public Control {
public:
    PieGauge(Form& owner, std::string name, Rect bounds, std::uint32_t fillColor, bool visible);
    int minValue() const { return min_; }
    int maxValue() const { return max_; }
    int progress() const { return progress_; }
    std::uint32_t fillColor() const { return fill_; }
    void setMinValue(int v);
    void setMaxValue(int v);
    void setProgress(int v);

private:
    int min_ = 0;
    int max_ = 100;
    int progress_ = 0;
    std::uint32_t fill_;
};

}  // namespace ui
