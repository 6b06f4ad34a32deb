// A connection that carries lines of text over a TCP socket: each line ends in
// '\n'; a line longer than the limit, a dropped connection or a silence longer
// than the silence limit ends it. When it has sent nothing for a while it sends
// the keep-alive line. It knows lines, not what they mean.
#pragma once

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <chrono>
#include <cstddef>
#include <string>

class QTcpSocket;

namespace qt {

class LineLink : public QObject {
    Q_OBJECT
public:
    struct Limits {
        std::size_t maxLineBytes = 64 * 1024;
        std::chrono::milliseconds keepAlive{5000};  // send the keep-alive line after this quiet
        std::chrono::milliseconds silence{30000};   // give up after this long without a byte
        std::string keepAliveLine = "ping";
    };
    enum class Fault { Dropped, TooLong, Silent };

    // Takes the socket over; it must be connected.
    LineLink(QTcpSocket* socket, Limits limits, QObject* parent = nullptr);
    ~LineLink() override;

    void send(const std::string& line);
    // Sends what is queued, then closes. No signal comes after it.
    void hangUp();
    bool open() const { return open_; }

    // The other end's address, an IPv4 one as such even on a dual-stack socket.
    QString peerAddress() const;
    const Limits& limits() const { return limits_; }

signals:
    void lineReceived(const std::string& line);
    void failed(qt::LineLink::Fault fault);

private:
    void readLines();
    void fail(Fault fault);

    QPointer<QTcpSocket> socket_;
    Limits limits_;
    QByteArray pending_;
    QTimer keepAlive_;
    QTimer silence_;
    bool open_ = true;
    bool failing_ = false;
};

}  // namespace qt
