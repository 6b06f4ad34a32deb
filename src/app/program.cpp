// The program: the application object, the services, the game and its window.
#include "app/program.h"

#include <exception>
#include <memory>

#include "app/session.h"
#include "platform/clock.h"
#include "platform/random.h"
#include "qt/application.h"
#include "qt/shell.h"
#include "qt/translation.h"
#include "qt/window.h"

namespace app {

int runGame(int argc, char** argv, const std::function<void(QWidget&)>& beforeShow) {
    qt::Application application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quillor-Torvel"));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.example.quillor_torvel"));
    // The game speaks Russian; Qt's own texts follow when their translation is installed.
    qt::installQtTranslation(QStringLiteral("ru"));

    platform::StdRandom random;
    platform::SystemClock clock;
    qt::Shell shell;
    std::unique_ptr<Session> session;
    std::unique_ptr<qt::Window> window;
    try {
        session = std::make_unique<Session>(random, clock, shell);
        window = std::make_unique<qt::Window>(session->window);
    } catch (...) {
        qt::Application::showError(qt::Application::describe(std::current_exception()));
        return 1;
    }

    if (beforeShow) beforeShow(*window);
    window->show();
    if (application.failed()) return 1;
    const int status = application.exec();
    return application.failed() ? 1 : status;
}

}  // namespace app
