// The program: the application object, the services, the game and its window.
#include "app/program.h"

#include <QMessageBox>
#include <cstdio>
#include <exception>
#include <memory>

#include "app/network_play.h"
#include "app/network_table.h"
#include "app/session.h"
#include "platform/clock.h"
#include "platform/random.h"
#include "qt/application.h"
#include "qt/font_warm_up.h"
#include "qt/shell.h"
#include "qt/translation.h"
#include "qt/window.h"

namespace app {

namespace {

// How a connection ended, in a box that does not stop the game behind it.
void showEnding(QWidget& window, const QString& reason) {
    auto* box = new QMessageBox(QMessageBox::Information, QGuiApplication::applicationDisplayName(),
                                reason, QMessageBox::Ok, &window);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}

void say(const QString& line) {
    std::fprintf(stderr, "quillor-torvel: %s\n", line.toUtf8().constData());
}

// The real services, the game and its window: a game at one mouse, or the
// network table of a network game.
template <class Game>
struct Running {
    platform::StdRandom random;
    platform::SystemClock clock;
    qt::Shell shell;
    std::unique_ptr<Game> game;
    std::unique_ptr<qt::Window> window;

    // False after the error box: a picture that cannot be decoded.
    bool start(qt::FontWarmUp& fonts) {
        try {
            game = std::make_unique<Game>(random, clock, shell);
            fonts.wait();  // the window's widgets take their fonts as they are made
            window = std::make_unique<qt::Window>(formOf(*game));
        } catch (...) {
            qt::Application::showError(qt::Application::describe(std::current_exception()));
            return false;
        }
        return true;
    }
    static ui::Form& formOf(Session& s) { return s.window; }
    static ui::Form& formOf(NetworkTable& t) { return t.window(); }
};

int loop(qt::Application& application, qt::Window& window, const std::function<void(QWidget&)>& beforeShow,
         const std::function<void()>& afterShow = {}) {
    if (beforeShow) beforeShow(window);
    window.show();
    if (afterShow) afterShow();
    if (application.failed()) return 1;
    const int status = application.exec();
    return application.failed() ? 1 : status;
}

int runNetworkGame(qt::Application& application, qt::FontWarmUp& fonts, const net::NetworkOptions& options,
                   const std::function<void(QWidget&)>& beforeShow) {
    Running<NetworkTable> running;
    if (!running.start(fonts)) return 1;
    qt::Window& window = *running.window;
    const bool host = options.mode == net::NetworkOptions::Mode::Host;
    NetworkPlay play(host ? net::Side::Host : net::Side::Guest, *running.game, window);
    QObject::connect(&play, &NetworkPlay::ended, &window,
                     [&window](const QString& reason) { showEnding(window, reason); });
    if (host) {
        const QString error = play.listen(QString::fromStdString(options.address), options.port);
        if (!error.isEmpty()) {
            say(error);
            return 2;
        }
        say(QStringLiteral("waiting for an opponent on port %1").arg(play.port()));
    }
    return loop(application, window, beforeShow, [&] {
        if (!host) play.join(QString::fromStdString(options.address), options.port);
    });
}

}  // namespace

int runGame(int argc, char** argv, const std::function<void(QWidget&)>& beforeShow,
            const net::NetworkOptions& network) {
    qt::FontWarmUp fonts;
    qt::Application application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quillor-Torvel"));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.example.quillor_torvel"));
    // The game speaks Russian; Qt's own texts follow when their translation is installed.
    qt::installQtTranslation(QStringLiteral("ru"));

    if (network.mode != net::NetworkOptions::Mode::Local)
        return runNetworkGame(application, fonts, network, beforeShow);
    Running<Session> running;
    if (!running.start(fonts)) return 1;
    return loop(application, *running.window, beforeShow);
}

}  // namespace app
