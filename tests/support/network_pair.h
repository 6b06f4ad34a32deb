// Two network sessions, host and guest, each with its own game, joined by an
// in-memory connection: the lines wait in a queue until pumped across.
#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "app/network_table.h"
#include "journal/state_report.h"
#include "net/session.h"
#include "platform/scripted.h"
#include "window/main_window.h"

namespace testing_support {

// One direction of the connection: what a session sent, not yet delivered.
struct Pipe final : net::Link {
    std::deque<std::string> lines;
    bool hungUp = false;
    void send(const std::string& line) override { lines.push_back(line); }
    void hangUp() override { hungUp = true; }
};

struct Side {
    explicit Side(net::Side side, std::uint32_t seed, text::Language language = text::Language::Russian)
        : table(random, clock, shell, language),
          session(side, table, [this](const net::Ending& e) { endings.push_back(e); }, language) {
        random.fallback(seed);
        clock.set(1700000000 + seed);
    }
    platform::ScriptedRandom random;
    platform::FixedClock clock;
    platform::RecordingShell shell;
    app::NetworkTable table;
    window::MainWindow& w = table.window();
    net::Session session;
    Pipe out;
    std::vector<net::Ending> endings;

    bool act(const ui::Action& a) { return session.local(a); }
    // Everything a scenario's state and screen say, to compare two sides.
    std::vector<journal::Property> everything() const {
        auto keys = journal::stateProperties(table.game().s);
        for (const ui::Control* c : w.controls())
            for (auto& p : journal::controlProperties(*c, true)) keys.push_back(std::move(p));
        return keys;
    }
};

// Delivers between two sides until both directions are empty (bounded: a loop of
// answers is a fault).
inline void pump(Side& host, Side& guest) {
    for (int round = 0; round < 100000 && (!host.out.lines.empty() || !guest.out.lines.empty()); ++round) {
        if (!host.out.lines.empty()) {
            const std::string line = host.out.lines.front();
            host.out.lines.pop_front();
            guest.session.received(line);
        }
        if (!guest.out.lines.empty()) {
            const std::string line = guest.out.lines.front();
            guest.out.lines.pop_front();
            host.session.received(line);
        }
    }
}

struct Pair {
    explicit Pair(text::Language hostLanguage = text::Language::Russian,
                  text::Language guestLanguage = text::Language::Russian)
        : host(net::Side::Host, 11, hostLanguage), guest(net::Side::Guest, 22, guestLanguage) {}
    Side host;
    Side guest;

    void connect() {
        host.session.start(host.out);
        guest.session.start(guest.out);
        pump();
    }
    void pump() { testing_support::pump(host, guest); }
    bool act(Side& side, const ui::Action& a) {
        const bool taken = side.act(a);
        pump();
        return taken;
    }
};

}  // namespace testing_support
