// Two windows on loopback, each with its own game, joined over TCP: whole games
// clicked from both windows, the guest watching a single-player game, refusals,
// the faults a fake peer commits, a second guest after a failed one, and random
// actions from both sides with no digest difference.
#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QImage>
#include <QMessageBox>
#include <QTimer>
#include <QTcpServer>
#include <QTcpSocket>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <netdb.h>
#include <memory>
#include <random>

#include "app/network_table.h"
#include "journal/state_report.h"
#include "app/network_play.h"
#include "support.h"
#include "support/cyrillic.h"

namespace {

using namespace std::chrono_literals;
using A = ui::Action;

constexpr int kWaitMs = 5000;  // every wait ends by itself

// Runs the event loop until the condition holds or the time is up. Unlike
// QTest::qWaitFor it sleeps only until the next event, so a round trip on
// loopback costs what it costs, not a 10 ms nap.
template <class Condition>
bool waitUntil(Condition done, int ms = kWaitMs) {
    QDeadlineTimer deadline(ms);
    QTimer wake;  // the longest nap while nothing comes
    wake.start(20);
    while (!done()) {
        if (deadline.hasExpired()) return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return true;
}

// The keys where two sides differ, for the message of a failed comparison.
std::string differences(const std::vector<journal::Property>& a, const std::vector<journal::Property>& b) {
    std::string text;
    for (std::size_t i = 0; i < std::min(a.size(), b.size()); ++i)
        if (a[i] != b[i]) text += a[i].first + "=" + a[i].second + " | " + b[i].first + "=" + b[i].second + "\n";
    return text;
}

qt::LineLink::Limits quick() {
    qt::LineLink::Limits l;
    l.keepAlive = 50ms;
    l.silence = 400ms;
    return l;
}

// One program: its game with scripted live services, its window, its network play.
struct Player {
    Player(net::Side side, std::uint32_t seed, qt::LineLink::Limits limits = {}, bool shown = true,
           text::Language gameLanguage = text::Language::Russian)
        : language(gameLanguage), play(side, table, window, limits) {
        random.fallback(seed);
        clock.set(1700000000 + seed);
        QObject::connect(&play, &app::NetworkPlay::ended, [this](const QString& r) { endings.push_back(r); });
        if (!shown) return;
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
    platform::ScriptedRandom random;
    platform::FixedClock clock;
    platform::RecordingShell shell;
    text::Language language;
    app::NetworkTable table{random, clock, shell, language};
    window::MainWindow& w = table.window();
    qt::Window window{table.window()};
    app::NetworkPlay play;
    std::vector<QString> endings;

    const game::GameState& s() const { return table.game().s; }
    std::vector<journal::Property> everything() const {
        auto keys = journal::stateProperties(s());
        for (const ui::Control* c : w.controls())
            for (auto& p : journal::controlProperties(*c, true)) keys.push_back(std::move(p));
        return keys;
    }
};

struct Host : Player {
    explicit Host(qt::LineLink::Limits limits = {}, bool shown = true,
                  text::Language gameLanguage = text::Language::Russian)
        : Player(net::Side::Host, 11, limits, shown, gameLanguage) {
        EXPECT_TRUE(play.listen(QStringLiteral("127.0.0.1"), 0).isEmpty());
    }
};

// The guest has joined and stands where the host stands.
bool caughtUp(const Player& host, const Player& guest) {
    return guest.play.session().connected() && host.play.session().idle() && guest.play.session().idle() &&
           host.table.digest() == guest.table.digest();
}

struct Duel {
    explicit Duel(qt::LineLink::Limits limits = {}, bool shown = true,
                  text::Language language = text::Language::Russian)
        : host(limits, shown, language), guest(net::Side::Guest, 22, limits, shown, language) {
        guest.play.join(QStringLiteral("127.0.0.1"), host.play.port());
        EXPECT_TRUE(waitUntil([this] { return joined(); }, kWaitMs));
        settle();
    }
    Host host;
    Player guest;

    bool joined() const { return host.play.session().connected() && guest.play.session().connected(); }
    // Waits until nothing is in flight between the two.
    void settle() {
        EXPECT_TRUE(waitUntil(
            [this] {
                return host.play.session().idle() && guest.play.session().idle() &&
                       host.table.digest() == guest.table.digest();
            },
            kWaitMs));
    }
    void expectSame() const {
        EXPECT_EQ(differences(host.everything(), guest.everything()), "");
        EXPECT_EQ(host.table.digest(), guest.table.digest());
    }
    // Both windows show the same picture.
    void expectSamePicture(const QString& name) {
        for (Player* p : {static_cast<Player*>(&host), &guest})
            if (QWidget* f = p->window.focusWidget()) f->clearFocus();
        const QImage a = host.window.grab().toImage();
        const QImage b = guest.window.grab().toImage();
        widget_tests::screenshot(host.window, name + QStringLiteral("_host"));
        widget_tests::screenshot(guest.window, name + QStringLiteral("_guest"));
        EXPECT_EQ(a, b) << "the two windows differ";
    }
    // Clicks on a side's window, and waits for the answer.
    void click(Player& p, const ui::Control& c) {
        widget_tests::clickOn(p.window, c);
        settle();
    }
};

TEST(NetworkWindows, TwoPlayersClickFromBothWindowsToTheWinner) {
    Duel d;
    EXPECT_EQ(d.host.window.windowTitle(), QStringLiteral("Quillor-Torvel — сетевая игра с 127.0.0.1"));
    EXPECT_EQ(d.guest.window.windowTitle(), QStringLiteral("Quillor-Torvel — сетевая игра с 127.0.0.1"));
    Host& h = d.host;
    Player& g = d.guest;

    d.click(g, g.w.Newgame);
    d.click(h, h.w.gold400);
    widget_tests::typeInto(h.window, h.w.EditName1, QStringLiteral("Аня"));
    widget_tests::typeInto(g.window, g.w.EditName2, QStringLiteral("Борис"));
    d.settle();
    EXPECT_EQ(h.w.EditName2.text(), "Борис");
    EXPECT_EQ(g.w.EditName1.text(), "Аня");
    d.click(g, g.w.Savenames);
    widget_tests::chooseIn(h.window, h.w.ChooseHero1, 2);
    widget_tests::chooseIn(g.window, g.w.ChooseHero2, 5);
    d.settle();
    EXPECT_EQ(h.w.ChooseHero2.index(), 5);
    d.click(h, h.w.Saveclases);
    for (int i = 0; i < 20; ++i) {
        d.click(h, i % 2 ? h.w.SilaProkachka1 : h.w.KoncProkachka1);
        d.click(g, g.w.LovkProkachka2);
    }
    d.click(h, h.w.KonecProkachka);
    d.click(h, h.w.Art6);
    d.click(h, h.w.KonecShop1);
    d.click(g, g.w.Art7);
    d.click(g, g.w.KonecShop1);
    ASSERT_TRUE(g.w.Golova.visible());
    d.expectSamePicture(QStringLiteral("network_battle"));
    for (int move = 0; move < 2000 && h.w.Golova.visible(); ++move) {
        Player& mover = h.s().hod == 1 ? static_cast<Player&>(h) : g;
        d.click(mover, mover.w.Zivot);
    }
    EXPECT_TRUE(g.w.Label5.visible());
    EXPECT_TRUE(d.joined());
    d.expectSame();
    d.expectSamePicture(QStringLiteral("network_winner"));
    EXPECT_TRUE(h.endings.empty() && g.endings.empty());
}

TEST(NetworkWindows, TheGuestWatchesASinglePlayerGameAndItsClicksAreRefused) {
    Duel d;
    Host& h = d.host;
    Player& g = d.guest;
    d.click(h, h.w.MulGame);
    d.click(g, g.w.gold500);  // refused: the host plays
    EXPECT_TRUE(g.w.gold500.visible());
    d.click(h, h.w.gold500);
    widget_tests::typeInto(g.window, g.w.EditName1, QStringLiteral("чужой"));
    d.settle();
    EXPECT_EQ(qobject_cast<QLineEdit*>(g.window.widget(g.w.EditName1))->text(), QStringLiteral("Player1"))
        << "a refused edit shows the game's text again";
    EXPECT_EQ(h.w.EditName1.text(), "Player1");
    d.click(h, h.w.Savenames);
    d.click(h, h.w.Saveclases);
    for (int i = 0; i < 20; ++i) d.click(h, h.w.SilaProkachka1);
    d.click(h, h.w.KonecProkachka);
    d.click(h, h.w.KonecShop1);
    for (int move = 0; move < 500 && h.w.Golova.visible(); ++move) {
        d.click(g, g.w.Golova);  // refused
        d.click(h, h.w.Golova);
    }
    EXPECT_TRUE(g.w.Label5.visible());
    d.expectSame();
    EXPECT_TRUE(d.joined());
}

TEST(NetworkWindows, TheOtherSidesControlsAreRefusedInTheWindow) {
    Duel d;
    Host& h = d.host;
    Player& g = d.guest;
    d.click(h, h.w.Newgame);
    d.click(h, h.w.gold650);
    const auto before = h.everything();
    widget_tests::typeInto(h.window, h.w.EditName2, QStringLiteral("x"));
    widget_tests::typeInto(g.window, g.w.EditName1, QStringLiteral("y"));
    d.settle();
    EXPECT_EQ(h.everything(), before);
    EXPECT_EQ(qobject_cast<QLineEdit*>(h.window.widget(h.w.EditName2))->text(), QStringLiteral("Player2"));
    d.click(g, g.w.Savenames);
    widget_tests::chooseIn(h.window, h.w.ChooseHero2, 4);
    d.settle();
    EXPECT_EQ(h.w.ChooseHero2.index(), 0);
    EXPECT_TRUE(qobject_cast<qt::RadioGroupBox*>(h.window.widget(h.w.ChooseHero2))->item(0)->isChecked());
    d.expectSame();
}

// Both windows connected, a battle shown; keys strike for whoever's move it is, and only for them.
TEST(NetworkWindows, BattleKeysAnswerToTheSideWhoseMoveItIs) {
    Duel d;
    Host& h = d.host;
    Player& g = d.guest;
    for (const ui::Control* c : {&h.w.Newgame, &h.w.gold400, &h.w.Savenames, &h.w.Saveclases}) d.click(h, *c);
    for (int i = 0; i < 20; ++i) {
        d.click(h, h.w.SilaProkachka1);
        d.click(g, g.w.SilaProkachka2);
    }
    d.click(h, h.w.KonecProkachka);
    d.click(h, h.w.KonecShop1);
    d.click(g, g.w.KonecShop1);
    ASSERT_EQ(h.s().hod, 1);
    QTest::keyClick(&g.window, Qt::Key_1);
    d.settle();
    EXPECT_EQ(h.s().hod, 1) << "the guest struck on the host's move";
    QTest::keyClick(&h.window, Qt::Key_1);
    d.settle();
    EXPECT_EQ(h.s().hod, 2);
    QTest::keyClick(&g.window, Qt::Key_2);
    d.settle();
    EXPECT_EQ(g.s().hod, 1);
    d.expectSame();
}

TEST(NetworkWindows, WhenOneSideLeavesTheOtherPlaysOnLocallyFromTheMainMenu) {
    auto d = std::make_unique<Duel>();
    d->click(d->host, d->host.w.Newgame);
    d->guest.window.close();
    ASSERT_TRUE(waitUntil([&d] { return !d->host.endings.empty(); }, kWaitMs));
    EXPECT_EQ(d->host.endings.front(), QString::fromUtf8(net::reasons::kOpponentLeft));
    EXPECT_TRUE(d->host.w.Newgame.visible()) << "back on the main menu";
    EXPECT_EQ(d->host.window.windowTitle(), QStringLiteral("Quillor-Torvel"));
    EXPECT_TRUE(d->guest.w.closed());
    EXPECT_TRUE(d->guest.endings.empty()) << "the side that leaves is told nothing";

    // The host, a local game again, takes the next guest, who starts where the host stands.
    d->click(d->host, d->host.w.Newgame);
    Player next(net::Side::Guest, 33);
    next.play.join(QStringLiteral("127.0.0.1"), d->host.play.port());
    ASSERT_TRUE(waitUntil([&] { return caughtUp(d->host, next); }));
    EXPECT_EQ(differences(next.everything(), d->host.everything()), "");
}

TEST(NetworkWindows, KeepAlivesHoldAQuietConnection) {
    Duel d(quick());
    QTest::qWait(1000);  // more than twice the silence limit, with nothing played
    EXPECT_TRUE(d.joined());
    EXPECT_TRUE(d.host.endings.empty() && d.guest.endings.empty());
}

// A peer written here: it speaks lines on a plain socket.
struct FakePeer {
    QTcpSocket socket;
    std::vector<std::string> heard;

    bool connectTo(quint16 port) {
        socket.connectToHost(QHostAddress::LocalHost, port);
        return socket.waitForConnected(kWaitMs);
    }
    void say(const QByteArray& bytes) {
        socket.write(bytes);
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
        say("hello 2 ru\n");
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
        ASSERT_TRUE(fake.connectTo(host.play.port()));
        ASSERT_EQ(fake.awaitLine("hello "), "hello 2 ru");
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
    guest.play.join(QStringLiteral("127.0.0.1"), host.play.port());
    ASSERT_TRUE(waitUntil([&] { return caughtUp(host, guest); }));
    widget_tests::clickOn(guest.window, guest.w.Newgame);
    ASSERT_TRUE(waitUntil([&] { return host.w.gold400.visible() && guest.play.session().idle(); }, kWaitMs));
    EXPECT_EQ(differences(guest.everything(), host.everything()), "");
}

TEST(NetworkWindows, ASecondGuestWhileOneIsPlayingIsSentAway) {
    Duel d;
    FakePeer second;
    ASSERT_TRUE(second.connectTo(d.host.play.port()));
    EXPECT_EQ(second.awaitLine("bye"), "bye хозяин уже играет с другим соперником");
    EXPECT_TRUE(d.joined());
    d.click(d.guest, d.guest.w.Newgame);
    EXPECT_TRUE(d.host.w.gold400.visible());
}

TEST(NetworkWindows, AFaultyHostIsLeftWithItsReason) {
    for (const auto& [lines, reason] : std::vector<std::pair<QByteArray, std::string>>{
             {"hello 3\n", net::reasons::badVersion(3)},
             {"hello 2 ru\nexpect hod=1\n", net::reasons::notAllowed("expect")},
             {"hello 2 ru\ndraws 4\nclick Button4\ndigest 0000000000000000\n", net::reasons::kDesync},
             {"hello 2 ru\nclick StaticText1\n", net::reasons::kDesync}}) {
        QTcpServer server;
        ASSERT_TRUE(server.listen(QHostAddress::LocalHost, 0));
        Player guest(net::Side::Guest, 9, quick());
        guest.play.join(QStringLiteral("127.0.0.1"), server.serverPort());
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
        {"hello 1\n", QStringLiteral("your opponent has another version of the network game (1; this one is 2)")},
        {"hello 2 en\npress Button1\n", QStringLiteral("your opponent sent a command that is not allowed: press")},
        {"hello 2 en\n", QStringLiteral("your opponent has not answered for 0 s")},
    };
    for (const auto& [lines, reason] : faults) {
        SCOPED_TRACE(lines.toStdString());
        const std::size_t before = host.endings.size();
        FakePeer fake;
        ASSERT_TRUE(fake.connectTo(host.play.port()));
        ASSERT_EQ(fake.awaitLine("hello "), "hello 2 en");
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
        russian.play.join(QStringLiteral("127.0.0.1"), host.play.port());
        ASSERT_TRUE(waitUntil([&] { return !host.endings.empty() && !russian.endings.empty(); }, kWaitMs));
        EXPECT_EQ(host.endings.front(), QStringLiteral("the host plays in English and the guest in Russian; both "
                                                       "must play in one language (--language)"));
        EXPECT_EQ(russian.endings.front(), QStringLiteral("хозяин играет на английском, гость — на русском: играть "
                                                          "можно только на одном языке (--language)"));
        EXPECT_EQ(russian.endings.size(), 1u);
        EXPECT_EQ(russian.window.windowTitle(), QStringLiteral("Quillor-Torvel"));
    }
    Player english(net::Side::Guest, 8, quick(), true, text::Language::English);
    english.play.join(QStringLiteral("127.0.0.1"), host.play.port());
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
    const QString busy = second.play.listen(QStringLiteral("127.0.0.1"), first.play.port());
    EXPECT_TRUE(busy.startsWith(QStringLiteral("cannot listen on 127.0.0.1, port "))) << busy.toStdString();
    EXPECT_EQ(second.play.listen(QStringLiteral("1.2.3.4.5"), 0), QStringLiteral("not an address to listen on: 1.2.3.4.5"));
}

TEST(NetworkWindows, ANoHostToJoinIsReported) {
    QTcpServer closed;
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost, 0));
    const quint16 port = closed.serverPort();
    closed.close();
    Player guest(net::Side::Guest, 9);
    guest.play.join(QStringLiteral("127.0.0.1"), port);
    ASSERT_TRUE(waitUntil([&] { return !guest.endings.empty(); }, kWaitMs));
    EXPECT_TRUE(guest.endings.front().startsWith(QStringLiteral("не удалось соединиться с 127.0.0.1:")));
    // The refusal in the game's language, not the system's.
    EXPECT_TRUE(guest.endings.front().endsWith(QStringLiteral(": в соединении отказано")))
        << guest.endings.front().toStdString();
    Player english(net::Side::Guest, 10, {}, false, text::Language::English);
    english.play.join(QStringLiteral("127.0.0.1"), port);
    ASSERT_TRUE(waitUntil([&] { return !english.endings.empty(); }, kWaitMs));
    EXPECT_EQ(english.endings.front(), QStringLiteral("could not connect to 127.0.0.1:%1: the connection was refused").arg(port));
}

// The common system errors come from the catalogue in the game's language; any
// other keeps the system's words. A message shown to the player begins with a capital.
TEST(NetworkWindows, SystemErrorsInTheGamesLanguageAndMessagesWithACapital) {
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
    };
    for (const Case& c : cases) {
        const QString system = QString::fromLocal8Bit(c.nameLookup ? gai_strerror(c.code) : std::strerror(c.code));
        SCOPED_TRACE(system.toStdString());
        EXPECT_EQ(app::systemErrorText(system, text::Language::Russian), QString::fromUtf8(c.russian));
        EXPECT_EQ(app::systemErrorText(system, text::Language::English), QString::fromUtf8(c.english));
    }
    const QString other = QString::fromLocal8Bit(std::strerror(EACCES));
    EXPECT_EQ(app::systemErrorText(other, text::Language::Russian), other);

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

// Random actions through both windows' bindings, sometimes at once: never a digest
// difference. The windows stay unpainted: the pictures of the menu would cost more
// than all the rest.
TEST(NetworkWindows, TenThousandRandomActionsFromBothSides) {
    Duel d({}, false);
    std::mt19937 rng(424242);
    const auto act = [&rng](Player& p) {
        std::vector<const ui::Control*> shown;
        for (const ui::Control* c : p.w.controls())
            if (c->visible() && c->name() != "Button1" && c->name().rfind("StaticText", 0) != 0 &&
                (c->kind() == ui::Kind::Button || c->kind() == ui::Kind::Edit || c->kind() == ui::Kind::RadioGroup))
                shown.push_back(c);
        const ui::Control* c = shown[rng() % shown.size()];
        if (c->kind() == ui::Kind::Edit)
            p.window.binding().submit(A::type(c->name(), std::string(1 + rng() % 3, static_cast<char>('a' + rng() % 26))));
        else if (c->kind() == ui::Kind::RadioGroup)
            p.window.binding().submit(A::select(c->name(), static_cast<int>(rng() % 10)));
        else
            p.window.binding().submit(A::click(c->name()));
    };
    for (int i = 0; i < 10000; ++i) {
        Player& first = rng() % 2 ? static_cast<Player&>(d.host) : d.guest;
        act(first);
        if (rng() % 8 == 0) act(&first == &d.host ? d.guest : static_cast<Player&>(d.host));
        d.settle();
        ASSERT_TRUE(d.host.endings.empty()) << i << ": " << d.host.endings.front().toStdString();
        ASSERT_TRUE(d.guest.endings.empty()) << i << ": " << d.guest.endings.front().toStdString();
    }
    d.expectSame();
}

}  // namespace
