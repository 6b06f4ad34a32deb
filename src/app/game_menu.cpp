// The game menu, its dialogs and the keys that open it.
#include "app/game_menu.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QActionGroup>
#include <QApplication>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "app/settings.h"
#include "app/version.h"
#include "game/classes_table.h"
#include "net/options.h"
#include "net/protocol.h"
#include "text/catalogue.h"

namespace app {

namespace {

// The length is passed along because a string_view need not end in a zero byte.
QString q(std::string_view utf8) { return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())); }

// The menu's item of a level, from its row (the catalogue has it in English).
QString levelName(text::Language l, game::Level level) { return q(text::translate(l, game::levelRow(level).menu)); }


// A widget that has a menu of its own (an edit's) or acts on a click keeps the
// right-click; the game menu opens on the rest: the window's ground, its labels
// and pictures.
bool hasMenuOfItsOwn(const QWidget* w) {
    return qobject_cast<const QLineEdit*>(w) || qobject_cast<const QAbstractScrollArea*>(w);
}

// A small dialog is at least as wide as its title, with room for the title bar's
// buttons: a window manager cuts a title that does not fit ("Wait f… onent").
void fitTitle(QWidget& dialog) {
    constexpr int kTitleBarButtons = 140;
    dialog.setMinimumWidth(dialog.fontMetrics().horizontalAdvance(dialog.windowTitle()) + kTitleBarButtons);
}

}  // namespace

bool validJoinAddress(const QString& address) {
    net::NetworkArguments a;
    a.join = address.trimmed().toStdString();
    a.code = std::string(net::kJoinCodeDigits, '0');  // the address alone is checked here
    return !address.trimmed().isEmpty() && std::holds_alternative<net::NetworkOptions>(net::networkOptions(a));
}

QStringList statisticsLines(const Statistics& s, text::Language l) {
    QStringList lines;
    if (s.empty()) return {q(text::tr(l, "Боёв ещё не было."))};
    const auto n = [](std::int64_t v) { return std::to_string(v); };
    // A tally's draws are said only once there are any, so a line reads as before until then.
    if (s.twoPlayers.games > 0 && s.twoPlayers.draws == 0)
        lines << q(text::say(l, "Вдвоём — боёв: {games}, побед левого игрока: {wins}",
                             {{"games", n(s.twoPlayers.games)}, {"wins", n(s.twoPlayers.wins)}}));
    else if (s.twoPlayers.games > 0)
        lines << q(text::say(l, "Вдвоём — боёв: {games}, побед левого игрока: {wins}, ничьих: {draws}",
                             {{"games", n(s.twoPlayers.games)}, {"wins", n(s.twoPlayers.wins)},
                              {"draws", n(s.twoPlayers.draws)}}));
    if (s.onePlayer.games > 0 && s.onePlayer.draws == 0)
        lines << q(text::say(l, "Против компьютера — боёв: {games}, побед: {wins}",
                             {{"games", n(s.onePlayer.games)}, {"wins", n(s.onePlayer.wins)}}));
    else if (s.onePlayer.games > 0)
        lines << q(text::say(l, "Против компьютера — боёв: {games}, побед: {wins}, ничьих: {draws}",
                             {{"games", n(s.onePlayer.games)}, {"wins", n(s.onePlayer.wins)},
                              {"draws", n(s.onePlayer.draws)}}));
    for (const auto& [level, t] : s.levels) {
        const std::string name = levelName(l, level).remove(u'&').toStdString();
        if (t.draws == 0)
            lines << q(text::say(l, "Компьютер «{level}» — боёв: {games}, побед: {wins}",
                                 {{"level", name}, {"games", n(t.games)}, {"wins", n(t.wins)}}));
        else
            lines << q(text::say(l, "Компьютер «{level}» — боёв: {games}, побед: {wins}, ничьих: {draws}",
                                 {{"level", name}, {"games", n(t.games)}, {"wins", n(t.wins)},
                                  {"draws", n(t.draws)}}));
    }
    if (s.longest && s.shortest)
        lines << q(text::say(l, "Ходов в самом долгом бою: {moves}, в самом коротком: {shortest}",
                             {{"moves", n(*s.longest)}, {"shortest", n(*s.shortest)}}));
    if (!s.classes.empty()) {
        lines << QString() << q(text::tr(l, "Классы"));
        for (const auto& [id, t] : s.classes) {
            const game::HeroClass* c = game::findClass(id);
            lines << q(text::say(l, "{class} — боёв: {games}, побед: {wins}",
                                 {{"class", text::translate(l, c ? c->name : "?")},
                                  {"games", n(t.games)}, {"wins", n(t.wins)}}));
        }
    }
    if (!s.names.empty()) {
        lines << QString() << q(text::tr(l, "Игроки (вдвоём)"));
        for (const auto& [name, t] : s.names)
            lines << q(text::say(l, "{name} — боёв: {games}, побед: {wins}",
                                 {{"name", name}, {"games", n(t.games)}, {"wins", n(t.wins)}}));
    }
    return lines;
}

