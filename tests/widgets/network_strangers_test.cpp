// A host on loopback against strangers, and a guest while it joins: connections
// that never say hello leave the host's game and windows alone, a slow talker is
// dropped at the hello deadline while a real guest joins, a guest that never reads
// is let go at the outbox's limit, and the guest's clicks while it connects change
// nothing. Every peer here is a plain socket on 127.0.0.1; every wait ends by itself.
#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QMessageBox>
#include <algorithm>
#include <arpa/inet.h>
#include <cerrno>
#include <fcntl.h>
#include <sys/resource.h>
#include <cstdio>
#include <chrono>
#include <netinet/in.h>
#include <poll.h>
#include <string>
#include <sys/socket.h>
#include <unistd.h>
#include <vector>

#include "app/network_play.h"
#include "app/network_table.h"
#include "network_windows.h"
#include "qt/tcp.h"
#include "support.h"

namespace {

using namespace std::chrono_literals;

using network_windows::waitUntil;
using network_windows::playsOn;
using network_windows::withCode;

void spin(int ms) {
    (void)waitUntil([] { return false; }, ms);
}

struct Player {
    Player(net::Side side, std::uint32_t seed, qt::LineLink::Limits limits = {})
        : play(side, table, window, limits) {
        random.fallback(seed);
        clock.set(1700000000 + seed);
        QObject::connect(&play, &app::NetworkPlay::gameEnded, [this](const QString& r) { told.push_back(r); });
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
    platform::ScriptedRandom random;
    platform::FixedClock clock;
    platform::RecordingShell shell;
    app::NetworkTable table{random, clock, shell, text::Language::Russian};
    window::MainWindow& w = table.window();
    qt::Window window{table.window()};
    app::NetworkPlay play;
    std::vector<QString> told;  // what the player was told
};

// A peer on a plain socket: what a stranger would use.
struct Socket {
    int fd = -1;
    Socket() = default;
    // From 127.0.0.1, or from another address of the loopback net (127.0.0.from).
    explicit Socket(std::uint16_t port, int receiveBuffer = 0, int from = 1) {
        fd = ::socket(AF_INET, SOCK_STREAM, 0);
        if (receiveBuffer > 0) setsockopt(fd, SOL_SOCKET, SO_RCVBUF, &receiveBuffer, sizeof receiveBuffer);
        if (from != 1) {
            sockaddr_in source{};
            source.sin_family = AF_INET;
            source.sin_addr.s_addr = htonl(INADDR_LOOPBACK - 1 + static_cast<std::uint32_t>(from));
            EXPECT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&source), sizeof source), 0);
        }
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_port = htons(port);
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        EXPECT_EQ(::connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a), 0);
    }
    ~Socket() { close(); }
    void close() {
        if (fd >= 0) ::close(fd);
        fd = -1;
    }
    // Sends without waiting; false once the other end is gone.
    bool say(const std::string& bytes) {
        return ::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL | MSG_DONTWAIT) >= 0 || errno == EAGAIN;
    }
    // Every whole line read so far, and how many of them a wait has passed.
    std::vector<std::string> lines;
    std::size_t taken = 0;
    std::string partial;
    // The next line that starts with the prefix (empty after the wait); the lines
    // before it are passed over, and stay in lines.
    std::string awaitLine(const std::string& prefix) {
        std::string found;
        (void)waitUntil([&] {
            char buffer[4096];
            const ssize_t n = ::recv(fd, buffer, sizeof buffer, MSG_DONTWAIT);
            if (n > 0) partial.append(buffer, static_cast<std::size_t>(n));
            for (std::size_t end; (end = partial.find('\n')) != std::string::npos; partial.erase(0, end + 1))
                lines.push_back(partial.substr(0, end));
            for (; taken < lines.size(); ++taken)
                if (lines[taken].rfind(prefix, 0) == 0) {
                    found = lines[taken++];
                    return true;
                }
            return false;
        });
        return found;
    }
    // Whether the other end closed (what was sent before is read and dropped).
    bool closedByPeer() {
        char buffer[4096];
        while (true) {
            pollfd p{fd, POLLIN, 0};
            if (::poll(&p, 1, 0) <= 0) return false;
            const ssize_t n = ::recv(fd, buffer, sizeof buffer, MSG_DONTWAIT);
            if (n == 0 || (n < 0 && errno != EAGAIN)) return true;
            if (n < 0) return false;
        }
    }
};

