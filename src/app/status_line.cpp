// The status line's texts and the dimmed spell slots.
#include "app/status_line.h"

#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QLayout>
#include <QStatusBar>

#include "app/game_menu.h"
#include "app/refusals.h"
#include "game/classes_table.h"
#include "qt/radio_group_box.h"
#include "text/catalogue.h"
#include "window/main_window.h"

namespace app {

namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }
QString q(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

// What the slot's widget showed as its hint before a reason was put in front of it.
const char* const kOwnTip = "quillorOwnTip";
const char* const kShownTip = "quillorShownTip";

std::string trimmed(std::string_view s) {
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return std::string(s);
}

}  // namespace

void describeClassItems(qt::Window& window, const game::Game& g) {
    for (const ui::RadioGroup* group : {&g.w.ChooseHero1, &g.w.ChooseHero2}) {
        auto* box = qobject_cast<qt::RadioGroupBox*>(window.widget(*group));
        if (box == nullptr) continue;
        for (const game::HeroClass& c : game::heroClasses) {
            const int index = c.id - 1;
            if (index >= static_cast<int>(group->items().size())) continue;
            std::string spells;
            for (const game::ClassSlot* slot : {&c.slot7, &c.slot8}) {
                if (!spells.empty()) spells += ", ";
                spells += trimmed(text::translate(g.lang, slot->caption)) + " (" +
                          trimmed(text::translate(g.lang, slot->hint)) + ")";
            }
            box->item(index)->setToolTip(
                q(g.say("{class}: сила {sila}, концентрация {konc}, ловкость {lovk}; магии: {spells}",
                        {{"class", text::translate(g.lang, c.name)},
                         {"sila", std::to_string(c.sila)},
                         {"konc", std::to_string(c.konc)},
                         {"lovk", std::to_string(c.lovk)},
                         {"spells", spells}})));
        }
    }
}

StatusLine::StatusLine(qt::Window& window, game::Game& game, std::function<QString()> state,
                       std::optional<game::Player> side)
    : QObject(&window), window_(window), game_(game), state_(std::move(state)), side_(side) {
    QStatusBar* bar = window_.statusLine();
    where_ = new QLabel(bar);
    where_->setObjectName(QStringLiteral("statusWhere"));
    where_->setTextFormat(Qt::PlainText);
    who_ = new QLabel(bar);
    who_->setObjectName(QStringLiteral("statusWho"));
    who_->setTextFormat(Qt::PlainText);
    bar->addWidget(where_, 1);
    bar->addPermanentWidget(who_);
    connect(&window_.binding(), &qt::Binding::submitting, this, &StatusLine::explain);
    connect(&window_.binding(), &qt::Binding::actionDone, this, &StatusLine::refresh);
    refresh();
}

void StatusLine::explain(const ui::Action& action) {
    const std::string reason = refusalReason(game_, action, side_);
    if (!reason.empty()) window_.statusLine()->showMessage(q(reason), kReasonMs);
}

void StatusLine::refresh() {
    const window::MainWindow& w = game_.w;
    const text::Language l = game_.lang;
    const bool menu = w.Newgame.visible();
    // On the main menu the next single-player game's level; in a game, who plays it.
    QString who = !menu && game_.s.mode() == game::Mode::TwoPlayers
                      ? q(text::tr(l, "Два игрока"))
                      : q(text::say(l, "Компьютер: {level}",
                                    {{"level", levelTitle(l, menu ? game_.level : game_.playing).toStdString()}}));
    const QString more = state_ ? state_() : QString();
    if (!more.isEmpty()) who += QStringLiteral(" · ") + more;
    if (who_) {
        who_->setText(who);
        // A refusal's reason takes the rest of the line, never this.
        who_->setMinimumWidth(who_->sizeHint().width());
        if (QLayout* layout = window_.statusLine()->layout()) {
            layout->invalidate();
            layout->activate();
        }
    }
    const bool training = w.SilaProkachka1.visible();
    if (where_)
        where_->setText(training ? q(text::tr(l, "Сила — здоровье и атака; концентрация — мана и защита; "
                                                 "ловкость — точность и уклонение"))
                                 : QString());
    drawSlots();
    if (stall_.stalledNow(game_)) window_.statusLine()->showMessage(q(stallNotice(l, !side_)), kStallMs);
}

void StatusLine::drawSlots() {
    for (const game::Player p : game::kPlayers)
        for (int k = 1; k <= 8; ++k) {
            const ui::Button& slot = game_.w.slot(game::number(p), k);
            if (!slot.visible()) continue;
            QWidget* widget = window_.widget(slot);
            if (widget == nullptr) continue;
            // The binding sets the hint as the control's changes: what it last set is the slot's own.
            if (widget->toolTip() != widget->property(kShownTip).toString())
                widget->setProperty(kOwnTip, widget->toolTip());
            const QString own = widget->property(kOwnTip).toString();
            // With the status line hidden the window is drawn as the design draws it.
            const std::string reason = window_.statusLineShown() ? slotRefusal(game_, p, k, side_) : std::string();
            const QString tip = reason.empty() ? own : q(reason) + (own.isEmpty() ? QString() : u'\n' + own);
            widget->setToolTip(tip);
            widget->setProperty(kShownTip, tip);
            if (reason.empty()) {
                widget->setGraphicsEffect(nullptr);
            } else if (widget->graphicsEffect() == nullptr) {
                auto* dim = new QGraphicsOpacityEffect(widget);
                dim->setOpacity(0.45);
                widget->setGraphicsEffect(dim);
            }
        }
}

}  // namespace app
