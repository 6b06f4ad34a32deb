// The program: the command line, the services, the game and its window, played
// as usual, recorded to a journal, or replayed from one.
#include "app/program.h"

#include <QKeyEvent>
#include <QTimer>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <string>

#include "app/journal_file.h"
#include "app/network_play.h"
#include "app/network_table.h"
#include "app/recorded_session.h"
#include "app/replay.h"
#include "app/session.h"
#include "journal/journal.h"
#include "platform/clock.h"
#include "platform/random.h"
#include "qt/application.h"
#include "qt/shell.h"
#include "qt/translation.h"
#include "qt/window.h"

namespace app {

namespace {

constexpr int kBadCommand = 2;

void say(const std::string& line) { std::cerr << "quillor-torvel: " << line << std::endl; }

// Why a journal is refused, shown safely: a damaged file may hold anything on a line.
std::string why(const ReplayError& e) {
    constexpr std::size_t kLongest = 300;
    std::string text = journal::visibleText(e.reason);
    if (text.size() <= kLongest) return text;
    std::size_t cut = kLongest;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    return text.substr(0, cut) + "...";
}

void nameApplication(text::Language language) {
    QApplication::setApplicationName(QStringLiteral("Quillor-Torvel"));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.example.quillor_torvel"));
    // Qt's own texts (an edit's menu) follow the game's language when their
    // translation is installed; English is Qt's own.
    if (language != text::Language::English)
        qt::installQtTranslation(QString::fromUtf8(
            text::code(language).data(), static_cast<qsizetype>(text::code(language).size())));
}

// The application object, named.
struct Desktop {
    Desktop(int& argc, char** argv, text::Language language) : application(argc, argv) {
        nameApplication(language);
    }
    qt::Application application;
};

// The real services of a played or recorded game.
struct Services {
    platform::StdRandom random;
    platform::SystemClock clock;
    qt::Shell shell;
};

// Makes the window of the form that make() builds, shows it and runs the message
// loop. A failure while building (a picture that cannot be decoded) shows the error box.
template <class Make>
int runWindow(Desktop& desktop, Make make, const std::function<void(QWidget&)>& beforeShow = {},
              const std::function<void(qt::Window&)>& afterShow = {}) {
    qt::Application& application = desktop.application;
    std::unique_ptr<qt::Window> window;
    try {
        ui::Form& form = make();
        window = std::make_unique<qt::Window>(form);
    } catch (...) {
        qt::Application::showError(qt::Application::describe(std::current_exception()));
        return 1;
    }
    if (beforeShow) beforeShow(*window);
    window->show();
    if (application.failed()) return 1;
    if (afterShow) afterShow(*window);
    const int status = application.exec();
    return application.failed() ? 1 : status;
}

int play(int argc, char** argv, const std::function<void(QWidget&)>& beforeShow,
         text::Language language) {
    Desktop d(argc, argv, language);
    Services real;
    std::unique_ptr<Session> session;
    return runWindow(
        d,
        [&]() -> ui::Form& {
            session = std::make_unique<Session>(real.random, real.clock, real.shell,
                                                window::embeddedPictures(), language);
            return session->window;
        },
        beforeShow);
}

int record(int argc, char** argv, const std::string& file, text::Language language) {
    // The file is made before any window, so a name that cannot be written ends here.
    // A folder is the system's to name (creating it fails); a pipe, which would
    // wait for its reader, is ours. A character device (/dev/null, /dev/full) takes the lines.
    if (const auto wrong = notAPlainFile(file, false, true)) {
        say("cannot record to " + file + ": " + *wrong);
        return kBadCommand;
    }
    JournalFile journalFile;
    if (const auto error = journalFile.create(file)) {
        say("cannot create " + file + ": " + *error);
        return kBadCommand;
    }
    std::ostream out(&journalFile);
    Desktop d(argc, argv, language);
    Services real;
    std::unique_ptr<RecordedSession> recorded;
    const auto stopped = [file, &journalFile](const std::string& reason) {
        say("recording to " + file + " stopped: " + reason +
            (journalFile.cutBack() ? "; the journal ends at its last whole line" : ""));
    };
    return runWindow(
        d,
        [&]() -> ui::Form& {
            recorded = std::make_unique<RecordedSession>(real.random, real.clock, real.shell, out,
                                                         stopped, language);
            recorded->start(std::time(nullptr));
            return recorded->session.window;
        },
        {}, [&](qt::Window& window) { window.binding().setObserver(&recorded->recorder); });
}

// During a replay the player's input does nothing: Esc and the close box end it.
class ReplayInput final : public QObject {
public:
    explicit ReplayInput(QWidget& window) : window_(window) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        switch (event->type()) {
            case QEvent::KeyPress:
                if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape)
                    QTimer::singleShot(0, &window_, &QWidget::close);
                return true;
            case QEvent::KeyRelease:
            case QEvent::ShortcutOverride:
            case QEvent::Shortcut:
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonRelease:
            case QEvent::MouseButtonDblClick:
            case QEvent::Wheel:
            case QEvent::InputMethod:
            case QEvent::ContextMenu:
            case QEvent::DragEnter:
            case QEvent::DragMove:
            case QEvent::Drop:
            case QEvent::TouchBegin:
            case QEvent::TouchUpdate:
            case QEvent::TouchEnd:
            case QEvent::TabletPress:
            case QEvent::TabletRelease: return true;
            default: return false;
        }
    }

private:
    QWidget& window_;
};