// The host plays "Мултиплеерная игра" on its own at "650 золотых монет".
struct BusyHost : Player {
    // A single-player game (the guest watches), or a two-player one (the guest has its hero).
    explicit BusyHost(qt::LineLink::Limits limits = {}, bool twoPlayers = false) : Player(net::Side::Host, 11, limits) {
        EXPECT_TRUE(play.listen(QStringLiteral("127.0.0.1"), 0).isEmpty());
        widget_tests::clickOn(window, twoPlayers ? w.Newgame : w.MulGame);
        widget_tests::clickOn(window, w.gold650);
        EXPECT_TRUE(w.EditName1.visible());
    }
    std::uint16_t port() { return play.port(); }
};

TEST(NetworkStrangers, ConnectionsThatNeverSayHelloLeaveTheHostsGameAlone) {
    BusyHost host;
    const std::uint64_t before = host.table.digest();
    const std::vector<std::string> strangers = {
        "",                                            // opens and closes
        "GET / HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n",  // a web browser
        "\x16\x03\x01\x02\x00\x01\x00\x01\xfc\x03\x03",  // a TLS hello
        "click Button6\n",                            // our own words, without a hello
        "hello 9\n",                                  // a hello of another version
        "hello 3 en\n",                               // of another language
        "hello 3 ru\n",                               // a hello without the join code
        "hello 3 ru 000000\n",                        // with a code not the host's
    };
    for (int round = 0; round < 4; ++round)
        for (const std::string& bytes : strangers) {
            Socket s(host.port());
            if (!bytes.empty()) s.say(bytes);
            spin(5);
        }
    ASSERT_TRUE(waitUntil([&] { return host.play.newcomers() == 0 && !host.play.session().linked(); }));
    spin(50);
    EXPECT_EQ(host.table.digest(), before) << "the host's game is as it was";
    EXPECT_TRUE(host.w.EditName1.visible());
    EXPECT_TRUE(host.told.empty());
    EXPECT_TRUE(host.window.findChildren<QMessageBox*>().isEmpty());
    EXPECT_EQ(host.window.windowTitle(), QStringLiteral("Quillor-Torvel"));
    // As the program shows it, for a player who started from the desktop.
    host.play.showWaitingInCaption();
    const QString waiting = QStringLiteral("Quillor-Torvel — ждём соперника на порту %1, код %2")
                                .arg(host.port())
                                .arg(QString::fromStdString(host.play.joinCode()));
    EXPECT_EQ(host.window.windowTitle(), waiting);

    // Then a real guest joins the host's game where it stands.
    {
        Player guest(net::Side::Guest, 22);
        guest.play.join(QStringLiteral("127.0.0.1"), host.port(), host.play.joinCode());
        ASSERT_TRUE(waitUntil([&] { return guest.play.session().connected() && guest.table.digest() == host.table.digest(); }));
        EXPECT_TRUE(guest.w.EditName1.visible());
        EXPECT_EQ(host.window.windowTitle(), QStringLiteral("Quillor-Torvel — сетевая игра с 127.0.0.1"));
    }
    ASSERT_TRUE(waitUntil([&] { return !host.play.session().linked(); }));
    EXPECT_EQ(host.window.windowTitle(), waiting) << "waiting again once the guest left";
}

TEST(NetworkStrangers, OneBoxAboutTheNetworkAtATimeAndACrowdOfNewcomersIsBounded) {
    BusyHost host;
    app::showEnding(host.window, QStringLiteral("first"));
    app::showEnding(host.window, QStringLiteral("second"));
    const auto boxes = host.window.findChildren<QMessageBox*>();
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_EQ(boxes.front()->text(), QStringLiteral("Second"));  // a message begins with a capital
    delete boxes.front();
    // Newcomers that say nothing: no more than the bound wait at once from one
    // address, nor from all of them together.
    const auto crowdOf = [&host](std::size_t count, int addresses) {
        std::vector<std::unique_ptr<Socket>> crowd;
        for (std::size_t i = 0; i < count; ++i) {
            crowd.push_back(std::make_unique<Socket>(host.port(), 0, 1 + static_cast<int>(i) % addresses));
            spin(5);  // the host takes each from its queue
        }
        return crowd;
    };
    {
        const auto crowd = crowdOf(3 * app::NetworkPlay::kMaxNewcomersPerAddress, 1);
        ASSERT_TRUE(waitUntil([&] {
            return std::count_if(crowd.begin(), crowd.end(), [](auto& s) { return s->closedByPeer(); }) >=
                   static_cast<std::ptrdiff_t>(2 * app::NetworkPlay::kMaxNewcomersPerAddress);
        }));
        EXPECT_EQ(host.play.newcomers(), app::NetworkPlay::kMaxNewcomersPerAddress);
    }
    ASSERT_TRUE(waitUntil([&] { return host.play.newcomers() == 0; }));
    {
        const auto crowd = crowdOf(3 * app::NetworkPlay::kMaxNewcomers, 12);
        ASSERT_TRUE(waitUntil([&] {
            return std::count_if(crowd.begin(), crowd.end(), [](auto& s) { return s->closedByPeer(); }) >=
                   static_cast<std::ptrdiff_t>(2 * app::NetworkPlay::kMaxNewcomers);
        }));
        EXPECT_EQ(host.play.newcomers(), app::NetworkPlay::kMaxNewcomers);
    }
    EXPECT_TRUE(host.window.findChildren<QMessageBox*>().isEmpty());
}

