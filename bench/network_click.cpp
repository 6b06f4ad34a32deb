// How soon a click is shown in both windows of a network game on loopback: two
// windows of one process, host and guest, joined over TCP on 127.0.0.1, play a
// duel that cannot end; each move is clicked in the window of the side whose move
// it is, and timed until both windows have painted it. Prints
//   clicks N median_ms p90_ms worst_ms (for all clicks, then the guest's, then the host's)
// Usage: torvel_bench_network [MOVES]  (default 400). Run it under Xvfb with
// QT_QPA_PLATFORM=xcb for the figure that counts; offscreen when no platform is set.
#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "app/network_table.h"
#include "platform/scripted.h"
#include "qt/application.h"
#include "app/network_play.h"
#include "qt/window.h"
#include "support/endless_duel.h"
#include "window/main_window.h"

namespace {

// Notes when a widget paints.
class PaintProbe : public QObject {
public:
    bool painted = false;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (e->type() == QEvent::Paint) painted = true;
        return QObject::eventFilter(watched, e);
    }
};

struct Side {
    Side(net::Side side, std::uint32_t seed) : play(side, table, window) {
        random.fallback(seed);
        testing_support::setUpEndlessDuel(table.session());
        window.binding().refresh();
        window.show();
        if (!QTest::qWaitForWindowExposed(&window)) std::exit(2);
        window.widget(table.window().hodit)->installEventFilter(&probe);
    }
    platform::ScriptedRandom random;
    platform::FixedClock clock;
    platform::RecordingShell shell;
    app::NetworkTable table{random, clock, shell};
    qt::Window window{table.window()};
    app::NetworkPlay play;
    PaintProbe probe;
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

void report(const char* who, std::vector<double> v) {
    if (v.empty()) return;
    std::sort(v.begin(), v.end());
    const auto at = [&v](double q) { return v[static_cast<std::size_t>(q * static_cast<double>(v.size() - 1))]; };
    std::printf("%s %zu %.3f %.3f %.3f\n", who, v.size(), at(0.5), at(0.9), v.back());
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    qt::Application application(argc, argv);
    const int moves = argc > 1 ? std::max(10, std::atoi(argv[1])) : 400;

    Side host(net::Side::Host, 1);
    Side guest(net::Side::Guest, 2);
    guest.window.move(host.window.x() + host.window.width() + 20, host.window.y());
    if (!host.play.listen(QStringLiteral("127.0.0.1"), 0).isEmpty()) return 2;
    guest.play.join(QStringLiteral("127.0.0.1"), host.play.port(), host.play.joinCode());
    if (!waitUntil([&] { return guest.play.session().connected() && host.play.session().idle(); }, 5000)) return 3;
    QTest::qWait(200);

    std::vector<double> all, ofGuest, ofHost;
    QElapsedTimer timer;
    for (int i = 0; i < moves; ++i) {
        const bool guestMoves = host.table.game().s.hod == 2;
        Side& mover = guestMoves ? guest : host;
        const auto buttons = testing_support::bodyPartButtons(mover.table.window());
        QWidget* target = mover.window.widget(*buttons[static_cast<std::size_t>(i / 2) % buttons.size()]);
        const int expected = 3 - mover.table.game().s.hod;
        host.probe.painted = guest.probe.painted = false;
        timer.start();
        QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, target->rect().center());
        const bool shown = waitUntil(
            [&] {
                return host.table.game().s.hod == expected && guest.table.game().s.hod == expected &&
                       host.probe.painted && guest.probe.painted;
            },
            5000);
        if (!shown) return 4;
        const double ms = static_cast<double>(timer.nsecsElapsed()) / 1e6;
        all.push_back(ms);
        (guestMoves ? ofGuest : ofHost).push_back(ms);
        // Both sides settle (the digest comes back) before the next click.
        if (!waitUntil([&] { return host.play.session().idle() && guest.play.session().idle(); }, 5000)) return 5;
    }
    if (host.table.digest() != guest.table.digest()) return 6;
    report("clicks", all);
    report("guest", ofGuest);
    report("host", ofHost);
    return 0;
}
