// Making and updating the widget of each kind of control: the binding's
// adapters, one per kind, and what every kind shares (font, bounds, hint,
// cursor, visibility).
#include <QAbstractButton>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <string>
#include <string_view>
#include <vector>

#include "qt/accessibility.h"
#include "qt/binding_slot.h"
#include "qt/clickable_label.h"
#include "qt/contrast.h"
#include "qt/convert.h"
#include "qt/link_label.h"
#include "qt/memo_view.h"
#include "qt/picture_view.h"
#include "qt/pie_gauge.h"
#include "qt/push_button.h"
#include "qt/radio_group_box.h"

namespace qt {

namespace {

// Starts from the window's palette, not the widget's: the desktop's theme may hand
// buttons or edits colours of their own.
void applyFont(QWidget* w, const ui::Control& c, const QPalette& window, double scale) {
    const ui::Font& font = c.font();
    if (scale == 1.0) {
        w->setFont(toQFont(font));
    } else {
        ui::Font larger = font;
        larger.height = qRound(font.height * scale);
        w->setFont(toQFont(larger));
    }
    QPalette p = window;
    // Information boxes wear the scroll-bar colour of the system; the battle log
    // keeps the white of an edit.
    if (c.kind() == ui::Kind::Memo &&
        static_cast<const ui::Memo&>(c).background() == ui::Memo::Background::ScrollBar)
        p.setColor(QPalette::Base, p.color(QPalette::Button));
    // In the high-contrast look the desktop's text colours serve, but for the
    // few colours that mean something (the winner's red, a link).
    const QColor colour = highContrast() ? highContrastText(font.color, window) : toQColor(font.color);
    if (colour.isValid()) {
        p.setColor(QPalette::WindowText, colour);
        p.setColor(QPalette::ButtonText, colour);
        p.setColor(QPalette::Text, colour);
    }
    w->setPalette(p);
}

void applyCursor(QWidget* w, ui::Kind kind, ui::Cursor cursor) {
    // A text box shows its cursor over its viewport; by default that is the text beam.
    if (kind == ui::Kind::Memo) {
        auto* memo = static_cast<QAbstractScrollArea*>(w);
        memo->viewport()->setCursor(cursor == ui::Cursor::Default ? Qt::IBeamCursor
                                                                  : cursorShape(cursor));
    }
    if (cursor == ui::Cursor::Default) w->unsetCursor();
    else w->setCursor(cursorShape(cursor));
}


using Slot = Binding::Slot;

// A click on a label, a picture or a gauge is a press of its control: a user's
// action like any other, through submit(), so a network game's sink sees it too;
// a control without a handler of its own refuses it there.
template <class Widget, class Signal>
void forwardClicks(Binding& b, Widget* w, Signal signal, ui::Control* c) {
    QObject::connect(w, signal, &b, [&b, c] { b.submit(ui::Action::press(c->name())); });
}

// A click on a button or a link is a user's action, which a network game checks and sends.
template <class Widget, class Signal>
void submitClicks(Binding& b, Widget* w, Signal signal, ui::Control* c) {
    QObject::connect(w, signal, &b, [&b, c] { b.submit(ui::Action::click(c->name())); });
}

ClickableLabel* plainLabel(QWidget* parent) {
    auto* w = new ClickableLabel(parent);
    w->setTextFormat(Qt::PlainText);
    return w;
}

// One adapter per kind of control: how its widget is made, how it shows a
// caption, and the properties only that kind has.
struct Adapter {
    QWidget* (*create)(Binding& b, Slot& s, QWidget* parent);
    void (*setCaption)(QWidget* w, const QString& caption);
    void (*applyOwn)(Slot& s, bool all);
};

void labelCaption(QWidget* w, const QString& caption) { static_cast<QLabel*>(w)->setText(caption); }
void noOwnProperties(Slot&, bool) {}

QWidget* createLabel(Binding& b, Slot& s, QWidget* parent) {
    auto* w = plainLabel(parent);
    w->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The design lays the title line over the title picture, whose light ground the
    // desktop's light text does not read on: in the high-contrast look a label
    // stands on the scheme's own ground.
    if (highContrast()) w->setAutoFillBackground(true);
    forwardClicks(b, w, &ClickableLabel::clicked, s.control);
    return w;
}

QWidget* createLink(Binding& b, Slot& s, QWidget* parent) {
    auto* w = new LinkLabel(parent);
    w->setTextFormat(Qt::PlainText);
    w->setFrameStyle(QFrame::Box | QFrame::Plain);
    w->setLineWidth(1);
    w->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    submitClicks(b, w, &ClickableLabel::clicked, s.control);
    return w;
}

QWidget* createButton(Binding& b, Slot& s, QWidget* parent) {
    auto* w = new PushButton(parent);
    w->setAutoDefault(false);
    submitClicks(b, w, &QPushButton::clicked, s.control);
    return w;
}

void buttonCaption(QWidget* w, const QString& caption) {
    static_cast<QPushButton*>(w)->setText(noMnemonic(caption));
}

QWidget* createEdit(Binding& b, Slot& s, QWidget* parent) {
    auto* edit = static_cast<ui::Edit*>(s.control);
    auto* w = new QLineEdit(parent);
    // Only the user's typing is written back; the binding's own setText is not.
    // The widget already shows the text, so applying it must not set it again
    // (that would move the cursor), unless the form holds another: the typing cut
    // to the edit's length, or the old text when the action was refused.
    QObject::connect(w, &QLineEdit::textEdited, &b, [&b, edit, w, &s](const QString& text) {
        std::string typed = text.toStdString();
        if (edit->maxLength() != 0) typed = ui::firstCodePoints(std::move(typed), edit->maxLength());
        s.text = typed;
        if (!b.submit(ui::Action::type(edit->name(), typed))) s.text = edit->text();
        const QString kept = toQString(s.text);
        if (kept == text) return;
        const int cursor = w->cursorPosition();
        w->setText(kept);
        w->setCursorPosition(std::min(cursor, static_cast<int>(kept.size())));
    });
    return w;
}

void applyEdit(Slot& s, bool all) {
    const auto& edit = static_cast<const ui::Edit&>(*s.control);
    if (all || edit.text() != s.text) {
        static_cast<QLineEdit*>(s.widget)->setText(toQString(edit.text()));
        s.text = edit.text();
    }
}

QWidget* createRadioGroup(Binding& b, Slot& s, QWidget* parent) {
    auto* group = static_cast<ui::RadioGroup*>(s.control);
    QStringList items;
    for (const std::string& item : group->items()) items << toQString(item);
    auto* w = new RadioGroupBox(items, parent);
    QObject::connect(w, &RadioGroupBox::chosen, &b, [&b, group, w, &s](int index) {
        s.index = index;
        if (!b.submit(ui::Action::select(group->name(), index))) {
            s.index = group->index();
            w->setIndex(s.index);
        }
    });
    return w;
}

void radioGroupCaption(QWidget* w, const QString& caption) {
    static_cast<RadioGroupBox*>(w)->setTitle(noMnemonic(caption));
}

void applyRadioGroup(Slot& s, bool all) {
    const auto& group = static_cast<const ui::RadioGroup&>(*s.control);
    if (all || group.index() != s.index) {
        static_cast<RadioGroupBox*>(s.widget)->setIndex(group.index());
        s.index = group.index();
    }
}

QWidget* createMemo(Binding&, Slot& s, QWidget* parent) {
    const auto* memo = static_cast<ui::Memo*>(s.control);
    auto* w = new MemoView(parent);
    w->setVerticalScrollBarPolicy(memo->scrollBar() ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    return w;
}

// The entries that begin in front of the last tailFrom bytes of the text (all
// of them for 0), marked on the box by their distance to the end in its own
// UTF-16 units. front: the text's first size - tailFrom bytes. One pass over the
// front part only: the log can be long.
void markEntries(MemoView& box, const ui::Memo& memo, std::string_view front, std::size_t tailFrom) {
    const std::size_t size = memo.size();
    const auto& tails = memo.entryTails();  // oldest first: growing
    std::vector<std::size_t> starts;        // byte offsets, from the newest entry
    for (auto it = tails.rbegin(); it != tails.rend() && *it > tailFrom; ++it)
        if (*it <= size) starts.push_back(size - *it);
    const qsizetype total = box.text().size();
    qsizetype units = 0;  // UTF-16 units before byte i
    std::size_t i = 0;
    for (const std::size_t start : starts) {
        for (; i < start && i < front.size(); ++i) {
            const auto b = static_cast<unsigned char>(front[i]);
            if ((b & 0xC0) != 0x80) ++units;
            if (b >= 0xF0) ++units;  // past U+FFFF: two units
        }
        box.markEntryStart(total - units);
    }
}

void applyMemo(Slot& s, bool all) {
    const auto& memo = static_cast<const ui::Memo&>(*s.control);
    auto* box = static_cast<MemoView*>(s.widget);
    const std::size_t size = memo.size();
    if (all || memo.lastSetRevision() > s.revision || size < s.textLength) {
        const QString before = box->text();  // shared, not copied
        const std::string& text = memo.text();
        box->setText(toQString(text));
        if (!all) textReplaced(box, before);
        markEntries(*box, memo, text, 0);
    } else if (size > s.textLength) {
        // Only prepends since the last refresh: the shown text is the tail, so
        // only the new front part is converted and handed over. The box goes
        // to its front, where the new text is (the top of it laid out alone).
        box->verticalScrollBar()->setValue(0);
        const std::string front = memo.front(size - s.textLength);
        const QString shown = QString::fromUtf8(front.data(), static_cast<qsizetype>(front.size()));
        box->prependText(shown);
        markEntries(*box, memo, front, s.textLength);
        // As a reader reads it: the entries parted by line breaks.
        textInserted(box, 0, box->readText().left(shown.size()));
    }
    s.textLength = size;
}

QWidget* createImage(Binding& b, Slot& s, QWidget* parent) {
    const auto* image = static_cast<ui::Image*>(s.control);
    auto* w = new PictureView(image->jpeg(), s.picture, s.picture2x, image->pixels(), parent);
    w->setScale(s.scale);
    forwardClicks(b, w, &PictureView::clicked, s.control);
    return w;
}

QWidget* createPieGauge(Binding& b, Slot& s, QWidget* parent) {
    auto* w = new PieGaugeWidget(parent);
    forwardClicks(b, w, &PieGaugeWidget::clicked, s.control);
    return w;
}

void applyPieGauge(Slot& s, bool all) {
    const auto& gauge = static_cast<const ui::PieGauge&>(*s.control);
    auto* pie = static_cast<PieGaugeWidget*>(s.widget);
    if (all || gauge.minValue() != s.min || gauge.maxValue() != s.max || gauge.progress() != s.progress) {
        pie->setValues(gauge.minValue(), gauge.maxValue(), gauge.progress());
        s.min = gauge.minValue();
        s.max = gauge.maxValue();
        s.progress = gauge.progress();
    }
    if (all || gauge.fillColor() != s.fill) {
        pie->setFillColor(highContrast() ? highContrastGauge(gauge.fillColor()) : toQColor(gauge.fillColor()));
        s.fill = gauge.fillColor();
    }
}

const Adapter& adapterOf(ui::Kind kind) {
    static constexpr Adapter label{createLabel, labelCaption, noOwnProperties};
    static constexpr Adapter button{createButton, buttonCaption, noOwnProperties};
    static constexpr Adapter edit{createEdit, labelCaption, applyEdit};
    static constexpr Adapter radioGroup{createRadioGroup, radioGroupCaption, applyRadioGroup};
    static constexpr Adapter memo{createMemo, labelCaption, applyMemo};
    static constexpr Adapter link{createLink, labelCaption, noOwnProperties};
    static constexpr Adapter image{createImage, labelCaption, noOwnProperties};
    static constexpr Adapter pieGauge{createPieGauge, labelCaption, applyPieGauge};
    switch (kind) {
        case ui::Kind::Label: return label;
        case ui::Kind::Button: return button;
        case ui::Kind::Edit: return edit;
        case ui::Kind::RadioGroup: return radioGroup;
        case ui::Kind::Memo: return memo;
        case ui::Kind::LinkText: return link;
        case ui::Kind::Image: return image;
        case ui::Kind::PieGauge: return pieGauge;
    }
    return label;
}

// Font and caption; true when an auto-size label must take its text's size again.
bool applyFontAndCaption(Slot& s, const Adapter& adapter, bool all) {
    const ui::Control& c = *s.control;
    bool resize = false;
    if (all || c.font() != s.font) {
        applyFont(s.widget, c, s.widget->parentWidget()->palette(), s.scale);
        s.font = c.font();
        resize = true;
    }
    if (c.hasCaption() && (all || c.caption() != s.caption)) {
        adapter.setCaption(s.widget, toQString(c.caption()));
        s.caption = c.caption();
        resize = true;
    }
    return resize;
}

// A rectangle of the design at the scale: neighbours that touch keep touching.
QRect scaled(const ui::Rect& r, double scale) {
    if (scale == 1.0) return {r.left, r.top, r.width, r.height};
    const int left = qRound(r.left * scale), top = qRound(r.top * scale);
    return {left, top, qRound((r.left + r.width) * scale) - left, qRound((r.top + r.height) * scale) - top};
}

void applyBounds(Slot& s, bool all, bool resize) {
    const ui::Control& c = *s.control;
    QWidget* w = s.widget;
    const bool autoLabel = c.kind() == ui::Kind::Label && static_cast<const ui::Label&>(c).autoSize();
    if (!all && c.bounds() == s.bounds && !(autoLabel && resize)) return;
    const ui::Rect r = c.bounds();
    const QRect place = scaled(r, s.scale).translated(0, s.top);
    if (autoLabel) {
        w->move(place.topLeft());
        w->adjustSize();
    } else if (c.kind() == ui::Kind::Image && static_cast<const ui::Image&>(c).autoSize()) {
        w->setGeometry(QRect(place.topLeft(), s.scale == 1.0 ? s.picture : (QSizeF(s.picture) * s.scale).toSize()));
    } else {
        w->setGeometry(place);
    }
    s.bounds = r;
}

void applyHintCursorAndVisibility(Slot& s, bool all) {
    const ui::Control& c = *s.control;
    QWidget* w = s.widget;
    if (all || c.hint() != s.hint) {
        // Shown through the binding's event filter, broken into lines.
        w->setToolTip(toQString(c.hint()));
        s.hint = c.hint();
    }
    if (all || c.cursor() != s.cursor) {
        applyCursor(w, c.kind(), c.cursor());
        s.cursor = c.cursor();
    }
    if (all || c.visible() != s.visible) {
        w->setVisible(c.visible());
        s.visible = c.visible();
    }
}

}  // namespace

QWidget* createWidgetFor(Binding& b, Binding::Slot& s, QWidget* parent) {
    return adapterOf(s.control->kind()).create(b, s, parent);
}

void applyTo(Binding::Slot& s) {
    const Adapter& adapter = adapterOf(s.control->kind());
    const bool all = !s.applied;
    const bool resize = applyFontAndCaption(s, adapter, all);
    adapter.applyOwn(s, all);
    applyBounds(s, all, resize);
    applyHintCursorAndVisibility(s, all);
    s.revision = s.control->revision();
    s.applied = true;
}

void placeAgain(Binding::Slot& s) {
    if (s.widget != nullptr) applyBounds(s, true, false);
}

}  // namespace qt