// The window is the parent and so deletes this object with itself; the host is only referenced and
// must live as long. The filter sits on the application, because one on the window alone would not
// see events sent to its child widgets. A QApplication must therefore exist already.
GameMenu::GameMenu(QWidget& window, MenuHost& host, text::Language language)
    : QObject(&window), window_(window), host_(host), language_(language) {
    qApp->installEventFilter(this);
}

GameMenu::~GameMenu() {
    qApp->removeEventFilter(this);
    delete menu_;
    delete barSource_;
}

QString levelTitle(text::Language language, game::Level level) { return levelName(language, level).remove(u'&'); }

QMenu* GameMenu::build() {
    delete menu_;
    menu_ = make(&window_);
    return menu_;
}

QMenu* GameMenu::make(QWidget* parent) {
    auto* built = new QMenu(parent);
    built->setToolTipsVisible(true);
    const MenuState state = host_.menuState();
    const Preferences& p = host_.preferences();
    const text::Language l = language_;
    const bool newStart = state.mainMenu && !state.network && !state.replaying;

    // The host of a network game chooses for both; its guest can open the submenu to
    // see the host's level there, every item greyed.
    QMenu* computer = built->addMenu(q(text::tr(l, "&Компьютер")));
    computer->setObjectName(QStringLiteral("computer"));
    const bool levelHere = state.mainMenu && !state.replaying && !state.networkGuest;
    computer->setEnabled(levelHere || state.networkGuest);
    const game::Level shown = state.networkGuest ? state.hostLevel : p.level;
    auto* levels = new QActionGroup(computer);
    for (const game::LevelRow& row : game::kLevels) {
        const game::Level level = row.level;
        const std::string_view word = row.word;
        QAction* a = computer->addAction(levelName(l, level));
        a->setCheckable(true);
        a->setChecked(shown == level);
        a->setData(QString::fromUtf8(word.data(), static_cast<qsizetype>(word.size())));
        levels->addAction(a);
        connect(a, &QAction::triggered, this, [this, level] { host_.chooseLevel(level); });
    }
    levels->setEnabled(levelHere);

    QMenu* network = built->addMenu(q(text::tr(l, "&Сетевая игра")));
    network->setObjectName(QStringLiteral("network"));
    network->setEnabled(!state.replaying);
    network->addAction(q(text::tr(l, "&Ждать соперника…")), this, &GameMenu::askHost)->setEnabled(newStart);
    network->addAction(q(text::tr(l, "&Подключиться…")), this, &GameMenu::askJoin)->setEnabled(newStart);
    network->addAction(q(text::tr(l, "П&окинуть сетевую игру")), this, [this] { host_.leaveNetworkGame(); })
        ->setEnabled(state.network);

    QMenu* recordings = built->addMenu(q(text::tr(l, "&Записи")));
    recordings->setObjectName(QStringLiteral("recordings"));
    recordings->setToolTipsVisible(true);
    recordings->setEnabled(!state.replaying);
    recordings->addAction(q(text::tr(l, "&Посмотреть запись…")), this, &GameMenu::askRecording)
        ->setEnabled(newStart);
    QAction* resume = recordings->addAction(q(text::tr(l, "П&родолжить прерванную игру")), this,
                                            [this] { host_.resumeGame(); });
    resume->setToolTip(q(text::tr(l, "Сетевая игра так не продолжается")));
    resume->setEnabled(newStart && state.canResume);
    recordings->addAction(q(text::tr(l, "&Реванш: те же герои")), this, [this] { host_.rematch(); })
        ->setEnabled(newStart && state.canRematch);
    QAction* record = recordings->addAction(q(text::tr(l, "&Записывать каждую игру")));
    record->setCheckable(true);
    record->setChecked(p.recordGames);
    record->setToolTip(q(text::tr(l, "Со следующего запуска игры")));
    connect(record, &QAction::toggled, this, [this](bool on) {
        Preferences changed = host_.preferences();
        changed.recordGames = on;
        host_.changePreferences(changed);
    });

    QMenu* languages = built->addMenu(q(text::tr(l, "&Язык")));
    languages->setObjectName(QStringLiteral("language"));
    languages->setEnabled(newStart);
    auto* group = new QActionGroup(languages);
    // Each language by its own name, whatever the language of the menu.
    for (const auto& [language, name] : {std::pair{text::Language::Russian, QStringLiteral("&Русский")},
                                         std::pair{text::Language::English, QStringLiteral("&English")}}) {
        QAction* a = languages->addAction(name);
        a->setCheckable(true);
        a->setChecked(language == language_);
        group->addAction(a);
        connect(a, &QAction::triggered, this, [this, chosen = language] {
            if (chosen != language_) host_.chooseLanguage(chosen);
        });
    }

    // A network game's draw would need the other side's consent, which the
    // network game does not carry: the item is offered in local games only.
    QAction* draw = built->addAction(q(text::tr(l, "&Ничья…")), this, &GameMenu::askDraw);
    draw->setEnabled(state.battle && !state.network && !state.replaying);

    built->addSeparator();
    built->addAction(q(text::tr(l, "С&татистика…")), this, &GameMenu::showStatistics)
        ->setObjectName(QStringLiteral("statistics"));
    built->addAction(q(text::tr(l, "&Клавиши…")), this, &GameMenu::showKeys)->setObjectName(QStringLiteral("keys"));
    built->addAction(q(text::tr(l, "О &программе…")), this, &GameMenu::showAbout)
        ->setObjectName(QStringLiteral("about"));
    return built;
}

