// Two programs over loopback when something goes wrong, and what each side is told:
// the faults a fake peer commits, a second guest while one plays, a port in use or
// no host to join, a guest of another language, an English game's captions and
// messages, and the system's errors in the game's language.
#include <gtest/gtest.h>

#include <QMessageBox>
#include <QTcpServer>
#include <QTcpSocket>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <memory>
#include <netdb.h>
#include <string>
#include <vector>

#include "app/network_play.h"
#include "app/network_table.h"
#include "network_windows.h"
#include "support.h"
#include "support/cyrillic.h"

namespace {

using namespace network_windows;
using A = ui::Action;

// A peer written here: it speaks lines on a plain socket.
struct FakePeer {
    QTcpSocket socket;
    std::vector<std::string> heard;
    std::string code;  // the host's join code, put into every hello it says

    bool connectTo(quint16 port) {
        socket.connectToHost(QHostAddress::LocalHost, port);
        return socket.waitForConnected(kWaitMs);
    }
    void say(const QByteArray& bytes) {
        socket.write(code.empty() ? bytes : QByteArray::fromStdString(withCode(bytes.toStdString(), code)));
        socket.flush();
    }
    // Reads lines until one starts with the prefix; the line, or empty after the wait.
    std::string awaitLine(const std::string& prefix) {
        std::string found;
        (void)waitUntil(
            [&] {
                while (socket.canReadLine()) {
                    std::string line = socket.readLine().toStdString();
                    if (!line.empty() && line.back() == '\n') line.pop_back();
                    heard.push_back(line);
                    if (line.rfind(prefix, 0) == 0) {
                        found = line;
                        return true;
                    }
                }
                return false;
            },
            kWaitMs);
        return found;
    }
    // Says hello and confirms the host's first digest, as a real guest would.
    void greet() {
        say("hello 3 ru\n");
        const std::string digest = awaitLine("digest ");
        ASSERT_FALSE(digest.empty());
        say(QByteArray::fromStdString(digest + "\n"));
    }
};

TEST(NetworkWindows, AFaultyGuestIsCutOffWithItsReasonAndTheHostTakesTheNextGuest) {
    Host host(quick());
    struct Case {
        const char* what;
        std::function<void(FakePeer&)> act;
        std::string reason;
    };
    const std::vector<Case> cases = {
        {"garbage", [](FakePeer& f) { f.say("\x01\x02garbage\xff\n"); }, net::reasons::badLine("\x01\x02garbage?")},
        {"wrong version", [](FakePeer& f) { f.say("hello 7\n"); }, net::reasons::badVersion(7)},
        {"huge line",
         [](FakePeer& f) {
             f.greet();
             f.say(QByteArray(100 * 1024, 'x'));
         },
         net::reasons::kTooLong},
        {"press",
         [](FakePeer& f) {
             f.greet();
             f.say("press Button1\n");
         },
         net::reasons::notAllowed("press")},
        {"out of turn",
         [](FakePeer& f) {
             f.greet();
             f.say("click Golova\n");
         },
         net::reasons::outOfTurn("click Golova")},
        {"silent", [](FakePeer& f) { f.greet(); }, net::reasons::silent(0)},
        {"drops",
         [](FakePeer& f) {
             f.greet();
             f.socket.disconnectFromHost();
         },
         net::reasons::kDropped},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::size_t before = host.endings.size();
        FakePeer fake;
        fake.code = host.play.joinCode();
        ASSERT_TRUE(fake.connectTo(host.play.port()));
        ASSERT_EQ(fake.awaitLine("hello "), "hello 3 ru");
        c.act(fake);
        ASSERT_TRUE(waitUntil([&] { return host.endings.size() > before; }, kWaitMs));
        EXPECT_EQ(host.endings.back().toStdString(), c.reason);
        if (c.reason != net::reasons::kDropped) {
            EXPECT_EQ(fake.awaitLine("bye"), "bye " + c.reason) << "the guest is told why";
        }
        EXPECT_TRUE(host.w.Newgame.visible());
        EXPECT_FALSE(host.w.closed());
    }
    // After all of them a real guest joins and plays.
    Player guest(net::Side::Guest, 5, quick());
    guest.play.join(QStringLiteral("127.0.0.1"), host.play.port(), host.play.joinCode());
    ASSERT_TRUE(waitUntil([&] { return caughtUp(host, guest); }));
    widget_tests::clickOn(guest.window, guest.w.Newgame);
    ASSERT_TRUE(waitUntil([&] { return host.w.gold400.visible() && guest.play.session().idle(); }, kWaitMs));
    EXPECT_EQ(differences(guest.everything(), host.everything()), "");
}

TEST(NetworkWindows, ASecondGuestWhileOneIsPlayingIsSentAway) {
    Duel d;
    FakePeer second;
    ASSERT_TRUE(second.connectTo(d.host.play.port()));
    // The refusal must not disturb the pair already connected, so the lines below check the link
    // and then play a step over it.
    EXPECT_EQ(second.awaitLine("bye"), "bye хозяин уже играет с другим соперником");
    EXPECT_TRUE(d.joined());
    d.click(d.guest, d.guest.w.Newgame);
    EXPECT_TRUE(d.host.w.gold400.visible());
}

TEST(NetworkWindows, AFaultyHostIsLeftWithItsReason) {
    for (const auto& [lines, reason] : std::vector<std::pair<QByteArray, std::string>>{
             {"hello 4\n", net::reasons::badVersion(4)},
             {"hello 3 ru\nexpect hod=1\n", net::reasons::notAllowed("expect")},
             {"hello 3 ru\ndraws 4\nclick Button4\ndigest 0000000000000000\n", net::reasons::kDesync},
             {"hello 3 ru\nclick StaticText1\n", net::reasons::kDesync}}) {
        QTcpServer server;
        ASSERT_TRUE(server.listen(QHostAddress::LocalHost, 0));
        Player guest(net::Side::Guest, 9, quick());
        guest.play.join(QStringLiteral("127.0.0.1"), server.serverPort(), "123456");
        ASSERT_TRUE(waitUntil([&] { return server.hasPendingConnections(); }, kWaitMs));
        QTcpSocket* peer = server.nextPendingConnection();
        peer->write(lines);
        ASSERT_TRUE(waitUntil([&] { return !guest.endings.empty(); }, kWaitMs));
        EXPECT_EQ(guest.endings.front().toStdString(), reason);
        EXPECT_TRUE(guest.shell.requests().empty());
        EXPECT_TRUE(guest.w.Newgame.visible());
    }
}

// An English network game: the caption and every reason a message box shows are
// English; only the names the players typed are Cyrillic.
TEST(NetworkWindows, AnEnglishGameShowsItsCaptionAndMessagesInEnglish) {
    const auto english = [](const QString& shown) {
        return !testing_support::hasCyrillic(shown.toStdString()) && !shown.isEmpty();
    };
    {
        auto d = std::make_unique<Duel>(qt::LineLink::Limits{}, true, text::Language::English);
        for (Player* p : {static_cast<Player*>(&d->host), &d->guest})
            EXPECT_EQ(p->window.windowTitle(), QStringLiteral("Quillor-Torvel — network game with 127.0.0.1"));
        d->click(d->guest, d->guest.w.Newgame);
        d->click(d->host, d->host.w.gold400);
        widget_tests::typeInto(d->host.window, d->host.w.EditName1, QStringLiteral("Аня"));
        d->settle();
        d->expectSame();
        EXPECT_EQ(d->guest.w.EditName1.text(), "Аня");
        EXPECT_TRUE(english(d->guest.window.windowTitle()));
        d->guest.window.close();
        ASSERT_TRUE(waitUntil([&d] { return !d->host.endings.empty(); }, kWaitMs));
        EXPECT_EQ(d->host.endings.front(), QStringLiteral("your opponent has left the game"));
        EXPECT_EQ(d->host.window.windowTitle(), QStringLiteral("Quillor-Torvel"));
    }
    // The faults a guest commits, told in English to the host and, on the wire, to the guest.
    Host host(quick(), true, text::Language::English);
    const std::vector<std::pair<QByteArray, QString>> faults = {
        {"<b>garbage</b>\n",
         QStringLiteral("your opponent sent a line this game does not understand: <b>garbage</b>")},
        {"hello 1\n", QStringLiteral("your opponent has an older version of the network game (1; this one is 3): it must be updated")},
        {"hello 3 en\npress Button1\n", QStringLiteral("your opponent sent a command that is not allowed: press")},
        {"hello 3 en\n", QStringLiteral("your opponent has not answered for 0 s")},
    };
    for (const auto& [lines, reason] : faults) {
        SCOPED_TRACE(lines.toStdString());
        const std::size_t before = host.endings.size();
        FakePeer fake;
        fake.code = host.play.joinCode();
        ASSERT_TRUE(fake.connectTo(host.play.port()));
        ASSERT_EQ(fake.awaitLine("hello "), "hello 3 en");
        fake.say(lines);
        ASSERT_TRUE(waitUntil([&] { return host.endings.size() > before; }, kWaitMs));
        EXPECT_EQ(host.endings.back(), reason);
        EXPECT_TRUE(english(host.endings.back()));
        EXPECT_EQ(fake.awaitLine("bye"), "bye " + reason.toStdString());
        EXPECT_EQ(host.window.windowTitle(), QStringLiteral("Quillor-Torvel"));
        // The box that tells the player, with the opponent's line as plain text, never markup.
        app::showEnding(host.window, host.endings.back());
        auto* box = host.window.findChild<QMessageBox*>();
        ASSERT_TRUE(box);
        EXPECT_EQ(box->text(), app::capitalised(reason));
        EXPECT_EQ(box->textFormat(), Qt::PlainText);
        for (const QAbstractButton* button : box->buttons()) EXPECT_TRUE(english(button->text()));
        EXPECT_FALSE(testing_support::hasCyrillic(box->windowTitle().toStdString()));
        delete box;
    }
}

// Two languages cannot share one game: both sides part at hello, each saying which
// language plays where in its own, and the host takes the next guest.
TEST(NetworkWindows, AGuestOfAnotherLanguageIsToldSoAndTheHostTakesTheNextGuest) {
    Host host(quick(), true, text::Language::English);
    host.window.show();
    {
        Player russian(net::Side::Guest, 7, quick(), true, text::Language::Russian);
        russian.play.join(QStringLiteral("127.0.0.1"), host.play.port(), host.play.joinCode());
        ASSERT_TRUE(waitUntil([&] { return !host.endings.empty() && !russian.endings.empty(); }, kWaitMs));
        EXPECT_EQ(host.endings.front(), QStringLiteral("the host plays in English and the guest in Russian; both "
                                                       "must play in one language (--language)"));
        EXPECT_EQ(russian.endings.front(), QStringLiteral("хозяин играет на английском, гость — на русском: играть "
                                                          "можно только на одном языке (--language)"));
        EXPECT_EQ(russian.endings.size(), 1u);
        EXPECT_EQ(russian.window.windowTitle(), QStringLiteral("Quillor-Torvel"));
    }
    Player english(net::Side::Guest, 8, quick(), true, text::Language::English);
    english.play.join(QStringLiteral("127.0.0.1"), host.play.port(), host.play.joinCode());
    ASSERT_TRUE(waitUntil([&] { return caughtUp(host, english); }));
    EXPECT_EQ(english.window.windowTitle(), QStringLiteral("Quillor-Torvel — network game with 127.0.0.1"));
    widget_tests::clickOn(english.window, english.w.MulGame);
    ASSERT_TRUE(waitUntil([&] { return host.w.gold400.visible() && english.play.session().idle(); }, kWaitMs));
    EXPECT_EQ(differences(english.everything(), host.everything()), "");
    EXPECT_EQ(host.endings.size(), 1u);
}

TEST(NetworkWindows, APortInUseOrAnAddressThatIsNoneIsRefusedWithItsReason) {
    Host first;
    Host second;
    // listen() returns the reason as text. The rest of this message is left unchecked because the
    // port number differs from run to run.
    const QString busy = second.play.listen(QStringLiteral("127.0.0.1"), first.play.port());
    EXPECT_TRUE(busy.startsWith(QStringLiteral("cannot listen on 127.0.0.1, port "))) << busy.toStdString();
    // With port 0 no port can be in use, so the address, with five parts instead of four, is the
    // only ground for refusal.
    EXPECT_EQ(second.play.listen(QStringLiteral("1.2.3.4.5"), 0), QStringLiteral("not an address to listen on: 1.2.3.4.5"));
}

TEST(NetworkWindows, ANoHostToJoinIsReported) {
    QTcpServer closed;
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost, 0));
    const quint16 port = closed.serverPort();
    closed.close();
    Player guest(net::Side::Guest, 9);
    guest.play.join(QStringLiteral("127.0.0.1"), port, "123456");
    ASSERT_TRUE(waitUntil([&] { return !guest.endings.empty(); }, kWaitMs));
    EXPECT_TRUE(guest.endings.front().startsWith(QStringLiteral("не удалось соединиться с 127.0.0.1:")));
    // The refusal in the game's language, not the system's.
    EXPECT_TRUE(guest.endings.front().endsWith(QStringLiteral(": в соединении отказано")))
        << guest.endings.front().toStdString();
    Player english(net::Side::Guest, 10, {}, false, text::Language::English);
    english.play.join(QStringLiteral("127.0.0.1"), port, "123456");
    ASSERT_TRUE(waitUntil([&] { return !english.endings.empty(); }, kWaitMs));
    EXPECT_EQ(english.endings.front(), QStringLiteral("could not connect to 127.0.0.1:%1: the connection was refused").arg(port));
}

