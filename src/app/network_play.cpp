// Carrying a network session over TCP and showing its state in the window.
#include "app/network_play.h"

#include <QPointer>
#include <QTimer>
#include <cstdio>
#include <sys/socket.h>
#include <unistd.h>

#include "qt/convert.h"

namespace app {

namespace {

QString reasonOf(qt::LineLink::Fault fault, const qt::LineLink::Limits& limits) {
    switch (fault) {
        case qt::LineLink::Fault::TooLong: return QString::fromUtf8(net::reasons::kTooLong);
        case qt::LineLink::Fault::Silent:
            return QString::fromStdString(net::reasons::silent(
                static_cast<int>(std::chrono::duration_cast<std::chrono::seconds>(limits.silence).count())));
        case qt::LineLink::Fault::Dropped: break;
    }
    return QString::fromUtf8(net::reasons::kDropped);
}

}  // namespace

// The session's view of the connection: a line link, while there is one.
class NetworkPlay::SocketLink final : public net::Link {
public:
    explicit SocketLink(qt::LineLink* link) : link_(link) {}
    void send(const std::string& line) override {
        if (link_) link_->send(line);
    }
    void hangUp() override {
        if (!link_) return;
        link_->hangUp();
        link_->deleteLater();
        link_ = nullptr;
    }
    qt::LineLink* line() const { return link_; }

private:
    QPointer<qt::LineLink> link_;
};

NetworkPlay::NetworkPlay(net::Side side, NetworkTable& table, qt::Window& window,
                         qt::LineLink::Limits limits, QObject* parent)
    : QObject(parent), side_(side), table_(table), window_(window), limits_(std::move(limits)),
      session_(side, table, [this](const net::Ending& e) { onEnded(e); }),
      caption_(table.window().caption()) {
    session_.setOnJoined([this] { onJoined(); });
    qt::Binding& binding = window_.binding();
    binding.setActionSink([this, &binding](const ui::Action& a) {
        bool taken = false;
        binding.perform([this, &a, &taken] { taken = session_.local(a); });
        return taken;
    });
    connect(&listener_, &qt::TcpListener::accepted, this, &NetworkPlay::accept);
}

NetworkPlay::~NetworkPlay() {
    window_.binding().setActionSink({});
    if (link_ && link_->line()) link_->line()->hangUp();
}

QString NetworkPlay::listen(const QString& address, std::uint16_t port) { return listener_.listen(address, port); }

void NetworkPlay::join(const QString& host, std::uint16_t port) {
    connector_ = std::make_unique<qt::TcpConnector>();
    const QString where = host.contains(':') ? QStringLiteral("[%1]:%2").arg(host).arg(port)
                                             : QStringLiteral("%1:%2").arg(host).arg(port);
    connect(connector_.get(), &qt::TcpConnector::connected, this, [this](int fd) {
        connector_.release()->deleteLater();
        attach(fd);
    });
    connect(connector_.get(), &qt::TcpConnector::failed, this, [this, where](const QString& error) {
        connector_.release()->deleteLater();
        const QString reason = QStringLiteral("не удалось соединиться с %1: %2").arg(where, error);
        report(QStringLiteral("соединение закрыто: ") + reason);
        emit ended(reason);
    });
    connector_->connectTo(host, port);
}

void NetworkPlay::accept(int fd) {
    if (session_.linked()) {
        // One guest at a time: the newcomer is told so and let go.
        static constexpr char busy[] = "bye хозяин уже играет с другим соперником\n";
        (void)::send(fd, busy, sizeof busy - 1, MSG_NOSIGNAL);
        ::close(fd);
        return;
    }
    attach(fd);
}

void NetworkPlay::attach(int fd) {
    auto* line = new qt::LineLink(fd, limits_, this);
    link_ = std::make_unique<SocketLink>(line);
    opponent_ = line->peerAddress();
    connect(line, &qt::LineLink::lineReceived, this, [this](const std::string& text) {
        window_.binding().perform([this, &text] { session_.received(text); });
    });
    connect(line, &qt::LineLink::failed, this, [this](qt::LineLink::Fault fault) {
        const std::string reason = reasonOf(fault, limits_).toStdString();
        window_.binding().perform([this, &reason] { session_.lost(reason); });
    });
    session_.start(*link_);
}

void NetworkPlay::onJoined() {
    table_.window().setCaption(caption_ + " — сетевая игра с " + opponent_.toStdString());
    report(QStringLiteral("сетевая игра с ") + opponent_);
    emit joined(opponent_);
}

void NetworkPlay::onEnded(const net::Ending& e) {
    opponent_.clear();
    table_.window().setCaption(caption_);
    if (e.byUs) return;
    const QString reason = QString::fromStdString(e.reason);
    report(QStringLiteral("соединение закрыто: ") + reason);
    // Back to the main menu as a local game, once the line that ended it is handled.
    QTimer::singleShot(0, this, [this, reason] {
        window_.binding().perform([this] { session_.local(ui::Action::click(table_.window().Button6.name())); });
        emit ended(reason);
    });
}

void NetworkPlay::report(const QString& line) const {
    std::fprintf(stderr, "quillor-torvel: %s\n", line.toUtf8().constData());
    std::fflush(stderr);
}

}  // namespace app