void GameMenu::attachMenuBar(QMenuBar& bar) {
    bar_ = &bar;
    const text::Language l = language_;
    barMenus_.game = bar.addMenu(q(text::tr(l, "&Игра")));
    barMenus_.computer = bar.addMenu(q(text::tr(l, "&Компьютер")));
    barMenus_.network = bar.addMenu(q(text::tr(l, "&Сетевая игра")));
    barMenus_.recordings = bar.addMenu(q(text::tr(l, "&Записи")));
    barMenus_.view = bar.addMenu(q(text::tr(l, "&Вид")));
    barMenus_.help = bar.addMenu(q(text::tr(l, "Сп&равка")));
    barMenus_.game->setObjectName(QStringLiteral("barGame"));
    barMenus_.view->setObjectName(QStringLiteral("barView"));
    barMenus_.help->setObjectName(QStringLiteral("barHelp"));
    for (QMenu* m : {barMenus_.game, barMenus_.computer, barMenus_.network, barMenus_.recordings, barMenus_.view,
                     barMenus_.help}) {
        m->setToolTipsVisible(true);
        connect(m, &QMenu::aboutToShow, this, &GameMenu::fillBar);
    }

    // The items with shortcuts belong to the window, so their keys work whatever is
    // shown; none is a key the battle uses (1-9, F1-F8, Esc).
    newGame_ = new QAction(q(text::tr(l, "&Новая игра")), &window_);
    newGame_->setObjectName(QStringLiteral("newGame"));
    newGame_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    connect(newGame_, &QAction::triggered, this, [this] {
        if (!host_.menuState().replaying) host_.newGame();
    });
    quit_ = new QAction(q(text::tr(l, "В&ыход")), &window_);
    quit_->setObjectName(QStringLiteral("quit"));
    quit_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    connect(quit_, &QAction::triggered, this, [this] { host_.quit(); });
    showMenuBar_ = new QAction(q(text::tr(l, "Показывать &меню")), &window_);
    showMenuBar_->setObjectName(QStringLiteral("showMenuBar"));
    showMenuBar_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_M));
    showMenuBar_->setCheckable(true);
    // From what is remembered, not the item's check: the key works with the bar hidden.
    connect(showMenuBar_, &QAction::triggered, this, [this] {
        Preferences changed = host_.preferences();
        changed.menuBar = !changed.menuBar;
        showMenuBar_->setChecked(changed.menuBar);
        host_.changePreferences(changed);
    });
    for (QAction* a : {newGame_, quit_, showMenuBar_}) {
        a->setShortcutContext(Qt::WindowShortcut);
        window_.addAction(a);
    }
    fillBar();
}