// The common system errors come from the catalogue in the game's language; any
// other keeps the system's words. A message shown to the player begins with a capital.
TEST(NetworkWindows, SystemErrorsInTheGamesLanguageAndMessagesWithACapital) {
    // nameLookup tells which set the code belongs to: errno values and getaddrinfo's EAI_ values
    // are separate numberings, each with its own function for the text.
    struct Case {
        int code;
        bool nameLookup;
        const char* russian;
        const char* english;
    } cases[] = {
        {ECONNREFUSED, false, "в соединении отказано", "the connection was refused"},
        {ETIMEDOUT, false, "время ожидания соединения истекло", "the connection timed out"},
        {EHOSTUNREACH, false, "компьютер недоступен", "the computer cannot be reached"},
        {ENETUNREACH, false, "сеть недоступна", "the network cannot be reached"},
        {EAI_NONAME, true, "такое имя не найдено", "no computer has that name"},
        {EAI_AGAIN, true, "имя сейчас не удаётся найти: служба имён не отвечает",
         "the name cannot be looked up now: the name service does not answer"},
    };
    for (const Case& c : cases) {
        // The input is taken from the C library at run time, so the test does not depend on one
        // system's exact wording.
        const QString system = QString::fromLocal8Bit(c.nameLookup ? gai_strerror(c.code) : std::strerror(c.code));
        SCOPED_TRACE(system.toStdString());
        EXPECT_EQ(app::systemErrorText(system, text::Language::Russian), QString::fromUtf8(c.russian));
        EXPECT_EQ(app::systemErrorText(system, text::Language::English), QString::fromUtf8(c.english));
    }
    const QString other = QString::fromLocal8Bit(std::strerror(EACCES));
    EXPECT_EQ(app::systemErrorText(other, text::Language::Russian), other);

    // Only the first letter changes; the "x" after the colon stays small. The empty string below
    // has no first letter and must come back empty.
    EXPECT_EQ(app::capitalised(QStringLiteral("соединение закрыто: x")), QStringLiteral("Соединение закрыто: x"));
    EXPECT_EQ(app::capitalised(QStringLiteral("connection closed")), QStringLiteral("Connection closed"));
    EXPECT_EQ(app::capitalised(QString()), QString());
    QWidget window;
    app::showEnding(window, QStringLiteral("соперник вышел из игры"));
    auto* box = window.findChild<QMessageBox*>();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->text(), QStringLiteral("Соперник вышел из игры"));
    box->close();
}

}  // namespace