// Run in a process of its own (as ctest runs every test), so the descriptor limit
// it lowers is its own.
// The sanitizers' checks open descriptors of their own (the undefined-behaviour
// checker a pipe for each type it meets first), so with none left they report
// faults that are not there: the plain builds run this test.
#if defined(__SANITIZE_ADDRESS__)
#define TORVEL_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TORVEL_SANITIZED 1
#endif
#endif

TEST(NetworkStrangers, WithNoDescriptorLeftListeningRestsInsteadOfSpinningAndThenTakesTheQueue) {
#ifdef TORVEL_SANITIZED
    GTEST_SKIP() << "the sanitizers need descriptors of their own";
#endif
    qt::TcpListener listener;
    ASSERT_TRUE(listener.listen(QStringLiteral("127.0.0.1"), 0).isEmpty());
    int accepted = 0;
    QObject::connect(&listener, &qt::TcpListener::accepted, [&accepted](int fd) {
        ::close(fd);
        ++accepted;
    });
    // The clients' sockets first: connecting them takes no new descriptor.
    std::vector<int> clients;
    for (int i = 0; i < 3; ++i) clients.push_back(::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0));
    rlimit saved{};
    ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &saved), 0);
    int highest = 0;
    for (int fd = 0; fd < 4096; ++fd)
        if (::fcntl(fd, F_GETFD) != -1) highest = fd;
    rlimit tight = saved;
    tight.rlim_cur = static_cast<rlim_t>(highest + 1);  // every descriptor number up to the last one is taken
    std::vector<int> fillers;  // the free numbers below it taken too
    for (int fd = 0; fd <= highest; ++fd) {
        if (::fcntl(fd, F_GETFD) == -1) fillers.push_back(::open("/dev/null", O_RDONLY | O_CLOEXEC));
    }
    ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &tight), 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(listener.port());
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    for (const int fd : clients) (void)::connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
    // The queue waits while nothing can take it: one rest, not a notifier firing without end.
    waitUntil([] { return false; }, 300);
    EXPECT_EQ(listener.rests(), 1);
    EXPECT_EQ(accepted, 0);
    ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &saved), 0);
    // After the rest the queued connections are taken.
    EXPECT_TRUE(waitUntil([&accepted] { return accepted == 3; }, 3000)) << accepted;
    for (const int fd : clients) ::close(fd);
    for (const int fd : fillers) ::close(fd);
}

TEST(NetworkStrangers, ASlowTalkerIsDroppedAtTheHelloDeadlineAndNeverHoldsTheGuestsPlace) {
    BusyHost host;
    host.play.setTimeouts({300ms, 10s});
    Socket slow(host.port());
    QDeadlineTimer dripping(2000);
    // A byte now and then, never a line: the place of the guest stays free meanwhile.
    Player guest(net::Side::Guest, 22);
    guest.play.join(QStringLiteral("127.0.0.1"), host.port(), host.play.joinCode());
    ASSERT_TRUE(waitUntil([&] {
        slow.say("G");
        return guest.play.session().connected();
    }));
    QDeadlineTimer started(0);
    ASSERT_TRUE(waitUntil([&] {
        slow.say("G");
        return slow.closedByPeer() || dripping.hasExpired();
    }));
    EXPECT_FALSE(dripping.hasExpired()) << "the slow talker was not dropped";
    EXPECT_EQ(host.play.newcomers(), 0u);
    EXPECT_TRUE(guest.play.session().connected());
    EXPECT_TRUE(host.told.empty() && guest.told.empty());
}

