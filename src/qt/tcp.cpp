// Listening, accepting and connecting on POSIX sockets.
#include "qt/tcp.h"

#include <QTimer>

#include <arpa/inet.h>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QPointer>
#include <thread>

namespace qt {

namespace {

// Turns non-blocking POSIX sockets into Qt signals. The listener binds one socket and accepts from
// it when its notifier fires. The connector resolves a name on a detached thread, gets the
// addresses back through the event loop and tries them one at a time, while a single timer covers
// lookup and attempts together. A notifier is removed or disabled before its descriptor is closed,
// because the system may give the same number to the next socket.
QString errorText(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

// Every click is a line of a few bytes: waiting to fill a packet only delays it.
void noDelay(int fd) {
    const int on = 1;
    setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
}

// Setting the caller's variable to -1 makes a second call harmless and lets fd_ < 0 mean that
// there is no socket.
void closeQuietly(int& fd) {
    if (fd >= 0) ::close(fd);
    fd = -1;
}

}  // namespace

QString peerOf(int fd) {
    sockaddr_storage address{};
    socklen_t length = sizeof address;
    // A socket that is not connected, or no longer is, gives an empty string.
    if (getpeername(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0) return {};
    char text[INET6_ADDRSTRLEN] = {};
    if (address.ss_family == AF_INET) {
        const auto* v4 = reinterpret_cast<const sockaddr_in*>(&address);
        inet_ntop(AF_INET, &v4->sin_addr, text, sizeof text);
    } else if (address.ss_family == AF_INET6) {
        const auto* v6 = reinterpret_cast<const sockaddr_in6*>(&address);
        // A dual-stack socket reports an IPv4 peer as a mapped IPv6 address, whose last four of
        // sixteen bytes, from index 12, are the IPv4 one.
        if (IN6_IS_ADDR_V4MAPPED(&v6->sin6_addr))
            inet_ntop(AF_INET, &v6->sin6_addr.s6_addr[12], text, sizeof text);
        else
            inet_ntop(AF_INET6, &v6->sin6_addr, text, sizeof text);
    }
    return QString::fromLatin1(text);
}

TcpListener::TcpListener(QObject* parent) : QObject(parent) {}

TcpListener::~TcpListener() {
    notifier_.reset();
    closeQuietly(fd_);
}

QString TcpListener::listen(const QString& address, std::uint16_t port) {
    notifier_.reset();
    closeQuietly(fd_);
    addrinfo hints{};
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_flags = AI_PASSIVE | AI_NUMERICHOST | AI_NUMERICSERV;
    hints.ai_family = address.isEmpty() ? AF_INET6 : AF_UNSPEC;
    const QByteArray host = address.toLatin1();
    const QByteArray service = QByteArray::number(port);
    addrinfo* found = nullptr;
    int status = getaddrinfo(address.isEmpty() ? nullptr : host.constData(), service.constData(), &hints, &found);
    if (status != 0 && address.isEmpty()) {
        // No IPv6 here: every IPv4 interface then.
        hints.ai_family = AF_INET;
        status = getaddrinfo(nullptr, service.constData(), &hints, &found);
    }
    if (status != 0) return QStringLiteral("not an address to listen on: %1").arg(address);
    QString reason;
    for (addrinfo* a = found; a != nullptr && fd_ < 0; a = a->ai_next) {
        int fd = socket(a->ai_family, a->ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, a->ai_protocol);
        if (fd < 0) {
            reason = errorText(errno);
            continue;
        }
        const int on = 1, off = 0;
        setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        // All interfaces means IPv4 guests too.
        if (a->ai_family == AF_INET6 && address.isEmpty()) setsockopt(fd, IPPROTO_IPV6, IPV6_V6ONLY, &off, sizeof off);
        if (bind(fd, a->ai_addr, a->ai_addrlen) != 0 || ::listen(fd, kBacklog) != 0) {
            reason = errorText(errno);
            closeQuietly(fd);
            continue;
        }
        fd_ = fd;
    }
    freeaddrinfo(found);
    if (fd_ < 0)
        return QStringLiteral("cannot listen on %1, port %2: %3")
            .arg(address.isEmpty() ? QStringLiteral("all interfaces") : address)
            .arg(port)
            .arg(reason);
    sockaddr_storage bound{};
    socklen_t length = sizeof bound;
    getsockname(fd_, reinterpret_cast<sockaddr*>(&bound), &length);
    port_ = ntohs(bound.ss_family == AF_INET6 ? reinterpret_cast<sockaddr_in6*>(&bound)->sin6_port
                                              : reinterpret_cast<sockaddr_in*>(&bound)->sin_port);
    notifier_ = std::make_unique<QSocketNotifier>(fd_, QSocketNotifier::Read);
    connect(notifier_.get(), &QSocketNotifier::activated, this, &TcpListener::acceptAll);
    return {};
}

void TcpListener::acceptAll() {
    while (fd_ >= 0) {
        const int fd = accept4(fd_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (fd < 0 && (errno == EMFILE || errno == ENFILE || errno == ENOBUFS || errno == ENOMEM)) {
            // No descriptor to take it with: the connection stays queued and the
            // notifier would fire again at once. Listening rests for a second instead.
            if (notifier_) notifier_->setEnabled(false);
            QTimer::singleShot(kRestAfterNoDescriptor, this, [this] {
                if (notifier_) notifier_->setEnabled(true);
            });
            ++rests_;
            return;
        }
        if (fd < 0) return;  // none left (EAGAIN), or a guest that gave up already
        noDelay(fd);
        emit accepted(fd);
    }
}

// A copy of one lookup result, so that the list from getaddrinfo can be freed on the lookup
// thread; sockaddr_storage has room for an address of either IP family.
struct TcpConnector::Address {
    int family, type, protocol;
    sockaddr_storage address;
    socklen_t length;
};

TcpConnector::TcpConnector(QObject* parent) : QObject(parent) {}

TcpConnector::~TcpConnector() {
    notifier_.reset();
    closeQuietly(fd_);
}

void TcpConnector::connectTo(const QString& host, std::uint16_t port, std::chrono::milliseconds timeout) {
    addresses_.clear();
    next_ = 0;
    timeout_.setSingleShot(true);
    timeout_.setInterval(timeout);
    // Drops the handler of an earlier call, without which one timeout would emit failed twice.
    disconnect(&timeout_, nullptr, this, nullptr);
    // Once fired, the single-shot timer is inactive, and that is how resolved() knows to drop an
    // answer that comes too late.
    connect(&timeout_, &QTimer::timeout, this, [this] {
        notifier_.reset();
        closeQuietly(fd_);
        addresses_.clear();
        next_ = 0;
        emit failed(errorText(ETIMEDOUT));
    });
    timeout_.start();
    // The lookup may take as long as the name server likes: it runs apart, and
    // its answer comes back through the event loop to a connector that still wants it.
    const QPointer<TcpConnector> self(this);
    // The thread can outlive both this call and the connector, so it owns copies of the texts and
    // touches the connector only through self, tested in the lambda queued to the application.
    std::thread([self, name = host.toUtf8(), service = QByteArray::number(port)] {
        addrinfo hints{};
        hints.ai_socktype = SOCK_STREAM;
        hints.ai_flags = AI_NUMERICSERV;
        addrinfo* found = nullptr;
        const int status = getaddrinfo(name.constData(), service.constData(), &hints, &found);
        // A vector of unique_ptr cannot be copied; sharing it keeps the queued lambda copyable.
        auto addresses = std::make_shared<std::vector<std::unique_ptr<Address>>>();
        if (status == 0) {
            for (addrinfo* a = found; a != nullptr; a = a->ai_next) {
                auto entry = std::make_unique<Address>();
                entry->family = a->ai_family;
                entry->type = a->ai_socktype;
                entry->protocol = a->ai_protocol;
                std::memcpy(&entry->address, a->ai_addr, a->ai_addrlen);
                entry->length = a->ai_addrlen;
                addresses->push_back(std::move(entry));
            }
            freeaddrinfo(found);
        }
        QCoreApplication* application = QCoreApplication::instance();
        if (application == nullptr) return;
        QMetaObject::invokeMethod(
            application,
            [self, status, addresses] {
                if (self) self->resolved(status, std::move(*addresses));
            },
            Qt::QueuedConnection);
    }).detach();
}

// A failed lookup arrives with no addresses, so tryNext() goes straight to its failure report with
// the resolver's message.
void TcpConnector::resolved(int status, std::vector<std::unique_ptr<Address>> addresses) {
    if (!timeout_.isActive()) return;  // given up meanwhile
    if (status != 0) lastError_ = QString::fromLocal8Bit(gai_strerror(status));
    addresses_ = std::move(addresses);
    next_ = 0;
    tryNext();
}

void TcpConnector::tryNext() {
    notifier_.reset();
    closeQuietly(fd_);
    while (next_ < addresses_.size()) {
        // next_ advances before the attempt, so a later call carries on with the following
        // address: if the first of three fails at once and the second is pending, next_ is 2 and a
        // failure then takes the third.
        const Address& a = *addresses_[next_++];
        fd_ = socket(a.family, a.type | SOCK_NONBLOCK | SOCK_CLOEXEC, a.protocol);
        if (fd_ < 0) {
            lastError_ = errorText(errno);
            continue;
        }
        if (::connect(fd_, reinterpret_cast<const sockaddr*>(&a.address), a.length) == 0) {
            // Asked to report from the event loop, as for a connection that takes time.
            notifier_ = std::make_unique<QSocketNotifier>(fd_, QSocketNotifier::Write);
            connect(notifier_.get(), &QSocketNotifier::activated, this, &TcpConnector::finishAttempt);
            return;
        }
        // The attempt goes on in the background; the socket turns writable when it ends, whether
        // it succeeded or failed.
        if (errno == EINPROGRESS) {
            notifier_ = std::make_unique<QSocketNotifier>(fd_, QSocketNotifier::Write);
            connect(notifier_.get(), &QSocketNotifier::activated, this, &TcpConnector::finishAttempt);
            return;
        }
        lastError_ = errorText(errno);
        closeQuietly(fd_);
    }
    const QString reason = lastError_.isEmpty() ? QStringLiteral("no address") : lastError_;
    // Stopped before reporting, or the timeout could report a second failure.
    timeout_.stop();
    // Reported from the event loop: the caller has finished setting up first.
    QMetaObject::invokeMethod(this, [this, reason] { emit failed(reason); }, Qt::QueuedConnection);
}

void TcpConnector::finishAttempt() {
    // A connected socket stays writable, so the notifier would fire again before its deferred
    // deletion.
    notifier_->setEnabled(false);
    int error = 0;
    socklen_t length = sizeof error;
    // SO_ERROR holds the outcome of the attempt: 0 for a connection, otherwise the error number.
    if (getsockopt(fd_, SOL_SOCKET, SO_ERROR, &error, &length) != 0) error = errno;
    if (error != 0) {
        lastError_ = errorText(error);
        // The notifier goes after this call returns, not while it signals.
        notifier_.release()->deleteLater();
        closeQuietly(fd_);
        tryNext();
        return;
    }
    notifier_.release()->deleteLater();
    timeout_.stop();
    const int fd = fd_;
    // Given up before the signal, so that neither the destructor nor a new attempt closes a
    // descriptor the receiver now owns.
    fd_ = -1;
    noDelay(fd);
    emit connected(fd);
}

}  // namespace qt