// The journal, read and played through once before any window: a file that is
// not a journal or does not reproduce is refused whole, never half shown. It is
// read as it is played, so a long journal costs time, not memory.
std::optional<text::Language> checkedJournal(const std::string& file) {
    // A named pipe or a device would hold the program before any window, or feed it without end.
    if (const auto wrong = notAPlainFile(file)) {
        say("cannot replay " + file + ": " + *wrong);
        return std::nullopt;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        say("cannot open " + file + ": " + std::strerror(errno));
        return std::nullopt;
    }
    const JournalCheck check = checkJournal(in);
    if (const auto& failure = check.error) {
        say(failure->status == 1 ? file + " does not reproduce: " + why(*failure)
                                 : "cannot replay " + file + ": " + why(*failure));
        return std::nullopt;
    }
    // An empty file (or one of comments only) is no recorded game.
    if (!check.hasAction) {
        say("cannot replay " + file + ": it holds no action of a game");
        return std::nullopt;
    }
    return check.language;
}

int replay(int argc, char** argv, const std::string& file, int delayMs) {
    const auto language = checkedJournal(file);
    if (!language) return kBadCommand;
    // Read again as it is shown, a step at a time.
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        say("cannot open " + file + ": " + std::strerror(errno));
        return kBadCommand;
    }
    Desktop d(argc, argv, *language);
    qt::Application& application = d.application;
    std::unique_ptr<Replay> replaying;
    std::unique_ptr<ReplayInput> input;
    QTimer timer;
    timer.setInterval(delayMs);
    const auto done = [&replaying, &file] {
        try {
            return replaying->done();
        } catch (const ReplayError& e) {
            say("cannot replay " + file + ": " + why(e));
            return true;
        }
    };
    return runWindow(
        d,
        [&]() -> ui::Form& {
            replaying = std::make_unique<Replay>(in);
            // Before the window is made, which takes its texts as it finds them; the
            // journal's own "language" line then changes nothing more.
            replaying->session.useLanguage(*language);
            return replaying->session.window;
        },
        {},
        [&](qt::Window& window) {
            input = std::make_unique<ReplayInput>(window);
            application.installEventFilter(input.get());
            QObject::connect(&timer, &QTimer::timeout, &window, [&] {
                try {
                    replaying->step();
                } catch (const ReplayError& e) {
                    // Checked beforehand, so only a game that plays differently twice gets here.
                    timer.stop();
                    say("cannot replay " + file + ": " + why(e));
                    application.exit(kBadCommand);
                    return;
                }
                // Refreshed, not performed: the window stays on the final screen even
                // when the recorded game closed it.
                window.binding().refresh();
                if (done()) timer.stop();
            });
            if (!done()) timer.start();
        });
}

// A network game: the host listens before any window (a port it cannot have ends
// the program), the guest joins once its window is up.
int playAcross(int argc, char** argv, const net::NetworkOptions& options,
               const std::function<void(QWidget&)>& beforeShow, text::Language language) {
    Desktop d(argc, argv, language);
    Services real;
    std::unique_ptr<NetworkTable> table;
    std::unique_ptr<qt::Window> window;
    try {
        table = std::make_unique<NetworkTable>(real.random, real.clock, real.shell, language);
        window = std::make_unique<qt::Window>(table->window());
    } catch (...) {
        qt::Application::showError(qt::Application::describe(std::current_exception()));
        return 1;
    }
    const bool host = options.mode == net::NetworkOptions::Mode::Host;
    NetworkPlay play(host ? net::Side::Host : net::Side::Guest, *table, *window);
    // A dropped link is not a lost battle: the game is held for two minutes.
    play.keepDroppedGames(std::chrono::seconds(120));
    QObject::connect(&play, &NetworkPlay::gameEnded, window.get(),
                     [&window](const QString& reason) { showEnding(*window, reason); });
    if (host) {
        const QString error = play.listen(QString::fromStdString(options.address), options.port);
        if (!error.isEmpty()) {
            say(error.toStdString());
            return kBadCommand;
        }
        say("waiting for an opponent on port " + std::to_string(play.port()));
        // Started from the desktop, the player sees no standard error: the caption names the port.
        play.showWaitingInCaption();
    }
    if (beforeShow) beforeShow(*window);
    window->show();
    if (d.application.failed()) return 1;
    if (!host) play.join(QString::fromStdString(options.address), options.port);
    const int status = d.application.exec();
    return d.application.failed() ? 1 : status;
}

}  // namespace

int runGame(int argc, char** argv, const JournalOptions& journal,
            const std::function<void(QWidget&)>& beforeShow, const net::NetworkOptions& network,
            text::Language language) {
    if (network.mode != net::NetworkOptions::Mode::Local)
        return playAcross(argc, argv, network, beforeShow, language);
    switch (journal.mode) {
        case JournalOptions::Mode::Record: return record(argc, argv, journal.file, language);
        case JournalOptions::Mode::Replay: return replay(argc, argv, journal.file, journal.delayMs);
        case JournalOptions::Mode::Play: break;
    }
    return play(argc, argv, beforeShow, language);
}

}  // namespace app
