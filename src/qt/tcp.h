// TCP without Qt's network module: a listening socket and an outgoing connection
// on plain POSIX sockets, watched by Qt's event loop. The game needs nothing more
// than this, and a game at one mouse must not pay at every start for loading the
// network module and the libraries it brings.
#pragma once

#include <QObject>
#include <QSocketNotifier>
#include <QString>
#include <QTimer>
#include <chrono>
#include <cstdint>
#include <memory>
#include <vector>

namespace qt {

// The numeric form of a socket's other end, an IPv4 one as such even on a dual-stack socket.
QString peerOf(int fd);

class TcpListener : public QObject {
    Q_OBJECT
public:
    explicit TcpListener(QObject* parent = nullptr);
    ~TcpListener() override;

    // Listens on the numeric address (empty: every interface, IPv6 and IPv4) and
    // port (0: any free one). The reason when it cannot; empty on success.
    QString listen(const QString& address, std::uint16_t port);
    std::uint16_t port() const { return port_; }
    // Connections the system queues before they are accepted: a burst of strangers
    // leaves room for the real guest.
    static constexpr int kBacklog = 32;
    // When the process has no descriptor left to accept with, listening rests this long.
    static constexpr int kRestAfterNoDescriptor = 1000;  // ms
    // How many times listening rested so far.
    int rests() const { return rests_; }

signals:
    // A connection came: the descriptor, non-blocking, is the receiver's to close.
    void accepted(int fd);

private:
    void acceptAll();
    int fd_ = -1;
    std::uint16_t port_ = 0;
    int rests_ = 0;
    std::unique_ptr<QSocketNotifier> notifier_;
};

class TcpConnector : public QObject {
    Q_OBJECT
public:
    explicit TcpConnector(QObject* parent = nullptr);
    ~TcpConnector() override;

    // Looks the host up on a thread of its own (a name server that does not answer
    // must not freeze the window) and connects to its addresses in turn, without
    // blocking; gives up when all of it takes longer than the timeout.
    void connectTo(const QString& host, std::uint16_t port,
                   std::chrono::milliseconds timeout = std::chrono::seconds(10));

signals:
    // The descriptor, non-blocking, is the receiver's to close.
    void connected(int fd);
    void failed(const QString& reason);

private:
    struct Address;
    void resolved(int status, std::vector<std::unique_ptr<Address>> addresses);
    void tryNext();
    void finishAttempt();
    QTimer timeout_;
    std::vector<std::unique_ptr<Address>> addresses_;
    std::size_t next_ = 0;
    int fd_ = -1;
    QString lastError_;
    std::unique_ptr<QSocketNotifier> notifier_;
};

}  // namespace qt
