// Creating the widgets of a form and repainting them by difference: each slot
// remembers what it last applied, so a refresh sets only properties that changed.
#include "qt/binding.h"

#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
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

namespace qt {

namespace {

// Tooltips take text that looks like markup as rich text; hints are plain text.
QString plainToolTip(const std::string& hint) {
    const QString text = toQString(hint);
    if (!Qt::mightBeRichText(text)) return text;
    return QStringLiteral("<p style='white-space:pre'>") + text.toHtmlEscaped() +
           QStringLiteral("</p>");
}

void applyFont(QWidget* w, const ui::Font& font) {
    w->setFont(toQFont(font));
    QPalette p = w->palette();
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
};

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
                const platform::JpegReader header(static_cast<ui::Image*>(s->control)->jpeg(),
                                                  platform::PixelOrder::Bgra);
                s->picture = QSize(header.width(), header.height());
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
    s.widget = create(s);
    s.widget->setObjectName(toQString(s.control->name()));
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
    bool applied = false;
    perform([this, &action, &applied] { applied = ui::run(form_, action); });
    return applied;
}

QWidget* Binding::create(Slot& s) {
    ui::Control* c = s.control;
    QWidget* parent = parent_;
    switch (c->kind()) {
        case ui::Kind::Label: {
            auto* w = new ClickableLabel(parent);
            w->setTextFormat(Qt::PlainText);
            w->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            connect(w, &ClickableLabel::clicked, this, [this, c] { perform([c] { c->click(); }); });
            return w;
        }
        case ui::Kind::Button: {
            auto* w = new PushButton(parent);
            w->setAutoDefault(false);
            connect(w, &QPushButton::clicked, this, [this, c] { submit(ui::Action::click(c->name())); });
            return w;
        }
        case ui::Kind::LinkText: {
            auto* w = new ClickableLabel(parent);
            w->setTextFormat(Qt::PlainText);
            w->setFrameStyle(QFrame::Box | QFrame::Plain);
            w->setLineWidth(1);
            w->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
            connect(w, &ClickableLabel::clicked, this, [this, c] { submit(ui::Action::click(c->name())); });
            return w;
        }
        case ui::Kind::Edit: {
            auto* edit = static_cast<ui::Edit*>(c);
            auto* w = new QLineEdit(parent);
            // Only the user's typing is written back; the binding's own setText is not.
            // The widget already shows the text, so applying it must not set it again
            // (that would move the cursor); a refusal puts the form's text back.
            connect(w, &QLineEdit::textEdited, this, [this, edit, w, &s](const QString& text) {
                s.text = text.toStdString();
                if (!submit(ui::Action::type(edit->name(), s.text))) {
                    s.text = edit->text();
                    w->setText(toQString(s.text));
                }
            });
            return w;
        }
        case ui::Kind::RadioGroup: {
            auto* group = static_cast<ui::RadioGroup*>(c);
            QStringList items;
            for (const std::string& item : group->items()) items << toQString(item);
            auto* w = new RadioGroupBox(items, parent);
            connect(w, &RadioGroupBox::chosen, this, [this, group, w, &s](int index) {
                s.index = index;
                if (!submit(ui::Action::select(group->name(), index))) {
                    s.index = group->index();
                    w->setIndex(s.index);
                }
            });
            return w;
        }
        case ui::Kind::Memo: {
            auto* w = new MemoView(parent);
            w->setVerticalScrollBarPolicy(static_cast<ui::Memo*>(c)->scrollBar()
                                              ? Qt::ScrollBarAlwaysOn
                                              : Qt::ScrollBarAlwaysOff);
            // Information boxes wear the scroll-bar colour of the system; the battle
            // log keeps the white of an edit.
            if (static_cast<ui::Memo*>(c)->background() == ui::Memo::Background::ScrollBar) {
                QPalette p = w->palette();
                p.setColor(QPalette::Base, p.color(QPalette::Button));
                w->setPalette(p);
            }
            return w;
        }
        case ui::Kind::Image: {
            auto* w = new PictureView(static_cast<ui::Image*>(c)->jpeg(), s.picture, parent);
            connect(w, &PictureView::clicked, this, [this, c] { perform([c] { c->click(); }); });
            return w;
        }
        case ui::Kind::PieGauge: {
            auto* w = new PieGaugeWidget(parent);
            connect(w, &PieGaugeWidget::clicked, this, [this, c] { perform([c] { c->click(); }); });
            return w;
        }
    }
    return new QWidget(parent);
}

void Binding::refresh() {
    if (form_.revision() == appliedRevision_) return;
    for (auto& s : slots_) {
        if (s->applied && s->control->revision() == s->revision) continue;
        if (s->widget == nullptr) {
            if (!s->control->visible()) continue;  // a control never shown needs no widget
            make(*s);
        }
        apply(*s);
    }
    appliedRevision_ = form_.revision();
}

void Binding::apply(Slot& s) {
    const ui::Control& c = *s.control;
    QWidget* w = s.widget;
    const bool all = !s.applied;
    bool resize = false;  // an auto-size label takes the size of its text

    if (all || c.font() != s.font) {
        applyFont(w, c.font());
        s.font = c.font();
        resize = true;
    }

    if (c.hasCaption() && (all || c.caption() != s.caption)) {
        const QString caption = toQString(c.caption());
        switch (c.kind()) {
            case ui::Kind::Button: static_cast<QPushButton*>(w)->setText(noMnemonic(caption)); break;
            case ui::Kind::RadioGroup: static_cast<RadioGroupBox*>(w)->setTitle(noMnemonic(caption)); break;
            default: static_cast<QLabel*>(w)->setText(caption); break;
        }
        s.caption = c.caption();
        resize = true;
    }

    switch (c.kind()) {
        case ui::Kind::Edit: {
            const auto& edit = static_cast<const ui::Edit&>(c);
            if (all || edit.text() != s.text) {
                static_cast<QLineEdit*>(w)->setText(toQString(edit.text()));
                s.text = edit.text();
            }
            break;
        }
        case ui::Kind::RadioGroup: {
            const auto& group = static_cast<const ui::RadioGroup&>(c);
            if (all || group.index() != s.index) {
                static_cast<RadioGroupBox*>(w)->setIndex(group.index());
                s.index = group.index();
            }
            break;
        }
        case ui::Kind::Memo: {
            const auto& memo = static_cast<const ui::Memo&>(c);
            auto* box = static_cast<MemoView*>(w);
            const std::string& text = memo.text();
            if (all || memo.lastSetRevision() > s.revision || text.size() < s.textLength) {
                box->setText(toQString(text));
            } else if (text.size() > s.textLength) {
                // Only prepends since the last refresh: the shown text is the tail, so
                // only the new front part is converted and handed over.
                box->prependText(QString::fromUtf8(text.data(),
                                                   static_cast<qsizetype>(text.size() - s.textLength)));
            }
            s.textLength = text.size();
            break;
        }
        case ui::Kind::PieGauge: {
            const auto& gauge = static_cast<const ui::PieGauge&>(c);
            auto* pie = static_cast<PieGaugeWidget*>(w);
            if (all || gauge.minValue() != s.min || gauge.maxValue() != s.max ||
                gauge.progress() != s.progress) {
                pie->setValues(gauge.minValue(), gauge.maxValue(), gauge.progress());
                s.min = gauge.minValue();
                s.max = gauge.maxValue();
                s.progress = gauge.progress();
            }
            if (all || gauge.fillColor() != s.fill) {
                pie->setFillColor(toQColor(gauge.fillColor()));
                s.fill = gauge.fillColor();
            }
            break;
        }
        default: break;
    }

    const bool autoLabel =
        c.kind() == ui::Kind::Label && static_cast<const ui::Label&>(c).autoSize();
    if (all || c.bounds() != s.bounds || (autoLabel && resize)) {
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

    if (all || c.hint() != s.hint) {
        w->setToolTip(c.hint().empty() ? QString() : plainToolTip(c.hint()));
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

    s.revision = c.revision();
    s.applied = true;
}

}  // namespace qt
