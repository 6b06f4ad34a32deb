// A network game in the window: the host listens and takes one guest at a time,
// the guest joins a host; the session in between checks and orders the actions,
// and this object carries its lines over TCP, follows the caption and reports
// how a connection ended.
#pragma once

#include <QHostAddress>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTcpServer>
#include <memory>

#include "app/network_table.h"
#include "net/session.h"
#include "qt/line_link.h"
#include "qt/window.h"

class QTcpSocket;

namespace qt {

class NetworkPlay : public QObject {
    Q_OBJECT
public:
    // The window must show the table's form. Every user action of the window goes
    // through the session from now on.
    NetworkPlay(net::Side side, app::NetworkTable& table, Window& window,
                LineLink::Limits limits = {}, QObject* parent = nullptr);
    ~NetworkPlay() override;

    // Host: listens for guests; the reason when the address or port cannot be had.
    QString listen(const QHostAddress& address, quint16 port);
    quint16 port() const { return server_.serverPort(); }
    // Guest: connects to the host; a failure is reported by ended().
    void join(const QString& host, quint16 port);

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
    void accept();
    void attach(QTcpSocket* socket);
    void onJoined();
    void onEnded(const net::Ending& ending);
    void report(const QString& line) const;

    net::Side side_;
    app::NetworkTable& table_;
    Window& window_;
    LineLink::Limits limits_;
    std::unique_ptr<SocketLink> link_;
    net::Session session_;
    QTcpServer server_;
    QPointer<QTcpSocket> connecting_;
    QString opponent_;
    std::string caption_;  // the form's own caption
};

}  // namespace qt
