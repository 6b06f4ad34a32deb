// Carrying a network session over TCP and showing its state in the window.
#include "app/network_play.h"

#include <QGuiApplication>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <netdb.h>
#include <sys/socket.h>
#include <unistd.h>

#include "qt/convert.h"
#include "text/catalogue.h"

namespace app {

namespace {

QString reasonOf(qt::LineLink::Fault fault, const qt::LineLink::Limits& limits, text::Language language) {
    switch (fault) {
        case qt::LineLink::Fault::TooLong:
            return QString::fromStdString(net::reasons::shown(net::reasons::kTooLong, language));
        case qt::LineLink::Fault::Silent:
            return QString::fromStdString(net::reasons::silent(
                static_cast<int>(std::chrono::duration_cast<std::chrono::seconds>(limits.silence).count()),
                language));
        case qt::LineLink::Fault::Dropped: break;
    }
    return QString::fromStdString(net::reasons::shown(net::reasons::kDropped, language));
}

QString qtSay(text::Language language, text::Source sentence, std::initializer_list<text::Value> values) {
    return QString::fromStdString(text::say(language, sentence, values));
}

}  // namespace

QString systemErrorText(const QString& error, text::Language language) {
    // Matched against the same library's words in this process, so in whatever
    // language the system speaks; the connector reports them as they come.
    struct Known {
        int code;
        bool nameLookup;  // getaddrinfo's codes, not errno's
        text::Source text;
    };
    static const Known known[] = {
        {ECONNREFUSED, false, "в соединении отказано"},
        {ETIMEDOUT, false, "время ожидания соединения истекло"},
        {EHOSTUNREACH, false, "компьютер недоступен"},
        {ENETUNREACH, false, "сеть недоступна"},
        {EAI_NONAME, true, "такое имя не найдено"},
    };
    for (const Known& k : known) {
        const char* system = k.nameLookup ? gai_strerror(k.code) : std::strerror(k.code);
        if (error == QString::fromLocal8Bit(system)) return qt::toQString(std::string(text::tr(language, k.text)));
    }
    return error;
}

QString capitalised(QString text) {
    if (!text.isEmpty()) text.replace(0, 1, text.at(0).toUpper());
    return text;
}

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
      session_(side, table, [this](const net::Ending& e) { onEnded(e); }, table.game().lang),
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
        const QString reason =
            qtSay(session_.language(), "не удалось соединиться с {address}: {error}",
                  {{"address", where.toStdString()},
                   {"error", systemErrorText(error, session_.language()).toStdString()}});
        report(qtSay(session_.language(), "соединение закрыто: {reason}", {{"reason", reason.toStdString()}}));
        emit ended(reason);
    });
    connector_->connectTo(host, port);
}

void NetworkPlay::accept(int fd) {
    if (session_.linked()) {
        // One guest at a time: the newcomer is told so and let go.
        const std::string busy =
            net::format(net::bye(net::reasons::shown(net::reasons::kBusy, session_.language()))) + '\n';
        (void)::send(fd, busy.data(), busy.size(), MSG_NOSIGNAL);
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
        const std::string reason = reasonOf(fault, limits_, session_.language()).toStdString();
        window_.binding().perform([this, &reason] { session_.lost(reason); });
    });
    session_.start(*link_);
}

void NetworkPlay::onJoined() {
    const std::string address = opponent_.toStdString();
    table_.window().setCaption(text::say(session_.language(), "{caption} — сетевая игра с {address}",
                                         {{"caption", caption_}, {"address", address}}));
    report(qtSay(session_.language(), "сетевая игра с {address}", {{"address", address}}));
    emit joined(opponent_);
}

void NetworkPlay::onEnded(const net::Ending& e) {
    opponent_.clear();
    table_.window().setCaption(caption_);
    if (e.byUs) return;
    const QString reason = QString::fromStdString(e.reason);
    report(qtSay(session_.language(), "соединение закрыто: {reason}", {{"reason", e.reason}}));
    // Back to the main menu as a local game, once the line that ended it is handled.
    QTimer::singleShot(0, this, [this, reason] {
        window_.binding().perform([this] { session_.local(ui::Action::click(table_.window().Button6.name())); });
        emit ended(reason);
    });
}

void NetworkPlay::report(const QString& line) const {
    // A diagnostic after the program's name, as such lines go: not capitalised.
    std::fprintf(stderr, "quillor-torvel: %s\n", line.toUtf8().constData());
    std::fflush(stderr);
}

void showEnding(QWidget& window, const QString& reason) {
    auto* box = new QMessageBox(QMessageBox::Information, QGuiApplication::applicationDisplayName(),
                                capitalised(reason), QMessageBox::Ok, &window);
    box->setTextFormat(Qt::PlainText);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}

}  // namespace app
