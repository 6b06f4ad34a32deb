// The cost of a battle move in the real window, offscreen: a click on a
// body-part button through its handler, the widgets' refresh and the repaint,
// in a duel that cannot end. Plays several duels and prints, for each asked
// move number, the median over the moves around it of all duels:
//   move N click_us paint_us total_us worst_total_us
// Usage: torvel_bench_moves [DUELS [MOVE...]]  (defaults: 5 duels, moves 10 100 1000 10000)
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

struct Sample {
    double click = 0, paint = 0;
};

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n == 0 ? 0 : n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// One duel of `moves` moves; the cost of every move, in microseconds.
std::vector<Sample> playDuel(int moves, std::uint32_t seed) {
    testing_support::ScriptedSession duel;
    duel.random.fallback(seed);
    app::Session& session = duel.session;
    qt::Window window(session.window);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) std::exit(2);
    testing_support::setUpEndlessDuel(session);
    window.binding().refresh();
    QApplication::processEvents();

    const auto buttons = testing_support::bodyPartButtons(session.window);
    std::vector<Sample> samples(static_cast<std::size_t>(moves));
    QElapsedTimer timer;
    for (int i = 0; i < moves; ++i) {
        QWidget* target = window.widget(*buttons[static_cast<std::size_t>(i) % buttons.size()]);
        timer.start();
        QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, target->rect().center());
        const qint64 clicked = timer.nsecsElapsed();
        QApplication::processEvents();
        const qint64 painted = timer.nsecsElapsed();
        samples[static_cast<std::size_t>(i)] = {clicked / 1e3, (painted - clicked) / 1e3};
    }
    if (!session.window.Golova.visible()) std::exit(3);  // the duel must not have ended
    return samples;
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    qt::Application application(argc, argv);
    const int duels = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    std::vector<int> marks;
    for (int i = 2; i < argc; ++i) marks.push_back(std::max(1, std::atoi(argv[i])));
    if (marks.empty()) marks = {10, 100, 1000, 10000};
    const int longest = *std::max_element(marks.begin(), marks.end());

    std::vector<std::vector<Sample>> all;
    for (int d = 0; d < duels; ++d) all.push_back(playDuel(longest, 1000u + static_cast<std::uint32_t>(d)));

    // Moves N-4 .. N+4 (the moves around N see a log of nearly the same length).
    for (const int mark : marks) {
        std::vector<double> click, paint, total;
        for (const auto& samples : all)
            for (int m = std::max(1, mark - 4); m <= std::min(longest, mark + 4); ++m) {
                const Sample& s = samples[static_cast<std::size_t>(m - 1)];
                click.push_back(s.click);
                paint.push_back(s.paint);
                total.push_back(s.click + s.paint);
            }
        const double worst = *std::max_element(total.begin(), total.end());
        std::printf("move %d %.1f %.1f %.1f %.1f\n", mark, median(click), median(paint), median(total),
                    worst);
    }
    // The whole duel, for slow moves that the medians hide.
    double sum = 0;
    for (const auto& samples : all)
        for (const Sample& s : samples) sum += s.click + s.paint;
    std::printf("mean %.1f\n", sum / static_cast<double>(all.size() * static_cast<std::size_t>(longest)));
    return 0;
}
