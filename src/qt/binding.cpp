// Creating the widgets of a form and repainting them by difference: each slot
// remembers what it last applied, so a refresh sets only properties that changed.
#include "qt/binding.h"

#include <QAbstractButton>
#include <QHelpEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <algorithm>
#include <memory>
#include <string>
#include <utility>

#include "platform/jpeg.h"
#include "qt/application.h"
#include "qt/clickable_label.h"
#include "qt/convert.h"
#include "qt/memo_view.h"
#include "qt/picture_view.h"
#include "qt/pie_gauge.h"
#include "qt/push_button.h"
#include "qt/radio_group_box.h"
#include "qt/tool_tip.h"

namespace qt {

// What was last applied to one widget.
struct Binding::Slot {
    ui::Control* control = nullptr;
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
    QSize picture;               // Image: the size its header gives
    std::span<const std::uint8_t> picture2x;  // Image: at twice that size, if it has one
};

namespace {

// Starts from the window's palette, not the widget's: the desktop's theme may hand
// buttons or edits colours of their own.
void applyFont(QWidget* w, const ui::Control& c, const QPalette& window) {
    const ui::Font& font = c.font();
    w->setFont(toQFont(font));
    QPalette p = window;
    // Information boxes wear the scroll-bar colour of the system; the battle log
    // keeps the white of an edit.
    if (c.kind() == ui::Kind::Memo &&
        static_cast<const ui::Memo&>(c).background() == ui::Memo::Background::ScrollBar)
        p.setColor(QPalette::Base, p.color(QPalette::Button));
    const QColor colour = toQColor(font.color);
    p.setColor(QPalette::WindowText, colour);
    p.setColor(QPalette::ButtonText, colour);
    p.setColor(QPalette::Text, colour);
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

}  // namespace

Binding::Binding(ui::Form& form, QWidget* parent)
    : QObject(parent), form_(form), parent_(parent) {
    for (ui::Control* c : form.controls()) {
        auto slot = std::make_unique<Slot>();
        slot->control = c;
        slot->order = slots_.size();
        byControl_[c] = slot.get();
        slots_.push_back(std::move(slot));
    }
    try {
        // A picture's header is read now, for its size and to refuse what is not a
        // picture; its widget decodes it as it paints and holds no pixels.
        for (auto& s : slots_)
            if (s->control->kind() == ui::Kind::Image) {
                const auto* image = static_cast<ui::Image*>(s->control);
                const platform::JpegReader header(image->jpeg(), platform::PixelOrder::Bgra);
                s->picture = QSize(header.width(), header.height());
                // The double-size picture serves only if it is one.
                if (!image->jpeg2x().empty()) {
                    const platform::JpegReader twice(image->jpeg2x(), platform::PixelOrder::Bgra);
                    if (QSize(twice.width(), twice.height()) == s->picture * 2) s->picture2x = image->jpeg2x();
                }
            }
        for (auto& s : slots_)
            if (s->control->kind() != ui::Kind::Image && s->control->visible()) {
                make(*s);
                apply(*s);
            }
    } catch (...) {
        // A failure leaves no widget behind.
        for (auto& s : slots_) delete s->widget;
        throw;
    }
    refresh();
}

Binding::~Binding() = default;

QWidget* Binding::widget(const ui::Control& control) const {
    const auto it = byControl_.find(&control);
    if (it == byControl_.end()) return nullptr;
    Slot& s = *it->second;
    if (s.widget == nullptr) {
        // Making the widget on demand changes no state a caller can see but the widget.
        auto* self = const_cast<Binding*>(this);
        self->make(s);
        self->apply(s);
    }
    return s.widget;
}

void Binding::make(Slot& s) {
    s.widget = createWidget(s);
    s.widget->setObjectName(toQString(s.control->name()));
    s.widget->installEventFilter(this);
    stack(s);
    // A new widget and its parts sit together at the end of the window's focus chain.
    for (QWidget* w = s.widget; w == s.widget || s.widget->isAncestorOf(w); w = w->nextInFocusChain())
        if (w->focusPolicy() != Qt::NoFocus) s.focusables.push_back(w);
    if (s.focusables.empty()) return;
    bool late = false;
    for (std::size_t i = s.order + 1; i < slots_.size() && !late; ++i)
        late = !slots_[i]->focusables.empty();
    if (late) restoreFocusOrder();
}

// Pictures lie underneath, so labels placed over them stay readable: from the bottom,
// the pictures from the last to the first, then every other widget in the form's order.
void Binding::stack(Slot& s) {
    const auto isPicture = [](const Slot& o) { return o.control->kind() == ui::Kind::Image; };
    const Slot* above = nullptr;  // the made widget that belongs right above this one
    if (isPicture(s)) {
        for (std::size_t i = s.order; i-- > 0 && above == nullptr;)
            if (slots_[i]->widget && isPicture(*slots_[i])) above = slots_[i].get();
        for (std::size_t i = 0; i < slots_.size() && above == nullptr; ++i)
            if (slots_[i]->widget && !isPicture(*slots_[i])) above = slots_[i].get();
    } else {
        for (std::size_t i = s.order + 1; i < slots_.size() && above == nullptr; ++i)
            if (slots_[i]->widget && !isPicture(*slots_[i])) above = slots_[i].get();
    }
    // With nothing above it, the new widget stays on top, where it was created.
    if (above) s.widget->stackUnder(above->widget);
}

// Tab and the focus that leaves a hidden widget go in the form's order, as if
// every widget had been made at once: the focus chain is put back in that order.
void Binding::restoreFocusOrder() {
    QWidget* previous = nullptr;
    for (auto& s : slots_)
        for (QWidget* w : s->focusables) {
            if (previous) QWidget::setTabOrder(previous, w);
            previous = w;
        }
}

void Binding::perform(const ui::UserAction& what, const std::function<void()>& action) {
    if (observer_) observer_->beforeAction(what);
    try {
        action();
    } catch (...) {
        // The action that failed is still reported: a journal of it reproduces the failure.
        if (observer_) observer_->afterAction(what);
        deferException(std::current_exception());
        return;
    }
    if (observer_) observer_->afterAction(what);
    refresh();
    emit actionDone();
}

void Binding::perform(const std::function<void()>& action) {
    try {
        action();
    } catch (...) {
        deferException(std::current_exception());
        return;
    }
    refresh();
    emit actionDone();
}

bool Binding::submit(const ui::Action& action) {
    if (sink_) return sink_(action);
    // What the observer is told: the control the action names, or the key.
    const ui::Control* control = form_.find(action.control);
    ui::UserAction what = ui::UserAction::close();
    switch (action.kind) {
        case ui::Action::Kind::Escape: what = ui::UserAction::keyPress("Escape"); break;
        case ui::Action::Kind::Close: break;
        default:
            if (control == nullptr) return false;
            // A press is the click on a label or picture that the recorder writes as a press.
            what = action.kind == ui::Action::Kind::Type     ? ui::UserAction::type(*control)
                   : action.kind == ui::Action::Kind::Select ? ui::UserAction::select(*control)
                                                             : ui::UserAction::click(*control);
    }
    bool applied = false;
    perform(what, [this, &action, &applied] { applied = ui::run(form_, action); });
    return applied;
}

void Binding::refresh() {
    if (form_.revision() == appliedRevision_) return;
    bool shown = false, hidden = false;  // of controls that take the focus
    for (auto& s : slots_) {
        if (s->applied && s->control->revision() == s->revision) continue;
        if (s->widget == nullptr) {
            if (!s->control->visible()) continue;  // a control never shown needs no widget
            make(*s);
        }
        const bool was = s->applied && s->visible;
        apply(*s);
        if (!s->focusables.empty() && s->visible != was) (s->visible ? shown : hidden) = true;
    }
    appliedRevision_ = form_.revision();
    // Controls that take the focus went and others came: a new screen.
    if (shown && hidden) focusFirst();
}

// The first control of the screen in tab order, but not the way back to the menu:
// the focus Qt would pass on lies wherever the last screen left it.
void Binding::focusFirst() {
    for (auto& s : slots_) {
        if (!s->control->visible() || s->control == form_.homeButton()) continue;
        QWidget* target = nullptr;
        for (QWidget* w : s->focusables) {
            if (!w->isVisibleTo(parent_) || !w->isEnabled() || !(w->focusPolicy() & Qt::TabFocus)) continue;
            // Into a group of radio items at its chosen one, as Tab goes.
            auto* button = qobject_cast<QAbstractButton*>(w);
            if (target == nullptr || (button && button->isCheckable() && button->isChecked())) target = w;
        }
        if (target == nullptr) continue;
        // Focused by the keyboard, the focus shows while the keyboard is in use.
        const bool keyboard = parent_->window()->testAttribute(Qt::WA_KeyboardFocusChange);
        target->setFocus(keyboard ? Qt::TabFocusReason : Qt::OtherFocusReason);
        // Typing replaces a field's text.
        if (auto* edit = qobject_cast<QLineEdit*>(target)) edit->selectAll();
        return;
    }
}

bool Binding::pressEnter(QWidget* focus) {
    if (focus == nullptr) return false;
    if (auto* button = qobject_cast<QAbstractButton*>(focus)) {
        if (!button->isVisible() || !button->isEnabled()) return false;
        button->click();
        return true;
    }
    if (qobject_cast<QLineEdit*>(focus) == nullptr) return false;
    // From a field to the next one, and from the last one the button that follows.
    const auto it = std::find_if(slots_.begin(), slots_.end(), [focus](const auto& s) {
        return std::find(s->focusables.begin(), s->focusables.end(), focus) != s->focusables.end();
    });
    if (it == slots_.end()) return false;
    for (auto next = it + 1; next != slots_.end(); ++next) {
        Slot& s = **next;
        if (!s.control->visible() || s.focusables.empty()) continue;
        if (auto* edit = qobject_cast<QLineEdit*>(s.widget)) {
            edit->setFocus(Qt::TabFocusReason);
            edit->selectAll();
            return true;
        }
        if (auto* button = qobject_cast<QAbstractButton*>(s.widget)) {
            button->click();
            return true;
        }
        return false;
    }
    return false;
}

// Hints are shown broken into lines of a readable width.
bool Binding::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::ToolTip) return false;
    auto* w = static_cast<QWidget*>(watched);
    if (w->toolTip().isEmpty()) return false;
    showToolTip(w, static_cast<QHelpEvent*>(event)->globalPos());
    return true;
}