// Every menu of the bar from one menu built now: its submenus' items, and whatever
// else it holds at its top (its statistics, its keys and about, and any item added
// to it later) in the bar's Игра and Справка.
void GameMenu::fillBar() {
    if (bar_ == nullptr) return;
    const text::Language l = language_;
    const MenuState state = host_.menuState();
    const Preferences& p = host_.preferences();
    for (QMenu* m : {barMenus_.game, barMenus_.computer, barMenus_.network, barMenus_.recordings, barMenus_.view,
                     barMenus_.help})
        m->clear();
    delete barSource_;
    barSource_ = make(&window_);
    QMenu* source = barSource_;
    const auto sub = [source](const char* name) { return source->findChild<QMenu*>(QLatin1String(name)); };
    const auto top = [source](const char* name) {
        for (QAction* a : source->actions())
            if (a->objectName() == QLatin1String(name)) return a;
        return static_cast<QAction*>(nullptr);
    };

    const bool newStart = state.mainMenu && !state.network && !state.replaying;
    newGame_->setEnabled(!state.replaying);
    barMenus_.game->addAction(newGame_);
    QAction* rematch = barMenus_.game->addAction(q(text::tr(l, "&Реванш: те же герои")), this,
                                                 [this] { host_.rematch(); });
    rematch->setEnabled(newStart && state.canRematch);
    for (QAction* a : source->actions()) {
        if (a->isSeparator() || a->menu() != nullptr || !a->objectName().isEmpty()) continue;
        barMenus_.game->addAction(a);
    }
    barMenus_.game->addSeparator();
    if (QAction* a = top("statistics")) barMenus_.game->addAction(a);
    barMenus_.game->addSeparator();
    barMenus_.game->addAction(quit_);

    for (const auto& [menu, name] : {std::pair{barMenus_.computer, "computer"}, std::pair{barMenus_.network, "network"},
                                     std::pair{barMenus_.recordings, "recordings"}})
        if (QMenu* from = sub(name)) {
            menu->addActions(from->actions());
            menu->setEnabled(from->isEnabled());
        }

    if (QMenu* languages = sub("language")) barMenus_.view->addMenu(languages);
    QAction* large = barMenus_.view->addAction(q(text::tr(l, "&Крупный текст")));
    large->setCheckable(true);
    large->setChecked(state.largeText);
    large->setEnabled(newStart);
    connect(large, &QAction::triggered, this, [this](bool on) { host_.chooseLargeText(on); });
    QAction* contrast = barMenus_.view->addAction(q(text::tr(l, "&Высокий контраст")));
    contrast->setCheckable(true);
    contrast->setChecked(state.highContrast);
    contrast->setEnabled(newStart);
    connect(contrast, &QAction::triggered, this, [this](bool on) { host_.chooseHighContrast(on); });
    barMenus_.view->addSeparator();
    showMenuBar_->setChecked(p.menuBar);
    barMenus_.view->addAction(showMenuBar_);
    QAction* status = barMenus_.view->addAction(q(text::tr(l, "Показывать &строку состояния")));
    status->setObjectName(QStringLiteral("showStatusLine"));
    status->setCheckable(true);
    status->setChecked(p.statusLine);
    connect(status, &QAction::triggered, this, [this](bool on) {
        Preferences changed = host_.preferences();
        changed.statusLine = on;
        host_.changePreferences(changed);
    });

    QAction* tutorial = barMenus_.help->addAction(q(text::tr(l, "&Обучение")), this, [this] { host_.openTutorial(); });
    tutorial->setEnabled(newStart);
    if (QAction* a = top("keys")) barMenus_.help->addAction(a);
    if (QAction* a = top("about")) barMenus_.help->addAction(a);
}

void GameMenu::open(const QPoint& where, bool byKey) {
    QMenu* menu = build();
    menu->popup(where);
    // From the keyboard the menu opens on its first item, which a screen reader then
    // says (an open menu with nothing chosen is silent): the Down key a user would
    // press, which, unlike choosing the item, does not open its submenu.
    if (byKey) {
        QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
        QApplication::sendEvent(menu, &down);
    }
}