TEST(NetworkStrangers, AGuestThatNeverReadsIsLetGoAtTheOutboxLimit) {
    qt::LineLink::Limits limits;
    limits.maxQueuedBytes = 64 * 1024;
    BusyHost host(limits);
    Socket greedy(host.port(), 4096);
    ASSERT_TRUE(greedy.say(withCode("hello 3 ru\n", host.play.joinCode())));
    ASSERT_TRUE(waitUntil([&] { return host.play.session().connected(); }));
    // Clicks, never reading what comes back: the answers pile up on the host's side.
    std::string burst;
    for (int i = 0; i < 200; ++i) burst += i % 2 == 0 ? "click Button6\n" : "click MulGame\n";
    const bool dropped = waitUntil(
        [&] {
            greedy.say(burst);
            return !host.told.empty();
        },
        10000);
    ASSERT_TRUE(dropped) << "the host holds what a guest never reads";
    ASSERT_FALSE(host.told.empty());
    EXPECT_EQ(host.told.back(), playsOn(net::reasons::kNotReading)) << "the host's game goes on";
}

TEST(NetworkStrangers, ASecondGuestRightAfterTheFirstSaidByeIsTaken) {
    BusyHost host;
    {
        Socket first(host.port());
        first.say(withCode("hello 3 ru\n", host.play.joinCode()));
        ASSERT_TRUE(waitUntil([&] { return host.play.session().connected(); }));
        // Bye and a new connection at once: the old one is read to its end before the newcomer is judged.
        first.say("bye\n");
        Socket second(host.port());
        second.say(withCode("hello 3 ru\n", host.play.joinCode()));
        ASSERT_TRUE(waitUntil([&] { return host.play.session().connected() && host.told.size() == 1; }));
        EXPECT_FALSE(second.closedByPeer());
    }
}