namespace {

using Slot = Binding::Slot;

// A click on a label, a picture or a gauge is a press of its control: a user's
// action like any other, so a network game's sink sees it too (and the
// journal's recorder, which writes nothing for a control without a handler).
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
    forwardClicks(b, w, &ClickableLabel::clicked, s.control);
    return w;
}

QWidget* createLink(Binding& b, Slot& s, QWidget* parent) {
    auto* w = plainLabel(parent);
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

void applyMemo(Slot& s, bool all) {
    const auto& memo = static_cast<const ui::Memo&>(*s.control);
    auto* box = static_cast<MemoView*>(s.widget);
    const std::size_t size = memo.size();
    if (all || memo.lastSetRevision() > s.revision || size < s.textLength) {
        box->setText(toQString(memo.text()));
    } else if (size > s.textLength) {
        // Only prepends since the last refresh: the shown text is the tail, so
        // only the new front part is converted and handed over. The box goes
        // to its front, where the new text is (the top of it laid out alone).
        box->verticalScrollBar()->setValue(0);
        const std::string front = memo.front(size - s.textLength);
        box->prependText(QString::fromUtf8(front.data(), static_cast<qsizetype>(front.size())));
    }
    s.textLength = size;
}

QWidget* createImage(Binding& b, Slot& s, QWidget* parent) {
    auto* w = new PictureView(static_cast<ui::Image*>(s.control)->jpeg(), s.picture, s.picture2x, parent);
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
        pie->setFillColor(toQColor(gauge.fillColor()));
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
        applyFont(s.widget, c, s.widget->parentWidget()->palette());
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

void applyBounds(Slot& s, bool all, bool resize) {
    const ui::Control& c = *s.control;
    QWidget* w = s.widget;
    const bool autoLabel = c.kind() == ui::Kind::Label && static_cast<const ui::Label&>(c).autoSize();
    if (!all && c.bounds() == s.bounds && !(autoLabel && resize)) return;
    const ui::Rect r = c.bounds();
    if (autoLabel) {
        w->move(r.left, r.top);
        w->adjustSize();
    } else if (c.kind() == ui::Kind::Image && static_cast<const ui::Image&>(c).autoSize()) {
        w->setGeometry(QRect(QPoint(r.left, r.top), s.picture));
    } else {
        w->setGeometry(r.left, r.top, r.width, r.height);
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

QWidget* Binding::createWidget(Slot& s) { return adapterOf(s.control->kind()).create(*this, s, parent_); }

void Binding::apply(Slot& s) {
    const Adapter& adapter = adapterOf(s.control->kind());
    const bool all = !s.applied;
    const bool resize = applyFontAndCaption(s, adapter, all);
    adapter.applyOwn(s, all);
    applyBounds(s, all, resize);
    applyHintCursorAndVisibility(s, all);
    s.revision = s.control->revision();
    s.applied = true;
}

}  // namespace qt
