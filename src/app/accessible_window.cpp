// Wiring the screen reader's texts, the announcements, the first focus and the
// question before leaving a game into the window.
#include "app/accessible_window.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <utility>

#include "app/refusals.h"
#include "text/catalogue.h"
#include "window/main_window.h"

namespace app {

namespace {

QString q(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

}  // namespace

AccessibleWindow::AccessibleWindow(qt::Window& window, const window::MainWindow& w, game::Game& g)
    : QObject(&window), window_(window), w_(w), g_(g), events_(g.events), announcer_(&window),
      last_(moment(w, g)) {
    events_.subscribe(battleEnds_);
    qt::Binding& binding = window.binding();
    binding.setAccessibleTexts([this](const ui::Control& c) {
        ControlTexts t = controlTexts(w_, g_, c);
        return qt::Binding::AccessibleTexts{std::move(t.name), std::move(t.description), std::move(t.items)};
    });
    binding.refreshAccessibleTexts();
    binding.setConfirmation([this](const ui::Action& action) { return confirm(action); });
    // The shop opens on what it sells, not on the "Готово" that ends it.
    binding.setFirstFocus([this] { return firstArtifact(); });
    connect(&binding, &qt::Binding::actionDone, this, &AccessibleWindow::afterAction);
    // Shift+F1's hint is said as it is shown (a tip shown for the keyboard is not read).
    connect(&window, &qt::Window::hintShown, this, [this](const QString& hint) { announcer_.announce(hint); });
    qApp->installEventFilter(this);
}

AccessibleWindow::~AccessibleWindow() {
    qApp->removeEventFilter(this);
    events_.unsubscribe(battleEnds_);
}

// Each name field is labelled by the label before it: a reader names the field by it
// and can go from one to the other. Made once the fields are first shown.
void AccessibleWindow::labelNameFields() {
    if (!w_.EditName1.visible()) return;
    const struct {
        const ui::Control* label;
        const ui::Control* field;
    } pairs[] = {{&w_.p1name, &w_.EditName1}, {&w_.p2name, &w_.EditName2}};
    for (const auto& pair : pairs)
        if (auto* label = qobject_cast<QLabel*>(window_.widget(*pair.label)))
            if (label->buddy() == nullptr) label->setBuddy(window_.widget(*pair.field));
}

const ui::Control* AccessibleWindow::firstArtifact() const {
    if (!w_.KonecShop1.visible()) return nullptr;
    for (const ui::Button* art : w_.artButtons())
        if (art->visible()) return art;
    return nullptr;
}

bool AccessibleWindow::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease)
        return false;
    if (watched->isWidgetType() && static_cast<QWidget*>(watched)->window() == &window_) {
        pointer_ = type != QEvent::KeyPress;
        // The click a release makes is taken up while the release is delivered; a
        // press that comes later without a key or a click (a reader's) is not the mouse's.
        if (type == QEvent::MouseButtonRelease)
            QMetaObject::invokeMethod(this, [this] { pointer_ = false; }, Qt::QueuedConnection);
    }
    return false;
}

void AccessibleWindow::afterAction() {
    Moment now = moment(w_, g_);
    if (std::exchange(battleEnds_.ended, false)) now.winner = w_.Label5.caption();
    now.refusal = std::exchange(refusal_, {});
    // The shop's buttons are named with the player who buys: a new player, new names,
    // and the focus back on the first artifact, so Enter does not end the new
    // player's shopping before it began.
    // Names carry figures (the gauges' points, the strikes' chances): every action.
    window_.binding().refreshAccessibleTexts();
    if (now.screen != last_.screen) labelNameFields();
    if (now.shopPlayer != 0 && last_.shopPlayer != 0 && now.shopPlayer != last_.shopPlayer)
        if (const ui::Control* art = firstArtifact()) window_.binding().focus(*art);
    std::string sentence = announcement(last_, now, w_, g_);
    if (stall_.stalledNow(g_)) sentence += (sentence.empty() ? "" : " ") + stallNotice(g_.lang, drawOffered_);
    announcer_.announce(q(sentence));
    last_ = now;
}

// A click of the mouse on "В главное меню" is meant; the keyboard reaches it by Tab
// or Shift+Tab on the way to another button, and a screen reader's action may come
// from a reader's review of the window: both ask first.
bool AccessibleWindow::confirm(const ui::Action& action) {
    // Why the rules will refuse it, asked before it runs: said after it, with the rest.
    refusal_ = refusalReason(g_, action);
    if (action.kind != ui::Action::Kind::Click || action.control != w_.Button6.name()) return true;
    if (!w_.Golova.visible() && !w_.KonecShop1.visible()) return true;
    if (pointer_) return true;
    return ask(q(g_.tr("Выйти в главное меню? Эта игра будет потеряна.")), q(g_.tr("В главное меню")),
               q(g_.tr("Продолжить игру")));
}

bool AccessibleWindow::ask(const QString& text, const QString& leave, const QString& stay) {
    if (ask_) return ask_(text, leave, stay);
    QMessageBox box(QMessageBox::Question, window_.windowTitle(), text, QMessageBox::NoButton, &window_);
    box.setTextFormat(Qt::PlainText);
    QPushButton* yes = box.addButton(leave, QMessageBox::AcceptRole);
    QPushButton* no = box.addButton(stay, QMessageBox::RejectRole);
    // Enter and Esc keep the game.
    box.setDefaultButton(no);
    box.setEscapeButton(no);
    box.exec();
    return box.clickedButton() == yes;
}

}  // namespace app
