// A network game in the window: the host listens and takes one guest at a time,
// the guest joins a host; the session in between checks and orders the actions,
// and this object carries its lines over TCP, follows the caption and reports
// how a connection ended.
#pragma once

#include <QObject>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <cstdint>
#include <list>
#include <memory>
#include <string>
#include <vector>

#include "app/network_table.h"
#include "net/session.h"
#include "qt/line_link.h"
#include "qt/tcp.h"
#include "qt/window.h"

namespace app {

class NetworkPlay : public QObject {
    Q_OBJECT
public:
    // The window must show the table's form. Every user action of the window goes
    // through the session from now on.
    NetworkPlay(net::Side side, NetworkTable& table, qt::Window& window,
                qt::LineLink::Limits limits = {}, QObject* parent = nullptr);
    ~NetworkPlay() override;

    // How long a newcomer has to say hello, and a guest to reach its host.
    struct Timeouts {
        std::chrono::milliseconds hello{10000};
        std::chrono::milliseconds connect{10000};
    };
    void setTimeouts(const Timeouts& timeouts) { timeouts_ = timeouts; }
    // At most this many newcomers wait to say hello at once, and this many of them
    // from one address; more are let go at once.
    static constexpr std::size_t kMaxNewcomers = 16;
    static constexpr std::size_t kMaxNewcomersPerAddress = 4;
    // Host: the join code a guest's hello must carry (made from the system's entropy).
    const std::string& joinCode() const { return session_.joinCode(); }
    // Host: times listening rested for want of a descriptor.
    int listeningRests() const { return listener_.rests(); }

    // Host: listens for guests on the numeric address (empty: every interface);
    // the reason when the address or port cannot be had.
    QString listen(const QString& address, std::uint16_t port);
    std::uint16_t port() const { return listener_.port(); }
    // Host: the caption says that it waits and on which port, while no guest plays.
    void showWaitingInCaption();
    // Guest: connects to the host (the name is looked up away from the window's
    // thread) with the host's join code; the window takes no game input meanwhile
    // and says so in its caption. A failure is reported by ended().
    void join(const QString& host, std::uint16_t port, const std::string& code);
    // Guest: gives up connecting (Esc does it): a local game again, nothing shown.
    void cancelJoin();
    // A dropped game is held: the host keeps the guest's place, the guest comes back
    // by itself; both count down in the caption. Esc on the guest gives up.
    bool holding() const { return session_.holding(); }
    // How long a dropped game is held (the program's is two minutes); zero, the
    // default here, ends it at once as a lost connection.
    void keepDroppedGames(std::chrono::seconds hold) {
        hold_ = hold;
        session_.setHoldTime(hold);
    }
    bool joining() const { return joining_; }
    // Host: newcomers that have not said hello yet.
    std::size_t newcomers() const { return newcomers_.size(); }

    net::Session& session() { return session_; }
    const net::Session& session() const { return session_; }
    // The opponent's address while connected, empty otherwise.
    const QString& opponent() const { return opponent_; }

signals:
    // The hellos were exchanged: the window is a network game.
    void joined(const QString& address);
    // A connection ended (not by leaving this program), a stranger's too: the
    // reason is one line. After a game's end the window is a local game again:
    // the host's where it stands (both heroes its own), the guest's on the main menu.
    void ended(const QString& reason);
    // What the player is told: a network game ended (on the host, that its game
    // goes on), or the guest could not join. A stranger is not one of them.
    void gameEnded(const QString& reason);

private:
    class SocketLink;
    struct Newcomer;
    void accept(int fd);
    void attach(qt::LineLink* line);
    void watch(qt::LineLink* line);
    void onLine(qt::LineLink* line, const std::string& text);
    void onLinesHandled(qt::LineLink* line);
    void onFault(qt::LineLink* line, qt::LineLink::Fault fault);
    void dropNewcomer(qt::LineLink* line, const QString& reason);
    void receiveBatch();
    void pumpHistory();
    void onJoined();
    void onEnded(const net::Ending& ending);
    void setIdleCaption();
    void startHold();
    void holdTick();
    void reconnect();
    void report(const QString& line) const;
    void reportStranger(const QString& address, const QString& reason);

    net::Side side_;
    NetworkTable& table_;
    qt::Window& window_;
    qt::LineLink::Limits limits_;
    std::unique_ptr<SocketLink> link_;
    net::Session session_;
    qt::TcpListener listener_;
    std::unique_ptr<qt::TcpConnector> connector_;
    QString opponent_;
    std::string caption_;  // the form's own caption
    Timeouts timeouts_;
    std::list<std::unique_ptr<Newcomer>> newcomers_;
    std::vector<std::string> batch_;  // lines of one reading, applied with one refresh
    bool joining_ = false;
    QString joiningTo_;
    bool waitingCaption_ = false;
    QTimer pumpLater_;
    QTimer holdTimer_;                 // once a second while a dropped game is held
    std::chrono::seconds hold_{0};
    QString joinHost_;
    std::uint16_t joinPort_ = 0;
    // Strangers' ends on standard error: one line at most every few seconds.
    std::chrono::steady_clock::time_point lastStrangerReport_{};
    int unreportedStrangers_ = 0;
};

// How a connection ended, in a box over the window that does not stop the game
// behind it. The reason is shown as plain text: it may quote the opponent's line.
// One such box at a time: a later reason replaces the text of one still open.
// It begins with a capital, as a message does.
void showEnding(QWidget& window, const QString& reason);

// The system's words for why a connection failed, in the game's language for the
// common errors (refused, timed out, host or network unreachable, no such name);
// any other error in the system's own words.
QString systemErrorText(const QString& error, text::Language language);

// The text with its first letter a capital: the reasons are written to follow a colon,
// and a message shown on its own begins with one.
QString capitalised(QString text);

}  // namespace app
