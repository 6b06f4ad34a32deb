// Start-up of the game: starts exactly as the program does (app::runGame) and
// quits once the window has painted its first frame.
#include <QEvent>
#include <QTimer>
#include <QApplication>
#include <QWidget>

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
    return app::runGame(argc, argv, {}, [&firstPaint](QWidget& window) { window.installEventFilter(&firstPaint); });
}