TEST(NetworkStrangers, HoweverTheGuestLeavesTheHostsGameGoesOnWhereItStands) {
    struct Case {
        const char* how;
        bool moves;  // the guest makes a move of the game first
        std::function<void(Socket&)> leave;
        std::string reason;
    };
    const std::vector<Case> cases = {
        {"bye", true, [](Socket& s) { s.say("bye\n"); }, net::reasons::kOpponentLeft},
        {"a reset before any move: no place is held", false, [](Socket& s) { s.close(); },
         net::reasons::kDropped},
        {"silence", false, [](Socket&) {}, net::reasons::silent(0)},
        {"the hold runs out", true, [](Socket& s) { s.close(); }, net::reasons::notBack(1)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        BusyHost host(network_windows::quick(), true);
        host.play.keepDroppedGames(std::chrono::seconds(1));
        Socket guest(host.port());
        guest.say(withCode("hello 3 ru\n", host.play.joinCode()));
        std::string digest = guest.awaitLine("digest ");
        ASSERT_FALSE(digest.empty());
        guest.say(digest + "\n");
        if (c.moves) {
            guest.say("type EditName2 Борис\n");
            digest = guest.awaitLine("digest ");
            ASSERT_FALSE(digest.empty());
            guest.say(digest + "\n");
        }
        ASSERT_TRUE(waitUntil([&] { return host.play.session().connected() && host.play.session().idle(); }));
        const std::size_t history = host.play.session().history().size();
        c.leave(guest);
        if (!c.moves) {
            ASSERT_TRUE(waitUntil([&] { return !host.play.session().linked(); }));
            EXPECT_FALSE(host.play.holding());
        }
        ASSERT_TRUE(waitUntil([&] { return !host.told.empty(); }, 5000));
        EXPECT_EQ(host.told, std::vector<QString>{playsOn(c.reason)});
        EXPECT_FALSE(host.play.holding());
        EXPECT_TRUE(host.w.EditName1.visible()) << "the host's game is where it stood";
        EXPECT_EQ(host.play.session().history().size(), history) << "nothing added for the guest that left";
        // Both heroes are the host's: it types the second name itself.
        widget_tests::typeInto(host.window, host.w.EditName2, QStringLiteral("Вера"));
        EXPECT_EQ(host.w.EditName2.text(), "Вера");
    }
}

TEST(NetworkStrangers, ADroppedGuestComesBackToItsHeldPlaceAndAStrangerIsRefusedMeanwhile) {
    BusyHost host({}, true);
    host.play.keepDroppedGames(std::chrono::seconds(30));
    std::string token, digest;
    std::size_t lines = 0;
    {
        Socket guest(host.port());
        guest.say(withCode("hello 3 ru\n", host.play.joinCode()));
        const std::string seat = guest.awaitLine("seat ");
        ASSERT_FALSE(seat.empty());
        token = seat.substr(5);
        digest = guest.awaitLine("digest ");
        ASSERT_FALSE(digest.empty());
        guest.say(digest + "\n");
        // A move of the guest's own: its place is held when its link drops.
        guest.say("type EditName2 Борис\n");
        digest = guest.awaitLine("digest ");
        ASSERT_FALSE(digest.empty()) << guest.lines.back();
        lines = host.play.session().history().size();
        guest.say(digest + "\n");
        ASSERT_TRUE(waitUntil([&] { return host.play.session().idle(); }));
    }  // closed without a bye: a dropped link
    ASSERT_TRUE(waitUntil([&] { return host.play.holding(); }));
    EXPECT_TRUE(host.window.windowTitle().startsWith(QStringLiteral("Quillor-Torvel — связь потеряна, ждём соперника ещё ")))
        << host.window.windowTitle().toStdString();
    EXPECT_TRUE(host.told.empty());
    // The host plays its own part meanwhile: its name.
    widget_tests::typeInto(host.window, host.w.EditName1, QStringLiteral("Аня"));
    {
        Socket stranger(host.port());
        stranger.say(withCode("hello 3 ru\n", host.play.joinCode()));
        EXPECT_EQ(stranger.awaitLine("bye"), "bye хозяин ждёт возвращения другого соперника");
    }
    EXPECT_TRUE(host.play.holding());
    // The guest comes back with its token and the count of lines it has.
    Socket back(host.port());
    back.say(withCode("hello 3 ru " + token + " " + std::to_string(lines) + "\n", host.play.joinCode()));
    EXPECT_EQ(back.awaitLine("seat "), "seat " + token);
    const std::size_t afterSeat = back.taken;
    const std::string now = back.awaitLine("digest ");
    // Between the seat and the digest came only what it missed: the host's typing.
    const std::vector<std::string> missed(back.lines.begin() + static_cast<std::ptrdiff_t>(afterSeat),
                                          back.lines.begin() + static_cast<std::ptrdiff_t>(back.taken) - 1);
    EXPECT_EQ(missed.size(), host.play.session().history().size() - lines);
    ASSERT_FALSE(missed.empty());
    EXPECT_EQ(missed.back(), "type EditName1 Аня");
    EXPECT_EQ(now, "digest " + [&] {
        char hex[17];
        std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(host.table.digest()));
        return std::string(hex);
    }());
    back.say(now + "\n");
    ASSERT_TRUE(waitUntil([&] { return host.play.session().connected() && host.play.session().idle(); }));
    EXPECT_FALSE(host.play.holding());
    EXPECT_EQ(host.window.windowTitle(), QStringLiteral("Quillor-Torvel — сетевая игра с 127.0.0.1"));
    EXPECT_TRUE(host.told.empty());
}

// A host written here: a listening socket on loopback, answering a guest by hand.
struct Listener {
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    std::uint16_t port = 0;
    Listener() {
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        EXPECT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a), 0);
        EXPECT_EQ(::listen(fd, 4), 0);
        socklen_t length = sizeof a;
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &length);
        port = ntohs(a.sin_port);
    }
    ~Listener() { ::close(fd); }
    // The next connection, once one came (an empty socket after the wait).
    std::unique_ptr<Socket> next(int ms = 5000) {
        auto s = std::make_unique<Socket>();
        (void)waitUntil(
            [&] {
                pollfd p{fd, POLLIN, 0};
                if (::poll(&p, 1, 0) > 0) s->fd = ::accept(fd, nullptr, nullptr);
                return s->fd >= 0;
            },
            ms);
        return s;
    }
};