bool GameMenu::eventFilter(QObject* watched, QEvent* event) {
    if (!watched->isWidgetType()) return false;
    QWidget* w = static_cast<QWidget*>(watched);
    if (w->window() != &window_) return false;
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_F10 && key->modifiers() == Qt::NoModifier) {
            open(window_.mapToGlobal(QPoint(8, 8)), true);
            return true;
        }
        return false;
    }
    if (event->type() != QEvent::ContextMenu) return false;
    auto* menuEvent = static_cast<QContextMenuEvent*>(event);
    if (hasMenuOfItsOwn(w)) return false;
    // The Menu key opens it wherever the focus is, but a right-click only on the
    // ground, the labels and pictures (a button does not take a right-click).
    if (menuEvent->reason() == QContextMenuEvent::Mouse && w != &window_ && qobject_cast<QAbstractButton*>(w))
        return false;
    const QPoint where = menuEvent->reason() == QContextMenuEvent::Mouse
                             ? menuEvent->globalPos()
                             : w->mapToGlobal(QPoint(w->width() / 2, w->height() / 2));
    open(where, menuEvent->reason() != QContextMenuEvent::Mouse);
    return true;
}

void GameMenu::askHost() {
    const Preferences& p = host_.preferences();
    QDialog dialog(&window_);
    dialog.setWindowTitle(q(text::tr(language_, "Ждать соперника")));
    fitTitle(dialog);
    auto* form = new QFormLayout(&dialog);
    auto* port = new QSpinBox(&dialog);
    port->setRange(1, 65535);
    port->setValue(p.hostPort);
    port->setObjectName(QStringLiteral("port"));
    form->addRow(q(text::tr(language_, "Порт:")), port);
    auto* local = new QCheckBox(q(text::tr(language_, "Только с этого компьютера")), &dialog);
    local->setChecked(p.hostLocalOnly);
    local->setObjectName(QStringLiteral("localOnly"));
    form->addRow(local);
    // The code the guest must give: made now, so that the player can pass it on.
    const std::string code = net::freshJoinCode();
    auto* shown = new QLabel(QString::fromStdString(code), &dialog);
    shown->setObjectName(QStringLiteral("joinCode"));
    shown->setTextInteractionFlags(Qt::TextSelectableByMouse);
    form->addRow(q(text::tr(language_, "Код приглашения:")), shown);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    form->addRow(buttons);
    if (dialog.exec() != QDialog::Accepted) return;
    Preferences changed = p;
    changed.hostPort = static_cast<std::uint16_t>(port->value());
    changed.hostLocalOnly = local->isChecked();
    host_.changePreferences(changed);
    host_.hostGame(changed.hostPort, changed.hostLocalOnly, code);
}

void GameMenu::askJoin() {
    QDialog dialog(&window_);
    dialog.setWindowTitle(q(text::tr(language_, "Подключиться")));
    fitTitle(dialog);
    auto* form = new QFormLayout(&dialog);
    auto* address = new QLineEdit(QString::fromStdString(host_.preferences().joinAddress), &dialog);
    address->setObjectName(QStringLiteral("address"));
    form->addRow(q(text::tr(language_, "Адрес соперника (хост[:порт]):")), address);
    auto* code = new QLineEdit(&dialog);
    code->setObjectName(QStringLiteral("code"));
    code->setMaxLength(static_cast<int>(net::kJoinCodeDigits));
    form->addRow(q(text::tr(language_, "Код приглашения (6 цифр, его показывает хозяин):")), code);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    form->addRow(buttons);
    // Accepted only for an address the network game can take, with a code of the host's form.
    const auto valid = [address, code] {
        return validJoinAddress(address->text()) && net::joinCode(code->text().trimmed().toStdString());
    };
    const auto check = [buttons, valid] { buttons->button(QDialogButtonBox::Ok)->setEnabled(valid()); };
    connect(address, &QLineEdit::textChanged, &dialog, check);
    connect(code, &QLineEdit::textChanged, &dialog, check);
    check();
    if (!address->text().isEmpty()) code->setFocus();
    if (dialog.exec() != QDialog::Accepted || !valid()) return;
    const QString chosen = address->text().trimmed();
    Preferences changed = host_.preferences();
    changed.joinAddress = chosen.toStdString();
    host_.changePreferences(changed);
    host_.joinGame(chosen, code->text().trimmed());
}

