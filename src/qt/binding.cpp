// Creating the widgets of a form and repainting them by difference: each slot
// remembers what it last applied, so a refresh sets only properties that changed.
#include "qt/binding.h"

#include <QAbstractButton>
#include <QApplication>
#include <QHelpEvent>
#include <QLineEdit>
#include <algorithm>
#include <memory>
#include <string>
#include <utility>

#include "platform/jpeg.h"
#include "qt/accessibility.h"
#include "qt/application.h"
#include "qt/binding_slot.h"
#include "qt/clickable_label.h"
#include "qt/convert.h"
#include "qt/push_button.h"
#include "qt/radio_group_box.h"
#include "qt/tool_tip.h"

namespace qt {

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

void Binding::perform(const ui::Action& what, const std::function<void()>& action) {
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

bool Binding::submit(const ui::Action& submitted) {
    if (confirm_ && !confirm_(submitted)) return false;
    emit submitting(submitted);
    if (sink_) return sink_(submitted);
    // The observer is told after the handler ran, which may have replaced whatever
    // the caller's action lay in (a rematch's set-up): it is told of a copy.
    const ui::Action action = submitted;
    // Only what a user could do now reaches the observer (a click on a label
    // without a handler, say, is no action at all). The widget that reported it
    // was one the user could reach.
    const ui::Reach reach = ui::reachable(form_, action, ui::Visibility::Trusted);
    if (!reach) return false;
    bool ran = false;
    perform(action, [this, &action, &reach, &ran] {
        ui::run(form_, action, reach);
        ran = true;
    });
    return ran;
}

void Binding::setTop(int top) {
    if (top == top_) return;
    top_ = top;
    for (auto& s : slots_) {
        s->top = top;
        placeAgain(*s);
    }
}

void Binding::refresh() {
    if (form_.revision() == appliedRevision_) return;
    bool shown = false, hidden = false;  // of controls that take the focus
    bool moved = false;                  // a control came, went or changed its place
    // The focused control going away would pass the focus on to the next widget,
    // and that one on again as it goes too: a reader would hear each of them. The
    // focus is let go first and given once, below, to the screen's first control.
    bool released = false;
    if (QWidget* focused = QApplication::focusWidget(); focused != nullptr && parent_->isAncestorOf(focused))
        for (auto& s : slots_)
            if (s->applied && s->visible && !s->control->visible() &&
                std::find(s->focusables.begin(), s->focusables.end(), focused) != s->focusables.end()) {
                focused->clearFocus();
                released = true;
                break;
            }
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
    if ((shown && hidden) || released) focusFirst();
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

QWidget* Binding::createWidget(Slot& s) { return createWidgetFor(*this, s, parent_); }

void Binding::apply(Slot& s) {
    applyTo(s);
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
