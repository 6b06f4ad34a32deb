// A connection that carries lines of text over a connected TCP socket: each line
// ends in '\n'; a line longer than the limit, a dropped connection or a silence
// longer than the silence limit ends it. When it has sent nothing for a while it
// sends the keep-alive line. It knows lines, not what they mean.
#pragma once

#include <QByteArray>
#include <QObject>
#include <QSocketNotifier>
#include <QString>
#include <QTimer>
#include <chrono>
#include <cstddef>
#include <memory>
#include <string>

namespace qt {

class LineLink : public QObject {
    Q_OBJECT
public:
    struct Limits {
        std::size_t maxLineBytes = 64 * 1024;
        std::chrono::milliseconds keepAlive{5000};  // send the keep-alive line after this quiet
        std::chrono::milliseconds silence{30000};   // give up after this long without a byte
        std::string keepAliveLine = "ping";
        // A peer that lets more than this pile up unread is let go: what it costs stays bounded.
        std::size_t maxQueuedBytes = 4 * 1024 * 1024;
    };
    enum class Fault { Dropped, TooLong, Silent, Backlog };

    // Takes the connected, non-blocking socket over (and closes it in the end).
    LineLink(int fd, Limits limits, QObject* parent = nullptr);
    ~LineLink() override;

    void send(const std::string& line);
    // Hands what is queued to the system, then closes. No signal comes after it.
    void hangUp();
    bool open() const { return open_; }
    // Bytes sent but not yet taken by the system.
    std::size_t queuedBytes() const { return static_cast<std::size_t>(outbox_.size()) - outStart_; }
    // Reads what has come already, now rather than when the event loop gets to it.
    void readPending() { readLines(); }

    // The other end's numeric address.
    const QString& peerAddress() const { return peer_; }
    const Limits& limits() const { return limits_; }

signals:
    void lineReceived(const std::string& line);
    // Every line that one reading brought was handed out.
    void linesHandled();
    // What was queued went to the system.
    void drained();
    void failed(qt::LineLink::Fault fault);

private:
    void readLines();
    void writeQueued();
    void fail(Fault fault);
    void closeSocket();

    int fd_;
    Limits limits_;
    QString peer_;
    QByteArray pending_;  // read, not yet a whole line
    QByteArray outbox_;   // not yet taken by the system, from outStart_ on
    std::size_t outStart_ = 0;
    std::unique_ptr<QSocketNotifier> readable_;
    std::unique_ptr<QSocketNotifier> writable_;
    QTimer keepAlive_;
    QTimer silence_;
    bool open_ = true;
    bool failing_ = false;
    bool backlogged_ = false;  // the peer read too little: nothing more is queued
};

}  // namespace qt
