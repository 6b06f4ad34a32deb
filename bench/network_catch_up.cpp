// What a late guest costs: the host plays N actions on its own, then a guest joins
// over TCP on 127.0.0.1 and is timed from join() until it stands where the host
// stands (connected, nothing in flight, equal digests). The actions are the credits
// and back to the main menu, over and over (what the network carries, without the
// rules' own cost), or with --moves battle moves of a duel that cannot end (whose
// battle log grows with every move, so each costs more than the one before).
// Prints, for each N:  catch_up KIND N total_ms us_per_host_action
// Usage: torvel_bench_network_catch_up [--moves] [N ...]  (default 1000 10000 100000);
// offscreen unless QT_QPA_PLATFORM says otherwise.
#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "app/network_play.h"
#include "app/network_table.h"
#include "platform/scripted.h"
#include "qt/application.h"
#include "qt/window.h"
#include "support/endless_duel.h"
#include "window/main_window.h"

namespace {

struct Side {
    Side(net::Side side, std::uint32_t seed, bool duel) : play(side, table, window) {
        random.fallback(seed);
        if (duel) testing_support::setUpEndlessDuel(table.session());
        window.binding().refresh();
        window.show();
        if (!QTest::qWaitForWindowExposed(&window)) std::exit(2);
    }
    platform::ScriptedRandom random;
    platform::FixedClock clock;
    platform::RecordingShell shell;
    app::NetworkTable table{random, clock, shell};
    qt::Window window{table.window()};
    app::NetworkPlay play;
};

template <class Condition>
bool waitUntil(Condition done, qint64 ms) {
    QElapsedTimer t;
    t.start();
    while (!done()) {
        if (t.elapsed() > ms) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    qt::Application application(argc, argv);
    std::vector<int> counts;
    bool moves = false;
    for (int i = 1; i < argc; ++i) {
        if (std::string(argv[i]) == "--moves")
            moves = true;
        else
            counts.push_back(std::max(1, std::atoi(argv[i])));
    }
    if (counts.empty()) counts = {1000, 10000, 100000};
    for (const int n : counts) {
        auto host = std::make_unique<Side>(net::Side::Host, 1, moves);
        if (!host->play.listen(QStringLiteral("127.0.0.1"), 0).isEmpty()) return 2;
        for (int i = 0; i < n; ++i) {
            std::string name;
            if (moves) {
                // Both heroes' moves: each one a line of draws and a click.
                const auto buttons = testing_support::bodyPartButtons(host->table.window());
                name = buttons[static_cast<std::size_t>(i / 2) % buttons.size()]->name();
            } else {
                name = i % 2 == 0 ? host->table.window().Button2.name() : host->table.window().Button6.name();
            }
            if (!host->play.session().local(ui::Action::click(name))) return 3;
        }
        host->window.binding().refresh();
        auto guest = std::make_unique<Side>(net::Side::Guest, 2, moves);
        QElapsedTimer timer;
        timer.start();
        guest->play.join(QStringLiteral("127.0.0.1"), host->play.port(), host->play.joinCode());
        const bool caughtUp = waitUntil(
            [&] {
                return guest->play.session().connected() && host->play.session().idle() &&
                       guest->play.session().idle() && host->table.digest() == guest->table.digest();
            },
            600000);
        if (!caughtUp) return 4;
        const double ms = static_cast<double>(timer.nsecsElapsed()) / 1e6;
        std::printf("catch_up %s %d %.1f %.2f\n", moves ? "moves" : "menus", n, ms, ms * 1000.0 / n);
        std::fflush(stdout);
    }
    return 0;
}