TEST(NetworkStrangers, AGuestWhoseLinkDropsComesBackByItselfWithItsPlaceAndCountsDown) {
    Listener host;
    Player guest(net::Side::Guest, 22);
    guest.play.keepDroppedGames(std::chrono::seconds(30));
    guest.play.join(QStringLiteral("127.0.0.1"), host.port, "123456");
    const std::string token = "0123456789abcdef0123456789abcdef";
    {
        auto first = host.next();
        ASSERT_GE(first->fd, 0);
        EXPECT_EQ(first->awaitLine("hello"), "hello 3 ru 123456");
        first->say("hello 3 ru\nseat " + token + "\nclick Newgame\n");
        ASSERT_TRUE(waitUntil([&] { return guest.w.gold400.visible(); }));
        char hex[17];
        std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(guest.table.digest()));
        first->say(std::string("digest ") + hex + "\n");
        EXPECT_FALSE(first->awaitLine("digest ").empty());
    }  // the host's end goes: a dropped link
    ASSERT_TRUE(waitUntil([&] { return guest.play.holding(); }));
    EXPECT_TRUE(guest.w.gold400.visible()) << "the game stays where it stood";
    EXPECT_TRUE(guest.window.windowTitle().startsWith(
        QStringLiteral("Quillor-Torvel — связь потеряна, переподключение к 127.0.0.1, ещё ")))
        << guest.window.windowTitle().toStdString();
    widget_tests::clickOn(guest.window, guest.w.gold400);
    EXPECT_TRUE(guest.w.gold400.visible()) << "no game input while it comes back";
    auto again = host.next();
    ASSERT_GE(again->fd, 0);
    EXPECT_EQ(again->awaitLine("hello"), "hello 3 ru 123456 " + token + " 1");
    // Esc gives up: back to the main menu as today, told why.
    QTest::keyClick(&guest.window, Qt::Key_Escape);
    ASSERT_TRUE(waitUntil([&] { return !guest.told.empty(); }));
    EXPECT_FALSE(guest.play.holding());
    EXPECT_TRUE(guest.w.Newgame.visible());
    EXPECT_EQ(guest.window.windowTitle(), QStringLiteral("Quillor-Torvel"));
}

TEST(NetworkStrangers, TheGuestsClicksWhileItConnectsChangeNothingAndEscGivesUp) {
    // A host whose queue of connections is full: the guest's attempt waits unanswered.
    const int listening = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(::bind(listening, reinterpret_cast<sockaddr*>(&a), sizeof a), 0);
    ASSERT_EQ(::listen(listening, 0), 0);
    socklen_t length = sizeof a;
    ::getsockname(listening, reinterpret_cast<sockaddr*>(&a), &length);
    const std::uint16_t port = ntohs(a.sin_port);
    std::vector<std::unique_ptr<Socket>> fillers;
    for (int i = 0; i < 3; ++i) {
        const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
        (void)::connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
        spin(20);
        auto s = std::make_unique<Socket>();
        s->fd = fd;
        fillers.push_back(std::move(s));
    }
    {
        Player guest(net::Side::Guest, 22);
        guest.play.setTimeouts({10s, 400ms});
        const std::uint64_t before = guest.table.digest();
        guest.play.join(QStringLiteral("127.0.0.1"), port, "123456");
        EXPECT_TRUE(guest.play.joining());
        EXPECT_EQ(guest.window.windowTitle(),
                  QStringLiteral("Quillor-Torvel — подключение к 127.0.0.1:%1…").arg(port));
        widget_tests::clickOn(guest.window, guest.w.Newgame);
        widget_tests::clickOn(guest.window, guest.w.MulGame);
        EXPECT_EQ(guest.table.digest(), before) << "a click while joining changed the game";
        EXPECT_TRUE(guest.w.Newgame.visible());
        // The attempt ends by itself at the timeout, with its reason.
        ASSERT_TRUE(waitUntil([&] { return !guest.told.empty(); }, 5000));
        EXPECT_TRUE(guest.told.front().startsWith(QStringLiteral("не удалось соединиться с 127.0.0.1:")))
            << guest.told.front().toStdString();
        EXPECT_FALSE(guest.play.joining());
        EXPECT_EQ(guest.window.windowTitle(), QStringLiteral("Quillor-Torvel"));
        widget_tests::clickOn(guest.window, guest.w.Newgame);
        EXPECT_TRUE(guest.w.gold400.visible()) << "a local game once the attempt ended";
    }
    {
        Player guest(net::Side::Guest, 23);
        guest.play.join(QStringLiteral("127.0.0.1"), port, "123456");
        QTest::keyClick(&guest.window, Qt::Key_Escape);
        EXPECT_FALSE(guest.play.joining());
        EXPECT_FALSE(guest.w.closed()) << "Esc gives up joining, not the program";
        EXPECT_EQ(guest.window.windowTitle(), QStringLiteral("Quillor-Torvel"));
        spin(50);
        EXPECT_TRUE(guest.told.empty());
    }
    ::close(listening);
}

}  // namespace
