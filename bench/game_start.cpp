// Start-up of the game: starts exactly as the program does (app::runGame) and
// quits once the window has painted its first frame. With --resume FILE it
// starts as --resume FILE does: the journal played, the game going on from it.
//   torvel_bench_game_start [--resume FILE]
#include <QEvent>
#include <QTimer>
#include <QApplication>
#include <QWidget>
#include <cstring>

#include "app/program.h"

namespace {

// Quits after the first paint of the window it watches; the children paint in
// the same pass, before the posted quit runs.
class FirstPaint : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (e->type() == QEvent::Paint && !painted_) {
            painted_ = true;
            QTimer::singleShot(0, qApp, &QApplication::quit);
        }
        return QObject::eventFilter(watched, e);
    }

private:
    bool painted_ = false;
};

}  // namespace

int main(int argc, char** argv) {
    FirstPaint firstPaint;
    app::StartOptions start;
    if (argc > 2 && std::strcmp(argv[1], "--resume") == 0) {
        start.resume = true;
        start.resumeFile = argv[2];
    }
    return app::runGame(argc, argv, {}, [&firstPaint](QWidget& window) { window.installEventFilter(&firstPaint); },
                        {}, text::Language::Russian, start);
}
