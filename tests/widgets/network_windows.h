// Two programs' windows on loopback for the network tests: each with its own game
// and scripted services, its window and its network play; a host, and a duel of a
// host and a guest joined over TCP, with waits that end by themselves.
#pragma once

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QImage>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "app/network_play.h"
#include "app/network_table.h"
#include "journal/state_report.h"
#include "net/protocol.h"
#include "text/catalogue.h"
#include "support.h"

namespace network_windows {

using namespace std::chrono_literals;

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
inline std::string differences(const std::vector<journal::Property>& a, const std::vector<journal::Property>& b) {
    std::string text;
    for (std::size_t i = 0; i < std::min(a.size(), b.size()); ++i)
        if (a[i] != b[i]) text += a[i].first + "=" + a[i].second + " | " + b[i].first + "=" + b[i].second + "\n";
    return text;
}

// The bytes with the join code put into each hello of this version, as a guest
// that was given the code says it ("hello 3 ru" and "hello 3 ru TOKEN N").
inline std::string withCode(const std::string& bytes, const std::string& code) {
    const std::string mine = "hello " + std::to_string(net::kProtocolVersion) + " ";
    std::string out;
    std::size_t start = 0;
    while (start < bytes.size()) {
        const std::size_t end = std::min(bytes.find('\n', start), bytes.size());
        std::string line = bytes.substr(start, end - start);
        if (line.rfind(mine, 0) == 0) {
            const std::size_t language = line.find(' ', mine.size());
            line.insert(language == std::string::npos ? line.size() : language, " " + code);
        }
        out += line + (end < bytes.size() ? "\n" : "");
        start = end + 1;
    }
    return out;
}

// What the host's player is told when its guest goes: the reason, and that the game goes on.
inline QString playsOn(const std::string& reason, text::Language language = text::Language::Russian) {
    return QString::fromStdString(
        text::say(language, "{reason}; игра продолжается здесь, оба героя ваши", {{"reason", reason}}));
}

inline qt::LineLink::Limits quick() {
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
inline bool caughtUp(const Player& host, const Player& guest) {
    return guest.play.session().connected() && host.play.session().idle() && guest.play.session().idle() &&
           host.table.digest() == guest.table.digest();
}

struct Duel {
    explicit Duel(qt::LineLink::Limits limits = {}, bool shown = true,
                  text::Language language = text::Language::Russian)
        : host(limits, shown, language), guest(net::Side::Guest, 22, limits, shown, language) {
        guest.play.join(QStringLiteral("127.0.0.1"), host.play.port(), host.play.joinCode());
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

}  // namespace network_windows
