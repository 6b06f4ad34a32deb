// The program: the application object, the services, the game and its window.
#include "qt/program.h"

#include <QMessageBox>
#include <cstdio>
#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "app/network_options.h"
#include "app/network_table.h"
#include "app/session.h"
#include "platform/clock.h"
#include "platform/random.h"
#include "qt/application.h"
#include "qt/network_play.h"
#include "qt/shell.h"
#include "qt/window.h"

namespace qt {

namespace {

// How a connection ended, in a box that does not stop the game behind it.
void showEnding(QWidget& window, const QString& reason) {
    auto* box = new QMessageBox(QMessageBox::Information, QGuiApplication::applicationDisplayName(),
                                reason, QMessageBox::Ok, &window);
    // The box frees itself when closed; if the window is destroyed first, the box goes with it as
    // its child.
    box->setAttribute(Qt::WA_DeleteOnClose);
    // open() returns at once, where exec() would run a nested event loop inside the slot that
    // reported the ending.
    box->open();
}

// Returns 1 when building the game fails or the application has recorded a failure, 2 when the
// host cannot listen, and otherwise the event loop's status. Locals are destroyed in reverse
// order: play first, then the window, the table and the services they were built from.
int runNetworkGame(Application& application, const app::NetworkOptions& options,
                   const std::function<void(QWidget&)>& beforeShow) {
    platform::StdRandom random;
    platform::SystemClock clock;
    Shell shell;
    std::unique_ptr<app::NetworkTable> table;
    std::unique_ptr<Window> window;
    try {
        table = std::make_unique<app::NetworkTable>(random, clock, shell);
        window = std::make_unique<Window>(table->window());
    } catch (...) {
        Application::showError(Application::describe(std::current_exception()));
        return 1;
    }
    const bool host = options.mode == app::NetworkOptions::Mode::Host;
    NetworkPlay play(host ? net::Side::Host : net::Side::Guest, *table, *window);
    // The window is the connection's context, so the lambda is not called once the window is gone.
    QObject::connect(&play, &NetworkPlay::ended, window.get(),
                     [&window](const QString& reason) { showEnding(*window, reason); });
    if (host) {
        // An empty address listens on all interfaces. QHostAddress reads numeric addresses only
        // and looks up no names, so a host name gives a null address and ends with status 2.
        const QHostAddress address =
            options.address.empty() ? QHostAddress(QHostAddress::Any) : QHostAddress(QString::fromStdString(options.address));
        if (address.isNull()) {
            std::fprintf(stderr, "quillor-torvel: not an address to listen on: %s\n", options.address.c_str());
            return 2;
        }
        // An empty string means success. Listening comes before the window is shown, so a port
        // that cannot be opened ends the program without a window appearing.
        const QString error = play.listen(address, options.port);
        if (!error.isEmpty()) {
            std::fprintf(stderr, "quillor-torvel: %s\n", error.toUtf8().constData());
            return 2;
        }
        std::fprintf(stderr, "quillor-torvel: waiting for an opponent on port %u\n", unsigned{play.port()});
    }

    if (beforeShow) beforeShow(*window);
    window->show();
    // The guest connects after the window is shown, so an ending reported straight away has a
    // visible window for its box.
    if (!host) play.join(QString::fromStdString(options.address), options.port);
    // A failure may already be recorded by now, and a quit asked for before exec() has no effect
    // on the loop, so it is checked here as well as afterwards.
    if (application.failed()) return 1;
    const int status = application.exec();
    return application.failed() ? 1 : status;
}

}  // namespace

// Parses the arguments, hands host and guest modes to runNetworkGame() and otherwise runs a local
// session by the same steps: build, show, loop. The application object comes first because Qt
// needs it before any widget is made.
int runGame(int argc, char** argv, const std::function<void(QWidget&)>& beforeShow) {
    Application application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quillor-Torvel"));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.example.QuillorTorvel"));

    std::vector<std::string> args;
    const QStringList arguments = QCoreApplication::arguments();
    // Index 0 is the program's own name.
    for (qsizetype i = 1; i < arguments.size(); ++i) args.push_back(arguments[i].toStdString());
    const auto parsed = app::parseNetworkOptions(args);
    if (const auto* error = std::get_if<std::string>(&parsed)) {
        std::fprintf(stderr, "quillor-torvel: %s\n%s\n", error->c_str(), app::kNetworkUsage);
        return 2;
    }
    // This refers into parsed, which therefore has to stay alive as long as options is used.
    const auto& options = std::get<app::NetworkOptions>(parsed);
    if (options.mode != app::NetworkOptions::Mode::Local) return runNetworkGame(application, options, beforeShow);

    platform::StdRandom random;
    platform::SystemClock clock;
    Shell shell;
    std::unique_ptr<app::Session> session;
    std::unique_ptr<Window> window;
    try {
        session = std::make_unique<app::Session>(random, clock, shell);
        window = std::make_unique<Window>(session->window);
    } catch (...) {
        Application::showError(Application::describe(std::current_exception()));
        return 1;
    }

    // Calling an empty std::function would throw, so the hook is optional only through this test.
    if (beforeShow) beforeShow(*window);
    window->show();
    if (application.failed()) return 1;
    const int status = application.exec();
    // A recorded failure outranks the loop's status, even when that is 0.
    return application.failed() ? 1 : status;
}

}  // namespace qt
