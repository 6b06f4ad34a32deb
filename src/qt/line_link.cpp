// Lines over a TCP socket, with a length limit, keep-alives and a silence limit.
#include "qt/line_link.h"

#include <QHostAddress>
#include <QTcpSocket>

namespace qt {

LineLink::LineLink(QTcpSocket* socket, Limits limits, QObject* parent)
    : QObject(parent), socket_(socket), limits_(std::move(limits)) {
    socket->setParent(this);
    // Every click is a line of a few bytes: waiting to fill a packet only delays it.
    socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    keepAlive_.setSingleShot(true);
    keepAlive_.setInterval(limits_.keepAlive);
    silence_.setSingleShot(true);
    silence_.setInterval(limits_.silence);
    connect(&keepAlive_, &QTimer::timeout, this, [this] { send(limits_.keepAliveLine); });
    connect(&silence_, &QTimer::timeout, this, [this] { fail(Fault::Silent); });
    connect(socket, &QTcpSocket::readyRead, this, &LineLink::readLines);
    connect(socket, &QTcpSocket::disconnected, this, [this] {
        // What came with the close is still read before the drop is told.
        readLines();
        fail(Fault::Dropped);
    });
    connect(socket, &QTcpSocket::errorOccurred, this, [this] { fail(Fault::Dropped); });
    keepAlive_.start();
    silence_.start();
    // Bytes that came before this object existed are read as soon as the loop runs.
    if (socket->bytesAvailable() > 0) QTimer::singleShot(0, this, &LineLink::readLines);
}

LineLink::~LineLink() = default;

void LineLink::send(const std::string& line) {
    if (!open_ || !socket_) return;
    QByteArray bytes(line.data(), static_cast<qsizetype>(line.size()));
    bytes.append('\n');
    socket_->write(bytes);
    keepAlive_.start();
}

void LineLink::hangUp() {
    if (!open_) return;
    open_ = false;
    keepAlive_.stop();
    silence_.stop();
    if (socket_) {
        socket_->disconnect(this);
        if (socket_->state() == QAbstractSocket::ConnectedState) {
            // The last line (a goodbye) must leave even when the program ends right after.
            socket_->flush();
            socket_->disconnectFromHost();  // after the queued bytes are written
        }
    }
}

QString LineLink::peerAddress() const {
    if (!socket_) return {};
    const QHostAddress address = socket_->peerAddress();
    bool isV4 = false;
    const quint32 v4 = address.toIPv4Address(&isV4);
    return isV4 ? QHostAddress(v4).toString() : address.toString();
}

void LineLink::readLines() {
    if (!open_ || !socket_) return;
    const QPointer<LineLink> alive(this);
    const QByteArray bytes = socket_->readAll();
    if (!bytes.isEmpty()) silence_.start();
    pending_.append(bytes);
    qsizetype start = 0;
    while (open_) {
        const qsizetype end = pending_.indexOf('\n', start);
        if (end < 0) break;
        if (static_cast<std::size_t>(end - start) > limits_.maxLineBytes) return fail(Fault::TooLong);
        const std::string line(pending_.constData() + start, static_cast<std::size_t>(end - start));
        start = end + 1;
        emit lineReceived(line);
        if (!alive) return;  // the receiver let go of the link
    }
    if (!open_) return;
    pending_.remove(0, start);
    if (static_cast<std::size_t>(pending_.size()) > limits_.maxLineBytes) fail(Fault::TooLong);
}

void LineLink::fail(Fault fault) {
    if (!open_ || failing_) return;
    failing_ = true;
    keepAlive_.stop();
    silence_.stop();
    // The receiver may still say why (a goodbye line) before the link closes.
    const QPointer<LineLink> alive(this);
    emit failed(fault);
    if (alive) hangUp();
}

}  // namespace qt
