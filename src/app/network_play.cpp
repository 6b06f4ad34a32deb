// Carrying a network session over TCP and showing its state in the window.
#include "app/network_play.h"

#include <QGuiApplication>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>
#include <netdb.h>
#include <sys/socket.h>
#include <unistd.h>

#include "qt/convert.h"
#include "text/catalogue.h"
#include "ui/form.h"
#include "window/menu_controls.h"

namespace app {

namespace {

// The window's own caption carries the network's state.
ui::Form& formOf(NetworkTable& table) { return window::form(table.window()); }

// Dropped leaves the switch and shares the closing return, so a fault value outside the four cases
// is also worded as a dropped connection.
QString reasonOf(qt::LineLink::Fault fault, const qt::LineLink::Limits& limits, text::Language language) {
    switch (fault) {
        case qt::LineLink::Fault::TooLong:
            return QString::fromStdString(net::reasons::shown(net::reasons::kTooLong, language));
        case qt::LineLink::Fault::Silent:
            // duration_cast cuts off the fraction: a silence limit of 2500 ms is told as 2
            // seconds.
            return QString::fromStdString(net::reasons::silent(
                static_cast<int>(std::chrono::duration_cast<std::chrono::seconds>(limits.silence).count()),
                language));
        case qt::LineLink::Fault::Backlog:
            return QString::fromStdString(net::reasons::shown(net::reasons::kNotReading, language));
        case qt::LineLink::Fault::Dropped: break;
    }
    return QString::fromStdString(net::reasons::shown(net::reasons::kDropped, language));
}

QString qtSay(text::Language language, text::Source sentence, std::initializer_list<text::Value> values) {
    return QString::fromStdString(text::say(language, sentence, values));
}

}  // namespace

// Compares the error with the text the C library gives for each known code and returns the
// translated sentence of the first match. A refused connection, for instance, equals
// strerror(ECONNREFUSED) and comes back as the first entry's sentence in the chosen language; an
// unmatched text is returned unchanged.
QString systemErrorText(const QString& error, text::Language language) {
    // Matched against the same library's words in this process, so in whatever
    // language the system speaks; the connector reports them as they come.
    struct Known {
        int code;
        // The two families of codes are numbered separately, so this flag picks gai_strerror or
        // strerror; the wrong one would give unrelated words and the entry would not match.
        bool nameLookup;  // getaddrinfo's codes, not errno's
        text::Source text;
    };
    static const Known known[] = {
        {ECONNREFUSED, false, "в соединении отказано"},
        {ETIMEDOUT, false, "время ожидания соединения истекло"},
        {EHOSTUNREACH, false, "компьютер недоступен"},
        {ENETUNREACH, false, "сеть недоступна"},
        {EAI_NONAME, true, "такое имя не найдено"},
        {EAI_AGAIN, true, "имя сейчас не удаётся найти: служба имён не отвечает"},
    };
    for (const Known& k : known) {
        const char* system = k.nameLookup ? gai_strerror(k.code) : std::strerror(k.code);
        if (error == QString::fromLocal8Bit(system)) return qt::toQString(std::string(text::tr(language, k.text)));
    }
    return error;
}

QString capitalised(QString text) {
    // at(0) needs a first character, so an empty text is returned as it is. Just one character is
    // replaced and the rest keeps its case.
    if (!text.isEmpty()) text.replace(0, 1, text.at(0).toUpper());
    return text;
}

// The session's view of the connection: a line link, while there is one.
class NetworkPlay::SocketLink final : public net::Link {
public:
    // The adapter does not delete the line in its own destructor: resetting link_ drops the
    // session's view, while the LineLink goes through hangUp() here or deleteLater() elsewhere.
    explicit SocketLink(qt::LineLink* link) : link_(link) {}
    void send(const std::string& line) override {
        // After hangUp(), or once the LineLink is destroyed, the pointer is null and the line is
        // silently discarded, so the session may go on sending without checking.
        if (link_) link_->send(line);
    }
    void hangUp() override {
        if (!link_) return;
        link_->hangUp();
        // The session can hang up while it handles a line this very object has just signalled, so
        // deletion waits for the event loop. Clearing the pointer at once makes line() null, and a
        // late signal from the old connection is no longer taken for the guest's.
        link_->deleteLater();
        link_ = nullptr;
    }
    qt::LineLink* line() const { return link_; }

private:
    // A QPointer turns null by itself when the LineLink is deleted elsewhere, so line() never
    // hands out a dangling pointer; callers test it for null.
    QPointer<qt::LineLink> link_;
};

// A connection that has not said hello yet: it may not touch the game, and it
// has a few seconds to speak.
struct NetworkPlay::Newcomer {
    // Not owned by this struct: erasing a Newcomer stops its deadline but leaves the line alive,
    // which is what lets onLine() promote the same line to the guest's.
    qt::LineLink* line;
    QTimer deadline;
};

NetworkPlay::NetworkPlay(net::Side side, NetworkTable& table, qt::Window& window,
                         qt::LineLink::Limits limits, QObject* parent)
    : QObject(parent), side_(side), table_(table), window_(window), limits_(std::move(limits)),
      session_(side, table, [this](const net::Ending& e) { onEnded(e); }, table.game().lang),
      caption_(formOf(table).caption()) {
    session_.setOnJoined([this] { onJoined(); });
    if (side_ == net::Side::Host) session_.setJoinCode(net::freshJoinCode());
    qt::Binding& binding = window_.binding();
    binding.setActionSink([this, &binding](const ui::Action& a) {
        // While the guest connects, Esc gives up; nothing else of the game answers.
        if (joining_ && a.kind == ui::Action::Kind::Escape) {
            cancelJoin();
            return true;
        }
        if (side_ == net::Side::Guest && session_.holding() && a.kind == ui::Action::Kind::Escape) {
            binding.perform([this] { session_.giveUp(); });
            return true;
        }
        bool taken = false;
        binding.perform([this, &a, &taken] { taken = session_.local(a); });
        return taken;
    });
    connect(&listener_, &qt::TcpListener::accepted, this, &NetworkPlay::accept);
    if (side_ == net::Side::Host) session_.setHistoryPump([this] { pumpHistory(); });
    pumpLater_.setSingleShot(true);
    pumpLater_.setInterval(0);
    connect(&pumpLater_, &QTimer::timeout, this, &NetworkPlay::pumpHistory);
    holdTimer_.setInterval(1000);
    connect(&holdTimer_, &QTimer::timeout, this, &NetworkPlay::holdTick);
}

NetworkPlay::~NetworkPlay() {
    // The sink holds a pointer to this object while the window lives on, so it is removed first; a
    // click afterwards would otherwise call into a destroyed session.
    window_.binding().setActionSink({});
    if (link_ && link_->line()) link_->line()->hangUp();
    for (auto& n : newcomers_) n->line->hangUp();
}

QString NetworkPlay::listen(const QString& address, std::uint16_t port) { return listener_.listen(address, port); }

void NetworkPlay::showWaitingInCaption() {
    // The wish is remembered even while a guest is connected: nothing changes on screen now, but
    // setIdleCaption() shows the waiting text when that guest's connection ends.
    waitingCaption_ = true;
    if (session_.connected()) return;
    window_.binding().perform([this] { setIdleCaption(); });
}

void NetworkPlay::setIdleCaption() {
    if (side_ == net::Side::Host && waitingCaption_ && listener_.port() != 0) {
        formOf(table_).setCaption(text::say(session_.language(), "{caption} — ждём соперника на порту {port}, код {code}",
                                            {{"caption", caption_},
                                             {"port", std::to_string(listener_.port())},
                                             {"code", session_.joinCode()}}));
        return;
    }
    formOf(table_).setCaption(caption_);
}

void NetworkPlay::join(const QString& host, std::uint16_t port, const std::string& code) {
    session_.setJoinCode(code);
    joinHost_ = host;
    joinPort_ = port;
    connector_ = std::make_unique<qt::TcpConnector>();
    const QString where = host.contains(':') ? QStringLiteral("[%1]:%2").arg(host).arg(port)
                                             : QStringLiteral("%1:%2").arg(host).arg(port);
    joining_ = true;
    joiningTo_ = where;
    session_.setJoining(true);
    window_.binding().perform([this, &where] {
        formOf(table_).setCaption(text::say(session_.language(), "{caption} — подключение к {address}…",
                                            {{"caption", caption_}, {"address", where.toStdString()}}));
    });
    connect(connector_.get(), &qt::TcpConnector::connected, this, [this](int fd) {
        connector_.release()->deleteLater();
        auto* line = new qt::LineLink(fd, limits_, this);
        watch(line);
        attach(line);
    });
    connect(connector_.get(), &qt::TcpConnector::failed, this, [this, where](const QString& error) {
        connector_.release()->deleteLater();
        joining_ = false;
        session_.setJoining(false);
        window_.binding().perform([this] { formOf(table_).setCaption(caption_); });
        const QString reason = qtSay(session_.language(), "не удалось соединиться с {address}: {error}",
                                     {{"address", where.toStdString()}, {"error", systemErrorText(error, session_.language()).toStdString()}});
        report(qtSay(session_.language(), "соединение закрыто: {reason}", {{"reason", reason.toStdString()}}));
        emit ended(reason);
        emit gameEnded(reason);
    });
    connector_->connectTo(host, port, timeouts_.connect);
}

// Covers both halves of a join: an attempt still under way is destroyed with its connector, and a
// connection made but not yet greeted is left through the session. Without a join in progress it
// does nothing.
void NetworkPlay::cancelJoin() {
    if (!joining_) return;
    joining_ = false;
    session_.setJoining(false);
    if (connector_) connector_.reset();
    report(qtSay(session_.language(), "подключение к {address} отменено", {{"address", joiningTo_.toStdString()}}));
    if (session_.linked()) {
        // Connected, not yet greeted: the host is told we leave.
        window_.binding().perform([this] { session_.leave(); });
    }
    window_.binding().perform([this] { formOf(table_).setCaption(caption_); });
}

void NetworkPlay::accept(int fd) {
    // A guest that said bye just before it came back: its old connection is read
    // to its end first, so the slot it held is free again.
    if (session_.linked() && link_ && link_->line()) link_->line()->readPending();
    if (session_.connected()) {
        // One guest at a time: the newcomer is told so and let go.
        const std::string busy =
            net::format(net::bye(net::reasons::shown(net::reasons::kBusy, session_.language()))) + '\n';
        (void)::send(fd, busy.data(), busy.size(), MSG_NOSIGNAL);
        ::close(fd);
        return;
    }
    const QString address = qt::peerOf(fd);
    const auto fromThere = std::count_if(newcomers_.begin(), newcomers_.end(),
                                         [&address](const auto& n) { return n->line->peerAddress() == address; });
    if (newcomers_.size() >= kMaxNewcomers || static_cast<std::size_t>(fromThere) >= kMaxNewcomersPerAddress) {
        reportStranger(address, QString());  // counted, named in the next line that is written
        ::close(fd);  // a crowd of strangers: the newest are turned away unheard
        return;
    }
    auto* line = new qt::LineLink(fd, limits_, this);
    watch(line);
    auto newcomer = std::make_unique<Newcomer>();
    newcomer->line = line;
    newcomer->deadline.setSingleShot(true);
    newcomer->deadline.setInterval(timeouts_.hello);
    connect(&newcomer->deadline, &QTimer::timeout, this, [this, line] {
        dropNewcomer(line, QString::fromStdString(net::reasons::silent(
                               static_cast<int>(std::chrono::duration_cast<std::chrono::seconds>(timeouts_.hello).count()),
                               session_.language())));
    });
    newcomer->deadline.start();
    newcomers_.push_back(std::move(newcomer));
    // Our hello goes at once: a guest of ours learns whom it reached.
    line->send(net::format(net::hello(session_.language())));
}

// Connected once for the line's whole life. The handlers compare it with link_ at the moment of
// the signal, so a newcomer promoted by attach() changes role without being reconnected.
void NetworkPlay::watch(qt::LineLink* line) {
    connect(line, &qt::LineLink::lineReceived, this, [this, line](const std::string& text) { onLine(line, text); });
    connect(line, &qt::LineLink::linesHandled, this, [this, line] { onLinesHandled(line); });
    connect(line, &qt::LineLink::failed, this, [this, line](qt::LineLink::Fault fault) { onFault(line, fault); });
    connect(line, &qt::LineLink::drained, this, [this, line] {
        if (link_ && link_->line() == line) pumpHistory();
    });
}

// Makes this line the session's connection, for a host's accepted guest, a first join and a
// reconnection alike. The address is stored before start(), because onJoined() and onEnded() read
// it. The flag is true on the host, where accept() has already sent the hello.
void NetworkPlay::attach(qt::LineLink* line) {
    link_ = std::make_unique<SocketLink>(line);
    opponent_ = line->peerAddress();
    session_.start(*link_, side_ == net::Side::Host);
}

void NetworkPlay::onLine(qt::LineLink* line, const std::string& text) {
    if (link_ && link_->line() == line) {
        // Applied together once the reading is handled: one refresh for a catch-up's many lines.
        batch_.push_back(text);
        return;
    }
    const auto it = std::find_if(newcomers_.begin(), newcomers_.end(),
                                 [line](const auto& n) { return n->line == line; });
    if (it == newcomers_.end()) return;
    // Its first line: a hello makes it the guest, if the place is free; anything else
    // is the session's to refuse with its reason, as long as nobody else is in it.
    const auto message = net::parse(text);
    const bool hello = message && message->type == net::Message::Type::Hello;
    if (hello && !session_.admits(*message)) {
        // A hello without the code: a stranger's, let go unanswered.
        dropNewcomer(line, QString::fromStdString(net::reasons::shown(net::reasons::kNoCode, session_.language())));
        return;
    }
    if (session_.holding() && !session_.linked() && !(hello && session_.resumes(*message))) {
        // The place is kept for the guest that dropped: anyone else waits its turn.
        if (hello) line->send(net::format(net::bye(net::reasons::shown(net::reasons::kHeldForAnother, session_.language()))));
        dropNewcomer(line, QString());
        return;
    }
    if (session_.linked()) {
        if (hello) line->send(net::format(net::bye(net::reasons::shown(net::reasons::kBusy, session_.language()))));
        dropNewcomer(line, QString());
        return;
    }
    newcomers_.erase(it);
    attach(line);
    batch_.push_back(text);
}

void NetworkPlay::onLinesHandled(qt::LineLink* line) {
    if (link_ && link_->line() == line) receiveBatch();
}

// Hands the collected lines to the session in order. Normally they run inside one perform();
// during a catch-up they run outside it, and perform() is entered when the catch-up has ended or a
// line has thrown.
void NetworkPlay::receiveBatch() {
    if (batch_.empty()) return;
    std::vector<std::string> lines;
    // The lines are moved to a local list first: a line that ends the connection makes onEnded()
    // clear batch_, which must not be the vector being walked.
    lines.swap(batch_);
    const auto receiveAll = [this, &lines] {
        for (const std::string& text : lines) {
            // Checked before each line, so whatever follows the one that ended the connection is
            // not applied.
            if (!session_.linked()) break;
            session_.received(text);
        }
    };
    if (!session_.catchingUp()) return window_.binding().perform(receiveAll);
    // A catch-up changes the model only; the window is laid out once, when it ends.
    std::exception_ptr failure;
    try {
        receiveAll();
    } catch (...) {
        failure = std::current_exception();
    }
    // The empty call is there for perform()'s own refresh after a finished catch-up. A stored
    // exception is thrown again inside it, so it surfaces where one from an ordinary batch would.
    // While the catch-up goes on without failure, the window is left alone.
    if (failure || !session_.catchingUp())
        window_.binding().perform([failure] {
            if (failure) std::rethrow_exception(failure);
        });
}

void NetworkPlay::onFault(qt::LineLink* line, qt::LineLink::Fault fault) {
    const QString reason = reasonOf(fault, limits_, session_.language());
    if (link_ && link_->line() == line) {
        receiveBatch();  // what came before the fault counts
        const std::string why = reason.toStdString();
        // A hold needs a nonzero hold time and a fault that can come from the network itself. An
        // overlong line or a guest that does not read ends the game at once, even with a
        // two-minute hold set.
        const bool mayComeBack =
            hold_.count() > 0 && (fault == qt::LineLink::Fault::Dropped || fault == qt::LineLink::Fault::Silent);
        window_.binding().perform([this, &why, mayComeBack] {
            if (mayComeBack)
                session_.dropped(why);
            else
                session_.lost(why);
        });
        // The session decides whether the drop became a hold; if it did not, there is nothing to
        // count down.
        if (session_.holding()) startHold();
        return;
    }
    dropNewcomer(line, reason);
}

// Ends a waiting connection and frees its slot; a line no longer in the list is left untouched. An
// empty reason means no report, as when onLine() turns somebody away.
void NetworkPlay::dropNewcomer(qt::LineLink* line, const QString& reason) {
    const auto it = std::find_if(newcomers_.begin(), newcomers_.end(),
                                 [line](const auto& n) { return n->line == line; });
    if (it == newcomers_.end()) return;
    // Read before hanging up, while the connection can still name its peer.
    const QString address = line->peerAddress();
    newcomers_.erase(it);
    line->hangUp();
    line->deleteLater();
    if (!reason.isEmpty()) reportStranger(address, reason);
}

// Sends the history in portions and is entered from the session's pump callback, from the zero
// timer and from drained(). It can be called at any of these moments, because it returns at once
// unless this is a host with a live line and a catch-up in progress.
void NetworkPlay::pumpHistory() {
    // A few thousand lines a turn of the event loop, and no more while the guest
    // has much unread: a long history neither stalls the window nor piles up.
    constexpr std::size_t kLinesPerTurn = 8192;
    constexpr std::size_t kQueuedAtMost = 256 * 1024;
    if (side_ != net::Side::Host || !link_ || !link_->line() || !session_.catchingUp()) return;
    // At most eight passes of 8192, so one call asks for no more than 65536 before the event loop
    // runs again. A queue above 262144 bytes stops it sooner, without starting the timer.
    for (std::size_t sent = 0; sent < 8 * kLinesPerTurn; sent += kLinesPerTurn) {
        if (link_->line()->queuedBytes() > kQueuedAtMost) return;  // drained() calls again
        if (session_.sendHistory(kLinesPerTurn)) return;
        // Sending can itself end the connection, so the line is looked up again before the next
        // pass uses it.
        if (!link_ || !link_->line()) return;
    }
    pumpLater_.start();
}

void NetworkPlay::startHold() {
    link_.reset();
    report(qtSay(session_.language(), "связь с соперником потеряна, ждём его {seconds} с",
                 {{"seconds", std::to_string(session_.holdTime().count())}}));
    // The timer starts before the first tick because that tick stops it when the hold is already
    // over; in the other order it would be left running. The direct call shows the countdown and
    // begins the guest's first reconnection without a second's delay.
    holdTimer_.start();
    holdTick();
}

// One second of a held game: the session's clock moves first, and if that ends the hold, the timer
// stops and the caption is left as the ending set it. Otherwise the remaining seconds are shown.
void NetworkPlay::holdTick() {
    window_.binding().perform([this] { session_.tick(); });
    if (!session_.holding()) {
        holdTimer_.stop();
        return;
    }
    const std::string left = std::to_string(session_.holdSecondsLeft());
    window_.binding().perform([this, &left] {
        if (side_ == net::Side::Host)
            formOf(table_).setCaption(text::say(session_.language(),
                                                "{caption} — связь потеряна, ждём соперника ещё {seconds} с",
                                                {{"caption", caption_}, {"seconds", left}}));
        else
            formOf(table_).setCaption(text::say(
                session_.language(), "{caption} — связь потеряна, переподключение к {address}, ещё {seconds} с (Esc — выйти)",
                {{"caption", caption_}, {"address", joinHost_.toStdString()}, {"seconds", left}}));
    });
    // A pending attempt keeps connector_ set and an established connection makes the session
    // linked, so the guest has no more than one attempt open at a time.
    if (side_ == net::Side::Guest && !session_.linked() && !connector_) reconnect();
}

void NetworkPlay::reconnect() {
    connector_ = std::make_unique<qt::TcpConnector>();
    connect(connector_.get(), &qt::TcpConnector::connected, this, [this](int fd) {
        connector_.release()->deleteLater();
        auto* line = new qt::LineLink(fd, limits_, this);
        watch(line);
        // The hold may have run out or been given up while this attempt was under way; the late
        // connection is then closed instead of being attached to a finished game.
        if (!session_.holding()) {
            line->hangUp();
            line->deleteLater();
            return;
        }
        attach(line);
    });
    connect(connector_.get(), &qt::TcpConnector::failed, this,
            [this](const QString&) { connector_.release()->deleteLater(); });  // the next second tries again
    // Capped at 3 seconds so that one unanswered attempt does not use up much of the hold: the
    // default 10 seconds becomes 3, while a configured 500 ms stays 500 ms.
    connector_->connectTo(joinHost_, joinPort_, std::min<std::chrono::milliseconds>(timeouts_.connect, std::chrono::seconds(3)));
}

// Runs for a first join and for a resumed game, so it clears both the countdown and the joining
// state before the caption names the opponent.
void NetworkPlay::onJoined() {
    holdTimer_.stop();
    joining_ = false;
    session_.setJoining(false);
    const std::string address = opponent_.toStdString();
    formOf(table_).setCaption(text::say(session_.language(), "{caption} — сетевая игра с {address}",
                                        {{"caption", caption_}, {"address", address}}));
    report(qtSay(session_.language(), "сетевая игра с {address}", {{"address", address}}));
    emit joined(opponent_);
}

void NetworkPlay::onEnded(const net::Ending& e) {
    holdTimer_.stop();
    const QString address = opponent_;
    opponent_.clear();
    batch_.clear();
    joining_ = false;
    session_.setJoining(false);
    setIdleCaption();
    if (e.byUs) return;
    const QString reason = QString::fromStdString(e.reason);
    if (side_ == net::Side::Host && !e.greeted) {
        // Somebody who never said hello: the host's game is none of its business.
        reportStranger(address, reason);
        QTimer::singleShot(0, this, [this, reason] { emit ended(reason); });
        return;
    }
    report(qtSay(session_.language(), "соединение закрыто: {reason}", {{"reason", e.reason}}));
    if (side_ == net::Side::Host) {
        // The host's game is its own: it goes on where it stands, both heroes the
        // host's, however the guest left. Nothing is added to the history.
        const QString told = qtSay(session_.language(), "{reason}; игра продолжается здесь, оба героя ваши",
                                   {{"reason", e.reason}});
        QTimer::singleShot(0, this, [this, reason, told] {
            emit ended(reason);
            emit gameEnded(told);
        });
        return;
    }
    // The guest's game was the host's: back to the main menu as a local game, once
    // the line that ended it is handled.
    QTimer::singleShot(0, this, [this, reason] {
        const std::string home = window::menuControls(table_.window()).Button6.name();
        window_.binding().perform([this, home] { session_.local(ui::Action::click(home)); });
        emit ended(reason);
        emit gameEnded(reason);
    });
}

void NetworkPlay::report(const QString& line) const {
    // A diagnostic after the program's name, as such lines go: not capitalised.
    std::fprintf(stderr, "quillor-torvel: %s\n", line.toUtf8().constData());
    std::fflush(stderr);
}

// Limits how often strangers are written to standard error and counts the rest. With one written
// at 0 s, others at 3 s and 7 s are counted, and one at 12 s is written with (+2). An empty reason
// is counted whatever the time.
void NetworkPlay::reportStranger(const QString& address, const QString& reason) {
    constexpr auto kEvery = std::chrono::seconds(10);
    const auto now = std::chrono::steady_clock::now();
    // A default time_point stands for no report yet, so the first stranger with a reason is
    // written without waiting. The steady clock keeps the interval right when the system time is
    // changed.
    if (reason.isEmpty() || (lastStrangerReport_ != std::chrono::steady_clock::time_point{} &&
                             now - lastStrangerReport_ < kEvery)) {
        ++unreportedStrangers_;
        return;
    }
    lastStrangerReport_ = now;
    QString line = qtSay(session_.language(), "чужое соединение закрыто ({address}): {reason}",
                         {{"address", address.toStdString()}, {"reason", reason.toStdString()}});
    if (unreportedStrangers_ > 0) line += QStringLiteral(" (+%1)").arg(unreportedStrangers_);
    unreportedStrangers_ = 0;
    report(line);
}

void showEnding(QWidget& window, const QString& reason) {
    static const QString kName = QStringLiteral("quillorNetworkEnding");
    for (QMessageBox* open : window.findChildren<QMessageBox*>(kName, Qt::FindDirectChildrenOnly)) {
        // A closed box stays among the children until its delayed deletion, so a hidden one is
        // passed over; its new text would not be seen.
        if (!open->isVisible()) continue;
        open->setText(capitalised(reason));
        return;
    }
    auto* box = new QMessageBox(QMessageBox::Information, QGuiApplication::applicationDisplayName(), capitalised(reason),
                                QMessageBox::Ok, &window);
    box->setObjectName(kName);
    box->setTextFormat(Qt::PlainText);
    // The box is allocated here and kept by nobody, so closing it has to free it. open() returns
    // at once, unlike exec(), which would wait in a nested event loop.
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}

}  // namespace app
