// The game menu: everything beyond the original's window, opened by a right-click
// on the window's ground, F10 or the Menu key. It never touches the form: what it
// asks for, the program does (a new game over the network, a recording shown, the
// language changed), and the items that cannot act now are greyed out.
#pragma once

#include <QMenu>
#include <QMenuBar>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <functional>

#include "app/preferences.h"
#include "app/statistics.h"
#include "game/level.h"
#include "text/language.h"

namespace app {

// What the window shows now, as far as the menu's items care.
struct MenuState {
    bool mainMenu = false;   // the main menu of a local game: a new start is possible
    bool network = false;    // a network game (connected or waiting)
    bool canResume = false;  // an interrupted game is saved
    bool replaying = false;  // a recording is being watched
    bool canRematch = false; // a battle has just ended, its set-up is known
    bool battle = false;     // a battle is under way: a draw can be agreed on
    // A network game's guest: the computer's level is the host's, shown but not chosen here.
    bool networkGuest = false;
    game::Level hostLevel = game::Level::Classic;  // the guest's: the level the host set
    bool largeText = false;     // the window is drawn at a larger text scale
    bool highContrast = false;  // the desktop's high-contrast colours are used
};

// What the menu's items do; the program implements it.
class MenuHost {
public:
    virtual ~MenuHost() = default;
    virtual MenuState menuState() = 0;
    virtual const Preferences& preferences() = 0;
    virtual void changePreferences(const Preferences& changed) = 0;
    virtual void chooseLevel(game::Level level) = 0;  // the next single-player game's
    // The port, whether on 127.0.0.1 only, and the join code the dialog showed.
    virtual void hostGame(std::uint16_t port, bool localOnly, const std::string& code) = 0;
    // host[:port] and the host's join code, checked by the caller
    virtual void joinGame(const QString& address, const QString& code) = 0;
    virtual void leaveNetworkGame() = 0;
    virtual void watchRecording(const QString& file) = 0;
    virtual void resumeGame() = 0;
    virtual void rematch() = 0;
    // Ends the battle under way as a draw; asked only after the player confirmed it.
    virtual void agreeDraw() {}
    virtual void chooseLanguage(text::Language language) = 0;
    virtual const Statistics& statistics() = 0;
    virtual void resetStatistics() = 0;
    virtual QString savedGamesFolder() = 0;
    // The menu bar's own items; a host without a menu bar keeps these.
    virtual void newGame() {}       // a fresh game from its main menu, asked first when one is under way
    virtual void quit() {}          // the program ends, asked first when a game is under way
    virtual void openTutorial() {}  // the main menu's "Обучение"
    virtual void chooseLargeText(bool) {}
    virtual void chooseHighContrast(bool) {}
};

class GameMenu : public QObject {
    Q_OBJECT
public:
    // Watches window for the keys and the right-click that open the menu.
    GameMenu(QWidget& window, MenuHost& host, text::Language language);
    ~GameMenu() override;

    // The menu as it would open now (built afresh each time, so its states are current).
    QMenu* build();
    // The same menu as a menu bar: its submenus and items, built afresh as each menu
    // of the bar opens, with the bar's own (Игра, Вид, Справка) around them; the
    // shortcuts Ctrl+N, Ctrl+Q and Ctrl+M work with the bar hidden too.
    void attachMenuBar(QMenuBar& bar);
    // Opens it at a point of the window (global coordinates); byKey: on its first item.
    void open(const QPoint& where, bool byKey);

    // The dialogs, as the items open them; public so that tests can drive them.
    void askHost();
    void askJoin();
    void askRecording();
    void showStatistics();
    // The question before a draw ends the battle; agreed: the host ends it.
    void askDraw();
    void showKeys();
    void showAbout();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QMenu* make(QWidget* parent);
    void fillBar();

    QWidget& window_;
    MenuHost& host_;
    text::Language language_;
    QPointer<QMenu> menu_;
    QPointer<QMenuBar> bar_;
    QPointer<QMenu> barSource_;  // the menu whose items the bar shows now
    struct BarMenus {
        QMenu *game = nullptr, *computer = nullptr, *network = nullptr, *recordings = nullptr, *view = nullptr,
              *help = nullptr;
    } barMenus_;
    QAction* newGame_ = nullptr;  // the items with shortcuts, kept for as long as the window
    QAction* quit_ = nullptr;
    QAction* showMenuBar_ = nullptr;
};

// The level's name without its mnemonic, as the status line says it.
QString levelTitle(text::Language language, game::Level level);

// The statistics as the dialog shows them, one line each.
QStringList statisticsLines(const Statistics& statistics, text::Language language);

// Whether a join address is one the network game takes: host[:port].
bool validJoinAddress(const QString& address);

}  // namespace app
