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
#include "qt/accessibility.h"
#include "qt/application.h"
#include "qt/clickable_label.h"
#include "qt/contrast.h"
#include "qt/convert.h"
#include "qt/link_label.h"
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
    double scale = 1.0;                  // the binding's, for the adapters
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

}  // namespace

Binding::Binding(ui::Form& form, QWidget* parent, double scale)
    : QObject(parent), form_(form), parent_(parent), scale_(scale) {
    for (ui::Control* c : form.controls()) {
        auto slot = std::make_unique<Slot>();
        slot->control = c;
        slot->scale = scale;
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
    if (confirm_ && !confirm_(action)) return false;
    if (sink_) return sink_(action);
    // What the observer is told: the control the action names, or the key.
    const ui::Control* control = form_.find(action.control);
    ui::UserAction what = ui::UserAction::close();
    switch (action.kind) {
        case ui::Action::Kind::Escape: what = ui::UserAction::keyPress("Escape"); break;
        case ui::Action::Kind::Close: break;
        default:
            if (control == nullptr) return false;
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
    bool moved = false;                  // a control came, went or changed its place
    for (auto& s : slots_) {
        if (s->applied && s->control->revision() == s->revision) continue;
        if (s->widget == nullptr) {
            if (!s->control->visible()) continue;  // a control never shown needs no widget
            make(*s);
        }
        const bool was = s->applied && s->visible;
        const ui::Rect bounds = s->bounds;
        apply(*s);
        if (s->visible != was || (s->visible && !(s->bounds == bounds))) moved = true;
        if (!s->focusables.empty() && s->visible != was) (s->visible ? shown : hidden) = true;
    }
    appliedRevision_ = form_.revision();
    if (moved) roomsValid_ = false;
    fitCaptions();
    // Controls that take the focus went and others came: a new screen.
    if (shown && hidden) focusFirst();
}

namespace {

void focusWidget(QWidget* parent, QWidget* target) {
    // Focused by the keyboard, the focus shows while the keyboard is in use.
    const bool keyboard = parent->window()->testAttribute(Qt::WA_KeyboardFocusChange);
    target->setFocus(keyboard ? Qt::TabFocusReason : Qt::OtherFocusReason);
    // Typing replaces a field's text.
    if (auto* edit = qobject_cast<QLineEdit*>(target)) edit->selectAll();
}

}  // namespace

// A label whose caption would run into the control to its right (or out of the
// window) takes the room up to it and draws the rest elided; a label narrower
// than its caption but with room beside it widens into the room. Buttons and
// group titles too narrow for their captions draw them elided. Whatever is
// drawn elided shows whole in its tooltip, above its hint, and as its accessible
// name. The captions themselves stay the form's.
void Binding::fitCaptions() {
    const auto fits = [](const Slot& s) {
        return s.widget && s.visible &&
               (s.control->kind() == ui::Kind::Label || s.control->kind() == ui::Kind::Button ||
                s.control->kind() == ui::Kind::RadioGroup);
    };
    if (!roomsValid_) {
        // The room of every shown label: up to the nearest shown control (pictures
        // aside) that starts to its right on its lines, or the window's edge.
        std::vector<QRect> others;
        for (const auto& o : slots_)
            if (o->widget && o->visible && o->control->kind() != ui::Kind::Image)
                others.push_back(QRect(o->widget->x(), o->widget->y(), std::max(1, o->widget->width()),
                                       std::max(1, o->widget->height())));
        for (auto& s : slots_) {
            if (!fits(*s) || s->control->kind() != ui::Kind::Label) continue;
            // In the window's pixels: at a text scale the widgets stand where the scale puts them.
            const QRect r(s->widget->x(), s->widget->y(), 1, std::max(1, s->widget->height()));
            int room = qRound(form_.clientWidth() * scale_) - r.left();
            for (const QRect& og : others)
                if (og.left() > r.left() && og.top() <= r.bottom() && og.bottom() >= r.top())
                    room = std::min(room, og.left() - r.left());
            s->room = room;
        }
        roomsValid_ = true;
    }
    for (auto& sp : slots_) {
        Slot* s = sp.get();
        if (!fits(*s)) continue;
        bool elided = false;
        switch (s->control->kind()) {
            case ui::Kind::Label: {
                auto* label = static_cast<ClickableLabel*>(s->widget);
                const bool autoSize = static_cast<const ui::Label*>(s->control)->autoSize();
                const int natural = label->sizeHint().width();
                const int design = autoSize ? natural : qRound(s->bounds.width * scale_);
                const int width = autoSize ? std::min(natural, s->room)
                                           : std::max(design, std::min(natural, s->room));
                if (width != label->width()) label->resize(width, label->height());
                elided = label->elided();
                break;
            }
            case ui::Kind::Button: elided = static_cast<PushButton*>(s->widget)->elided(); break;
            default: elided = static_cast<RadioGroupBox*>(s->widget)->elided(); break;
        }
        // The tooltip and the accessible name again only when what they show changed.
        if (elided == s->fittedElided && s->hint == s->fittedHint && (!elided || s->caption == s->fittedCaption))
            continue;
        s->fittedElided = elided;
        s->fittedHint = s->hint;
        s->fittedCaption = s->caption;
        const QString hint = toQString(s->hint);
        const QString caption = toQString(s->caption);
        const QString tip = !elided ? hint : hint.isEmpty() ? caption : caption + QLatin1Char('\n') + hint;
        if (s->widget->toolTip() != tip) s->widget->setToolTip(tip);
        // A name of the accessible side's own ("Player1: +1 к силе") already holds the
        // whole caption; otherwise an elided caption is named whole.
        if (accessibleTexts_ && !accessibleTexts_(*s->control).name.empty()) continue;
        const QString name = elided ? caption : QString();
        if (s->widget->accessibleName() != name) s->widget->setAccessibleName(name);
    }
}

// The first control of the screen in tab order, but not the way back to the menu:
// the focus Qt would pass on lies wherever the last screen left it.
void Binding::focusFirst() {
    if (firstFocus_)
        if (const ui::Control* first = firstFocus_()) {
            const auto it = byControl_.find(first);
            if (it != byControl_.end() && first->visible() && focusControl(*it->second)) return;
        }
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
        focusWidget(parent_, target);
        return;
    }
}

bool Binding::focus(const ui::Control& control) {
    const auto it = byControl_.find(&control);
    return it != byControl_.end() && control.visible() && it->second->widget && focusControl(*it->second);
}

bool Binding::focusControl(const Slot& s) {
    for (QWidget* w : s.focusables)
        if (w->isVisibleTo(parent_) && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus)) {
            focusWidget(parent_, w);
            return true;
        }
    return false;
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

// A click on the widget is a click on its control.
template <class Widget, class Signal>
void forwardClicks(Binding& b, Widget* w, Signal signal, ui::Control* c) {
    QObject::connect(w, signal, &b, [&b, c] { b.perform(ui::UserAction::click(*c), [c] { c->click(); }); });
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
// UTF-16 units. One pass over the front part only: the log can be long.
void markEntries(MemoView& box, const ui::Memo& memo, std::size_t tailFrom) {
    const std::string& text = memo.text();
    const auto& tails = memo.entryTails();  // oldest first: growing
    std::vector<std::size_t> starts;        // byte offsets, from the newest entry
    for (auto it = tails.rbegin(); it != tails.rend() && *it > tailFrom; ++it)
        if (*it <= text.size()) starts.push_back(text.size() - *it);
    const qsizetype total = box.text().size();
    qsizetype units = 0;  // UTF-16 units before byte i
    std::size_t i = 0;
    for (const std::size_t start : starts) {
        for (; i < start; ++i) {
            const auto b = static_cast<unsigned char>(text[i]);
            if ((b & 0xC0) != 0x80) ++units;
            if (b >= 0xF0) ++units;  // past U+FFFF: two units
        }
        box.markEntryStart(total - units);
    }
}

void applyMemo(Slot& s, bool all) {
    const auto& memo = static_cast<const ui::Memo&>(*s.control);
    auto* box = static_cast<MemoView*>(s.widget);
    const std::string& text = memo.text();
    if (all || memo.lastSetRevision() > s.revision || text.size() < s.textLength) {
        const QString before = box->text();  // shared, not copied
        box->setText(toQString(text));
        if (!all) textReplaced(box, before);
        markEntries(*box, memo, 0);
    } else if (text.size() > s.textLength) {
        // Only prepends since the last refresh: the shown text is the tail, so
        // only the new front part is converted and handed over. The box goes
        // to its front, where the new text is (the top of it laid out alone).
        box->verticalScrollBar()->setValue(0);
        const QString front = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size() - s.textLength));
        box->prependText(front);
        textInserted(box, 0, front);
        markEntries(*box, memo, s.textLength);
    }
    s.textLength = text.size();
}

