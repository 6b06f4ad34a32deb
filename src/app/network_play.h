// A network game in the window: the host listens and takes one guest at a time,
// the guest joins a host; the session in between checks and orders the actions,
// and this object carries its lines over TCP, follows the caption and reports
// how a connection ended.
#pragma once

#include <QObject>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <memory>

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

    // Host: listens for guests on the numeric address (empty: every interface);
    // the reason when the address or port cannot be had.
    QString listen(const QString& address, std::uint16_t port);
    std::uint16_t port() const { return listener_.port(); }
    // Guest: connects to the host; a failure is reported by ended().
    void join(const QString& host, std::uint16_t port);

    net::Session& session() { return session_; }
    const net::Session& session() const { return session_; }
    // The opponent's address while connected, empty otherwise.
    const QString& opponent() const { return opponent_; }

signals:
    // The hellos were exchanged: the window is a network game.
    void joined(const QString& address);
    // A connection ended (not by leaving this program); the window is a local game
    // again, on the main menu. The reason is one line.
    void ended(const QString& reason);

private:
    class SocketLink;
    void accept(int fd);
    void attach(int fd);
    void onJoined();
    void onEnded(const net::Ending& ending);
    void report(const QString& line) const;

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
};

// How a connection ended, in a box over the window that does not stop the game
// behind it. The reason is shown as plain text: it may quote the opponent's line.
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
