// Creating the widgets of a form and repainting them by difference: each slot
// remembers what it last applied, so a refresh sets only properties that changed.
#include "qt/binding.h"

#include <QAbstractButton>
#include <QHelpEvent>
#include <QLineEdit>
#include <algorithm>
#include <memory>
#include <string>
#include <utility>

#include "platform/jpeg.h"
#include "qt/application.h"
#include "qt/binding_slot.h"
#include "qt/convert.h"
#include "qt/tool_tip.h"

namespace qt {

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

QWidget* Binding::createWidget(Slot& s) { return createWidgetFor(*this, s, parent_); }

void Binding::apply(Slot& s) { applyTo(s); }

}  // namespace qt