void GameMenu::askRecording() {
    const QString file = QFileDialog::getOpenFileName(
        &window_, q(text::tr(language_, "Посмотреть запись")), host_.savedGamesFolder(),
        q(text::tr(language_, "Записи игр (*.journal);;Все файлы (*)")));
    // The name is empty when the user cancels.
    if (!file.isEmpty()) host_.watchRecording(file);
}

void GameMenu::askDraw() {
    // Asked again when the dialog closes: the battle may have ended meanwhile.
    if (!host_.menuState().battle) return;
    QMessageBox box(QMessageBox::Question, q(text::tr(language_, "Ничья")),
                    q(text::tr(language_, "Закончить бой вничью? Победителя не будет.")),
                    QMessageBox::NoButton, &window_);
    box.setTextFormat(Qt::PlainText);
    QPushButton* agree = box.addButton(q(text::tr(language_, "&Ничья")), QMessageBox::AcceptRole);
    QPushButton* goOn = box.addButton(q(text::tr(language_, "&Продолжить бой")), QMessageBox::RejectRole);
    box.setDefaultButton(goOn);
    box.setEscapeButton(goOn);
    box.exec();
    if (box.clickedButton() == agree && host_.menuState().battle) host_.agreeDraw();
}

void GameMenu::showStatistics() {
    QDialog dialog(&window_);
    dialog.setWindowTitle(q(text::tr(language_, "Статистика")));
    auto* layout = new QVBoxLayout(&dialog);
    auto* label = new QLabel(&dialog);
    label->setTextFormat(Qt::PlainText);  // names are shown as they were typed
    label->setObjectName(QStringLiteral("statistics"));
    label->setText(statisticsLines(host_.statistics(), language_).join(u'\n'));
    layout->addWidget(label);
    auto* buttons = new QDialogButtonBox(&dialog);
    QPushButton* reset = buttons->addButton(q(text::tr(language_, "Сбросить")), QDialogButtonBox::ResetRole);
    // Neither button goes through the box's accepted or rejected signals; each has its own
    // connection, and only this one closes the dialog.
    QPushButton* close = buttons->addButton(q(text::tr(language_, "Закрыть")), QDialogButtonBox::RejectRole);
    // Enter closes the dialog instead of wiping the statistics.
    close->setDefault(true);
    // Capturing the locals by reference works because exec() does not return before the dialog has
    // closed. The lines are read again after the reset, so the open dialog shows the new state.
    connect(reset, &QPushButton::clicked, &dialog, [&] {
        host_.resetStatistics();
        label->setText(statisticsLines(host_.statistics(), language_).join(u'\n'));
    });
    connect(close, &QPushButton::clicked, &dialog, &QDialog::reject);
    layout->addWidget(buttons);
    dialog.exec();
}

void GameMenu::showKeys() {
    QMessageBox box(QMessageBox::NoIcon, q(text::tr(language_, "Клавиши")),
                    q(text::tr(language_,
                               "В бою:\n1–5 — удар: голова, грудь, живот, руки, ноги\nF1–F8 — заклинания из слотов\n"
                               "Enter — нажать кнопку с фокусом\nEsc — выход\n\nМеню игры:\nF10, клавиша меню или "
                               "правый щелчок по окну\n\nПросмотр записи:\nПробел — пауза, + и − — скорость, "
                               "→ — шаг в паузе, Esc — выход")),
                    QMessageBox::Close, &window_);
    // Keeps the line breaks of the text as they are, with no guess by Qt at whether it is HTML.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

// The version and the licence are arguments of the translated sentence, so a new version needs no
// change in the catalogue.
void GameMenu::showAbout() {
    const std::string version(kVersion);
    QMessageBox box(QMessageBox::NoIcon, q(text::tr(language_, "О программе")),
                    q(text::say(language_,
                                "Quillor-Torvel {version}\nПошаговая дуэль двух героев.\nСвободная программа: {licence}.",
                                {{"version", version}, {"licence", "MIT (Expat)"}})),
                    QMessageBox::Close, &window_);
    box.setTextFormat(Qt::PlainText);
    box.setInformativeText(QString::fromStdString(std::string(kDownloadUrl) + "\n" + std::string(kMailAddress)));
    box.exec();
}

}  // namespace app