QWidget* createImage(Binding& b, Slot& s, QWidget* parent) {
    auto* w = new PictureView(static_cast<ui::Image*>(s.control)->jpeg(), s.picture, s.picture2x, parent);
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
    const QRect place = scaled(r, s.scale);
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
    if (accessibleTexts_) applyAccessibleTexts(s);
}

void Binding::refreshAccessibleTexts() {
    if (!accessibleTexts_) return;
    for (auto& s : slots_)
        if (s->widget) applyAccessibleTexts(*s);
}

void Binding::applyAccessibleTexts(Slot& s) {
    const AccessibleTexts texts = accessibleTexts_(*s.control);
    QWidget* w = s.widget;
    // Set only when changed: each change is an event for the screen reader.
    // No name of its own: an elided caption is still named whole.
    const QString name = !texts.name.empty() ? toQString(texts.name) : s.fittedElided ? toQString(s.caption) : QString();
    if (w->accessibleName() != name) w->setAccessibleName(name);
    if (const QString d = toQString(texts.description); w->accessibleDescription() != d)
        w->setAccessibleDescription(d);
    if (auto* group = qobject_cast<RadioGroupBox*>(w))
        for (int i = 0; i < group->count() && i < static_cast<int>(texts.items.size()); ++i) {
            const QString d = toQString(texts.items[static_cast<std::size_t>(i)]);
            if (group->item(i)->accessibleDescription() != d) group->item(i)->setAccessibleDescription(d);
        }
}

}  // namespace qt
