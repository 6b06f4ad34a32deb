// The cost of a battle move in the real window: a click on a body-part button,
// with everything it sets off (the handler, the widgets' refresh and the
// repaint), in a duel that deals damage and cannot end. Runs on whatever
// platform Qt is given (scripts/bench: xcb under Xvfb, and offscreen) and
// prints the wall time of every move, in microseconds, one a line. The duel is
// the same in every run, so that scripts/bench can take each move at its
// fastest over several runs: a neighbour's process that takes the CPU away in
// one run is not the game's cost.
// Usage: torvel_bench_moves [MOVES]  (10,000 by default)
#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "app/session.h"
#include "qt/application.h"
#include "qt/window.h"
#include "support/endless_duel.h"
#include "support/scripted_session.h"

namespace {

// One duel of `moves` moves; the cost of every move, in microseconds.
std::vector<double> playDuel(int moves, std::uint32_t seed) {
    testing_support::ScriptedSession duel;
    duel.random.fallback(seed);
    app::Session& session = duel.session;
    qt::Window window(session.window);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) std::exit(2);
    testing_support::setUpDuel(session, testing_support::Duel::hurting);
    window.binding().refresh();
    QApplication::processEvents();

    const auto buttons = testing_support::bodyPartButtons(session.window);
    std::vector<double> costs(static_cast<std::size_t>(moves));
    QElapsedTimer timer;
    for (int i = 0; i < moves; ++i) {
        QWidget* target = window.widget(*buttons[static_cast<std::size_t>(i) % buttons.size()]);
        timer.start();
        // The click delivers the press and the release and processes what they
        // post; the second call paints whatever is left.
        QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, target->rect().center());
        QApplication::processEvents();
        costs[static_cast<std::size_t>(i)] = static_cast<double>(timer.nsecsElapsed()) / 1e3;
    }
    // The duel must have gone on to the end, and must have hurt.
    const auto& s = session.game.s;
    if (!session.window.Golova.visible()) std::exit(3);
    if (s.hero1.hp == s.hero1.hpMax && s.hero2.hp == s.hero2.hpMax && s.hero1.mp == s.hero1.mpMax) std::exit(4);
    return costs;
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    qt::Application application(argc, argv);
    const int moves = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10000;
    // The same seed every time: the same move number does the same work in every run.
    for (const double cost : playDuel(moves, 1000u)) std::printf("%.1f\n", cost);
    return 0;
}
