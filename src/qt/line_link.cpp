// Lines over a TCP socket, with a length limit, keep-alives and a silence limit.
#include "qt/line_link.h"

#include <QPointer>
#include <cerrno>
#include <sys/socket.h>
#include <unistd.h>

#include "qt/tcp.h"

namespace qt {

LineLink::LineLink(int fd, Limits limits, QObject* parent)
    : QObject(parent), fd_(fd), limits_(std::move(limits)), peer_(peerOf(fd)) {
    readable_ = std::make_unique<QSocketNotifier>(fd_, QSocketNotifier::Read);
    writable_ = std::make_unique<QSocketNotifier>(fd_, QSocketNotifier::Write);
    writable_->setEnabled(false);
    connect(readable_.get(), &QSocketNotifier::activated, this, &LineLink::readLines);
    connect(writable_.get(), &QSocketNotifier::activated, this, &LineLink::writeQueued);
    keepAlive_.setSingleShot(true);
    keepAlive_.setInterval(limits_.keepAlive);
    silence_.setSingleShot(true);
    silence_.setInterval(limits_.silence);
    connect(&keepAlive_, &QTimer::timeout, this, [this] { send(limits_.keepAliveLine); });
    connect(&silence_, &QTimer::timeout, this, [this] { fail(Fault::Silent); });
    keepAlive_.start();
    silence_.start();
}

LineLink::~LineLink() { closeSocket(); }

void LineLink::closeSocket() {
    readable_.reset();
    writable_.reset();
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
}

void LineLink::send(const std::string& line) {
    if (!open_ || backlogged_) return;
    if (queuedBytes() + line.size() + 1 > limits_.maxQueuedBytes) {
        // Reported from the event loop: the sender may be in the middle of a step.
        backlogged_ = true;
        QMetaObject::invokeMethod(this, [this] { fail(Fault::Backlog); }, Qt::QueuedConnection);
        return;
    }
    outbox_.append(line.data(), static_cast<qsizetype>(line.size()));
    outbox_.append('\n');
    writeQueued();
    keepAlive_.start();
}

void LineLink::writeQueued() {
    while (queuedBytes() > 0 && fd_ >= 0) {
        // MSG_NOSIGNAL: a peer that is gone is an error to report, not a signal that kills us.
        const ssize_t n = ::send(fd_, outbox_.constData() + outStart_, queuedBytes(), MSG_NOSIGNAL);
        if (n > 0) {
            // What went is dropped from the front only now and then: linear in what is sent.
            outStart_ += static_cast<std::size_t>(n);
            if (outStart_ == static_cast<std::size_t>(outbox_.size())) {
                outbox_.clear();
                outStart_ = 0;
            } else if (outStart_ > 64 * 1024 && outStart_ * 2 > static_cast<std::size_t>(outbox_.size())) {
                outbox_.remove(0, static_cast<qsizetype>(outStart_));
                outStart_ = 0;
            }
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            if (writable_) writable_->setEnabled(true);
            return;
        }
        // The connection is gone; the reader hears of it too, but a writer may never read.
        if (open_) QMetaObject::invokeMethod(this, [this] { fail(Fault::Dropped); }, Qt::QueuedConnection);
        outbox_.clear();
        outStart_ = 0;
        return;
    }
    const bool wasWaiting = writable_ && writable_->isEnabled();
    if (writable_) writable_->setEnabled(false);
    if (wasWaiting && open_) emit drained();
}

void LineLink::hangUp() {
    if (!open_) return;
    open_ = false;
    keepAlive_.stop();
    silence_.stop();
    // What the system took is still delivered after the close; a goodbye line always fits.
    writeQueued();
    closeSocket();
}

void LineLink::readLines() {
    if (!open_ || fd_ < 0) return;
    const QPointer<LineLink> alive(this);
    bool closed = false;
    char buffer[16 * 1024];
    while (true) {
        const ssize_t n = ::recv(fd_, buffer, sizeof buffer, 0);
        if (n > 0) {
            pending_.append(buffer, n);
            if (static_cast<std::size_t>(pending_.size()) > limits_.maxLineBytes + sizeof buffer) break;
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) break;
        closed = true;  // 0: the other end closed; < 0: the connection failed
        break;
    }
    silence_.start();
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
    if (start > 0) {
        emit linesHandled();
        if (!alive || !open_) return;
    }
    if (static_cast<std::size_t>(pending_.size()) > limits_.maxLineBytes) return fail(Fault::TooLong);
    if (closed) fail(Fault::Dropped);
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
