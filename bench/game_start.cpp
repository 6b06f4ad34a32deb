// Start-up of the game: starts exactly as the program does (the application
// object, the session with the real services, the window, show) and quits once
// the window has painted its first frame.
#include <QEvent>
#include <QTimer>
#include <exception>
#include <memory>

#include "app/session.h"
#include "platform/clock.h"
#include "platform/random.h"
#include "qt/application.h"
#include "qt/shell.h"
#include "qt/window.h"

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
    qt::Application application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quillor-Torvel"));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.example.QuillorTorvel"));

    platform::StdRandom random;
    platform::SystemClock clock;
    qt::Shell shell;
    std::unique_ptr<app::Session> session;
    std::unique_ptr<qt::Window> window;
    try {
        session = std::make_unique<app::Session>(random, clock, shell);
        window = std::make_unique<qt::Window>(session->window);
    } catch (...) {
        qt::Application::showError(qt::Application::describe(std::current_exception()));
        return 1;
    }

    FirstPaint firstPaint;
    window->installEventFilter(&firstPaint);
    window->show();
    if (application.failed()) return 1;
    const int status = application.exec();
    return application.failed() ? 1 : status;
}
