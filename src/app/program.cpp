// The program: the command line, the services, the game and its window, played
// as usual, recorded to a journal, or replayed from one.
#include "app/program.h"

#include <QFile>
#include <QKeyEvent>
#include <QMessageBox>
#include <QTimer>
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <ctime>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "app/accessible_window.h"
#include "app/game_menu.h"
#include "app/journal_file.h"
#include "app/kept_game.h"
#include "app/network_play.h"
#include "app/rematch.h"
#include "app/network_table.h"
#include "app/recorded_session.h"
#include "app/replay.h"
#include "app/saved_games.h"
#include "app/session.h"
#include "app/statistics.h"
#include "journal/journal.h"
#include "platform/clock.h"
#include "platform/random.h"
#include "platform/storage.h"
#include "qt/accessibility.h"
#include "qt/application.h"
#include "qt/contrast.h"
#include "qt/scale.h"
#include "qt/shell.h"
#include "qt/translation.h"
#include "qt/window.h"

namespace app {

namespace {

constexpr int kBadCommand = 2;

// The last line said, for a message box when the game menu asked for what failed.
std::string lastSaid;

void say(const std::string& line) {
    lastSaid = line;
    std::cerr << "quillor-torvel: " << line << std::endl;
}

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
    // Every paragraph runs in the game's language's direction: a name written right
    // to left keeps its own order inside it, and turns no sentence round.
    QGuiApplication::setLayoutDirection(text::rightToLeft(language) ? Qt::RightToLeft : Qt::LeftToRight);
    // Qt's own texts (an edit's menu) follow the game's language when their
    // translation is installed; English is Qt's own.
    if (language != text::Language::English)
        qt::installQtTranslation(QString::fromUtf8(
            text::code(language).data(), static_cast<qsizetype>(text::code(language).size())));
}

// The look the command line asks for; the desktop's own settings add to it.
Appearance asked;

// The application object, named, with the window's look chosen.
struct Desktop {
    Desktop(int& argc, char** argv, text::Language language) : application(argc, argv) {
        nameApplication(language);
        qt::installAccessibility();
        qt::setHighContrast(asked.highContrast || qt::themeNameSaysHighContrast() ||
                            qt::isHighContrast(QGuiApplication::palette()));
        qt::setTextScale(asked.textScale > 0 ? asked.textScale : qt::desktopTextScale());
    }
    qt::Application application;
};

// The real services of a played or recorded game.
struct Services {
    platform::StdRandom random;
    platform::SystemClock clock;
    qt::Shell shell;
};

// The computer of a level may think for longer than a frame, inside the handler
// of the player's move: the window shows that move (the log, the gauges) first.
class PaintBeforeThinking final : public game::Events {
public:
    PaintBeforeThinking(game::EventHub& hub, qt::Window& window) : hub_(hub), window_(window) {
        hub_.subscribe(*this);
    }
    ~PaintBeforeThinking() override { hub_.unsubscribe(*this); }
    PaintBeforeThinking(const PaintBeforeThinking&) = delete;
    PaintBeforeThinking& operator=(const PaintBeforeThinking&) = delete;
    void computerThinking() override {
        window_.binding().refresh();
        window_.repaint();
    }

private:
    game::EventHub& hub_;
    qt::Window& window_;
};

// Watching a recording: Esc and the close box end it; Space pauses and resumes,
// + and - change the speed, the right arrow takes one step while paused. Nothing
// else of the player's input reaches the game.
class ReplayInput final : public QObject {
public:
    struct Keys {
        std::function<void()> leave, pause, faster, slower, step;
    };
    explicit ReplayInput(Keys keys) : keys_(std::move(keys)) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        switch (event->type()) {
            case QEvent::KeyPress: {
                const auto* key = static_cast<QKeyEvent*>(event);
                const std::function<void()>* what = nullptr;
                switch (key->key()) {
                    case Qt::Key_Escape: what = &keys_.leave; break;
                    case Qt::Key_Space: what = &keys_.pause; break;
                    case Qt::Key_Plus:
                    case Qt::Key_Equal: what = &keys_.faster; break;
                    case Qt::Key_Minus:
                    case Qt::Key_Underscore: what = &keys_.slower; break;
                    case Qt::Key_Right: what = &keys_.step; break;
                    default: break;
                }
                if (what && *what && !key->isAutoRepeat()) QTimer::singleShot(0, *what);
                return true;
            }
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
    Keys keys_;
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

// A journal's language is its first command's, when that names one.
text::Language languageOf(const std::vector<JournalLine>& lines) {
    if (lines.empty() || lines.front().entry.command != journal::Command::Language)
        return text::Language::Russian;
    return text::fromCode(lines.front().entry.name).value_or(text::Language::Russian);
}

// A resumable journal's whole bytes, or why it cannot be had.
std::optional<std::string> readWhole(const std::filesystem::path& file, std::string& error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = std::strerror(errno);
        return std::nullopt;
    }
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// What to show when a window closes: the game menu may have asked for another
// kind of game in the same program.
struct Next {
    enum class Kind { Quit, Play, Record, Resume, Replay, Network };
    Kind kind = Kind::Quit;
    std::string file;          // Record, Replay; Resume: empty for the newest interrupted game
    int delayMs = 600;         // Replay
    net::NetworkOptions network;
    text::Language language = text::Language::Russian;
    bool fromMenu = false;     // asked for in the game menu: a failure, or a replay's Esc, goes back to a game
};

// Whether the current game has started a game at all: a run that never left the
// main menu leaves no saved game behind.
class AnyGame final : public game::Events {
public:
    void gameStarted(game::Mode) override { started = true; }
    bool started = false;
};

// The speeds of a recording being watched, as factors of the --delay between actions.
constexpr double kSpeeds[] = {0.25, 0.5, 1, 2, 4, 8};
constexpr const char* kSpeedNames[] = {"¼", "½", "1", "2", "4", "8"};
constexpr int kNormalSpeed = 2;

class Program final : public MenuHost {
public:
    Program(int& argc, char** argv, text::Language language, std::function<void(QWidget&)> beforeShow)
        : argc_(argc), argv_(argv), language_(language), preferences_(storage_, std::cerr),
          beforeShow_(std::move(beforeShow)) {}

    int run(Next next) {
        int status = 0;
        while (next.kind != Next::Kind::Quit) {
            next_ = {};
            switch (next.kind) {
                case Next::Kind::Play:
                case Next::Kind::Record:
                case Next::Kind::Resume: status = playLocal(next); break;
                case Next::Kind::Replay: status = replay(next); break;
                case Next::Kind::Network: status = playAcross(next); break;
                case Next::Kind::Quit: break;
            }
            if (desktop_ && desktop_->application.failed()) return 1;
            // What the game menu asked for could not be started (a port taken, a
            // recording that does not play): said in a box, and the player is back
            // in a game instead of the program ending.
            if (status == kBadCommand && next.fromMenu && next_.kind == Next::Kind::Quit) {
                QMessageBox box(QMessageBox::Warning, QStringLiteral("Quillor-Torvel"),
                                QString::fromStdString(journal::visibleText(lastSaid)), QMessageBox::Ok);
                box.setTextFormat(Qt::PlainText);
                box.exec();
                next_ = nextGame(Next::Kind::Play);
                status = 0;
            }
            next = next_;
        }
        return status;
    }

    // What the game menu asks for.
    MenuState menuState() override {
        MenuState state;
        state.mainMenu = game_ && game_->w.Newgame.visible();
        state.network = network_ != nullptr;
        state.canResume = state.mainMenu && !state.network && interrupted().has_value();
        state.canRematch = state.mainMenu && rematch_ && rematch_->collector.canRematch();
        return state;
    }
    const Preferences& preferences() override { return preferences_.get(); }
    void changePreferences(const Preferences& changed) override { preferences_.set(changed); }
    void chooseLevel(game::Level level) override {
        // A network game plays the original computer: its hello names no level.
        if (game_ && !network_) game_->level = level;
        Preferences p = preferences_.get();
        p.level = level;
        preferences_.set(p);
    }
    void hostGame(std::uint16_t port, bool localOnly) override {
        Next n = nextGame(Next::Kind::Network);
        n.network = {net::NetworkOptions::Mode::Host, localOnly ? "127.0.0.1" : "", port};
        switchTo(n);
    }
    void joinGame(const QString& address) override {
        net::NetworkArguments given;
        given.join = address.toStdString();
        const auto options = net::networkOptions(given);
        if (const auto* error = std::get_if<std::string>(&options)) {
            say(*error);
            return;
        }
        Next n = nextGame(Next::Kind::Network);
        n.network = std::get<net::NetworkOptions>(options);
        switchTo(n);
    }
    void leaveNetworkGame() override { switchTo(nextGame(Next::Kind::Play)); }
    void watchRecording(const QString& file) override {
        Next n = nextGame(Next::Kind::Replay);
        n.file = QFile::encodeName(file).toStdString();
        n.fromMenu = true;
        switchTo(n);
    }
    void resumeGame() override { switchTo(nextGame(Next::Kind::Resume)); }
    void rematch() override {
        if (!rematch_ || !window_ || !rematch_->collector.canRematch()) return;
        const std::vector<SetupStep> setup = rematch_->collector.setup();
        qt::Window& window = *window_;
        playRematch(setup, rematch_->random, [&window](const ui::Action& a) { return window.binding().submit(a); });
    }
    void chooseLanguage(text::Language language) override {
        Preferences p = preferences_.get();
        p.language = language;
        preferences_.set(p);
        Next n = nextGame(Next::Kind::Play);
        n.language = language;
        switchTo(n);
    }
    const Statistics& statistics() override { return keeper().get(); }
    void resetStatistics() override { keeper().reset(); }
    QString savedGamesFolder() override {
        const std::filesystem::path folder = storage_.folder(platform::Place::State) / kGamesFolder;
        std::error_code ec;
        std::filesystem::create_directories(folder, ec);
        return QFile::decodeName(folder.c_str());
    }

    // The newest saved game that was interrupted, with its storage name.
    std::optional<std::pair<std::string, ResumePoint>> interrupted() {
        for (const std::string& name : savedGames(storage_)) {
            if (name == currentSaved_) continue;  // the game in the window is no interrupted one
            const platform::ReadResult read = storage_.read(platform::Place::State, name);
            if (read.status != platform::ReadResult::Status::Ok) continue;
            if (auto point = resumePoint(read.bytes)) return std::pair{name, std::move(*point)};
        }
        return std::nullopt;
    }

private:
    StatisticsKeeper& keeper() {
        // Made when first needed: a replay alone reads and writes nothing of it.
        if (!statistics_) statistics_.emplace(storage_, std::cerr);
        return *statistics_;
    }

    Next nextGame(Next::Kind kind) const {
        Next n;
        n.kind = kind;
        n.language = language_;
        n.fromMenu = true;
        return n;
    }
    // The window closes (its game ends as by the close box) and the next one opens.
    void switchTo(Next n) {
        next_ = std::move(n);
        if (window_) QTimer::singleShot(0, window_, &QWidget::close);
    }

    // Shows the window with the game menu and runs the message loop until it closes.
    int exec(qt::Window& window, game::Game* game, NetworkPlay* network) {
        window_ = &window;
        game_ = game;
        network_ = network;
        GameMenu menu(window, *this, language_);
        if (game) new AccessibleWindow(window, game->w, *game);
        std::optional<PaintBeforeThinking> painter;
        if (game) painter.emplace(game->events, window);
        if (beforeShow_) beforeShow_(window);
        window.show();
        if (std::exchange(askJoin_, false)) QTimer::singleShot(0, &menu, &GameMenu::askJoin);
        int status = 1;
        if (!application().failed()) {
            if (afterShow_) afterShow_();
            status = application().exec();
        }
        afterShow_ = {};
        window_ = nullptr;
        game_ = nullptr;
        network_ = nullptr;
        return application().failed() ? 1 : status;
    }

    template <class Make>
    std::unique_ptr<qt::Window> makeWindow(Make make) {
        application();
        try {
            return std::make_unique<qt::Window>(make());
        } catch (...) {
            qt::Application::showError(qt::Application::describe(std::current_exception()));
            return nullptr;
        }
    }

    int playLocal(const Next& n) {
        language_ = n.language;
        // A game kept in a journal: the one --record names, the saved games (unless
        // switched off), or the interrupted game resumed and written on.
        std::ofstream out;
        // --record goes through a file that is cut back to its last whole line when
        // a write fails halfway; the saved games are written as plain files.
        JournalFile journalFile;
        std::ostream recordOut(&journalFile);
        std::ostream* target = nullptr;
        std::string savedName;  // the saved game's storage name
        std::optional<ResumePoint> point;
        if (n.kind == Next::Kind::Record) {
            // A folder is the system's to name (creating it fails); a pipe, which would
            // wait for its reader, is ours. A character device (/dev/null, /dev/full) takes the lines.
            if (const auto wrong = notAPlainFile(n.file, false, true)) {
                say("cannot record to " + n.file + ": " + *wrong);
                return kBadCommand;
            }
            if (const auto error = journalFile.create(n.file)) {
                say("cannot create " + n.file + ": " + *error);
                return kBadCommand;
            }
            target = &recordOut;
        } else if (n.kind == Next::Kind::Resume) {
            std::filesystem::path file = n.file;
            if (n.file.empty()) {
                auto found = interrupted();
                if (!found) {
                    say("there is no interrupted game to continue");
                    return kBadCommand;
                }
                savedName = found->first;
                point = std::move(found->second);
                file = storage_.pathFor(platform::Place::State, savedName).value_or(std::filesystem::path());
            } else {
                std::string error;
                const auto bytes = readWhole(file, error);
                if (!bytes) {
                    say("cannot open " + n.file + ": " + error);
                    return kBadCommand;
                }
                point = resumePoint(*bytes);
                if (!point) {
                    say("cannot continue " + n.file + ": it holds no game under way that plays as recorded");
                    return kBadCommand;
                }
            }
            // Whatever followed the last line played (a cut line, a closing) goes.
            std::error_code ec;
            std::filesystem::resize_file(file, point->keepBytes, ec);
            if (!ec) out.open(file, std::ios::binary | std::ios::app);
            if (ec || !out) {
                say("cannot continue " + file.string() + ": " + (ec ? ec.message() : std::strerror(errno)));
                return kBadCommand;
            }
            language_ = languageOf(point->lines);
        } else if (preferences_.get().recordGames) {
            savedName = newGameName(storage_, std::time(nullptr));
            if (const auto path = storage_.pathFor(platform::Place::State, savedName))
                out.open(*path, std::ios::binary | std::ios::trunc);
            if (!out) {
                say("cannot save this game under " + storage_.folder(platform::Place::State).string() +
                    "; it is played without being saved");
                savedName.clear();
            } else {
                pruneSavedGames(storage_);
            }
        }
        if (out.is_open()) target = &out;

        Services real;
        // Unrecorded, the game still goes through the same stand-ins (a rematch
        // needs its draws); the journal's lines go nowhere.
        struct NullBuffer final : std::streambuf {
            int overflow(int c) override { return traits_type::not_eof(c); }
        } nowhere;
        std::ostream unrecorded(&nowhere);
        std::unique_ptr<KeptGame> kept;
        const std::string where = n.kind == Next::Kind::Record ? n.file : savedName;
        const auto stopped = [where, &journalFile](const std::string& reason) {
            say("recording to " + where + " stopped: " + reason +
                (journalFile.cutBack() ? "; the journal ends at its last whole line" : ""));
        };
        auto window = makeWindow([&]() -> ui::Form& {
            kept = std::make_unique<KeptGame>(real.random, real.clock, real.shell,
                                              target ? *target : unrecorded,
                                              stopped, language_);
            if (point) kept->catchUp(point->lines);
            else kept->start(std::time(nullptr));
            return kept->window();
        });
        if (!window) return 1;
        game::Game& game = kept->game();
        // The level of the command line for the first game, else the remembered one.
        if (!point) game.level = std::exchange(levelAsked_, std::nullopt).value_or(preferences_.get().level);
        Rematch rematch{kept->random, {kept->window(), kept->random, target ? &kept->recorded.recorder : nullptr}};
        window->binding().setObserver(&rematch.collector);
        game.events.subscribe(rematch.collector);
        rematch_ = &rematch;
        currentSaved_ = savedName;
        AnyGame any;
        any.started = point.has_value();
        game.events.subscribe(any);
        keeper().watch(game);
        const int status = exec(*window, &game, nullptr);
        rematch_ = nullptr;
        currentSaved_.clear();
        game.events.unsubscribe(rematch.collector);
        game.events.unsubscribe(any);
        keeper().unwatch();
        // A saved game that never left the main menu is no game.
        if (!any.started && !savedName.empty() && n.kind == Next::Kind::Play) {
            out.close();
            storage_.remove(platform::Place::State, savedName);
        }
        return status;
    }

    int replay(const Next& n) {
        const auto language = checkedJournal(n.file);
        if (!language) return kBadCommand;
        language_ = *language;
        // Read again as it is shown, a step at a time.
        std::ifstream in(n.file, std::ios::binary);
        if (!in) {
            say("cannot open " + n.file + ": " + std::strerror(errno));
            return kBadCommand;
        }
        std::unique_ptr<Replay> replaying;
        auto window = makeWindow([&]() -> ui::Form& {
            replaying = std::make_unique<Replay>(in);
            // Before the window is made, which takes its texts as it finds them; the
            // journal's own "language" line then changes nothing more.
            replaying->session.useLanguage(language_);
            return replaying->session.window;
        });
        if (!window) return 1;
        qt::Window& w = *window;
        // Whether the recording has played to its end; a line it cannot read ends it too.
        const auto done = [&replaying, &n] {
            try {
                return replaying->done();
            } catch (const ReplayError& e) {
                say("cannot replay " + n.file + ": " + why(e));
                return true;
            }
        };
        const std::string caption = replaying->session.window.caption();
        int speed = kNormalSpeed;
        bool paused = false;
        QTimer timer;
        const auto interval = [&] { return static_cast<int>(n.delayMs / kSpeeds[speed]); };
        const auto title = [&] {
            const text::Language l = language_;
            std::string t;
            if (done()) t = text::say(l, "{caption} — запись окончена", {{"caption", caption}});
            else if (paused) t = text::say(l, "{caption} — запись, пауза", {{"caption", caption}});
            else if (speed == kNormalSpeed) t = text::say(l, "{caption} — запись", {{"caption", caption}});
            else t = text::say(l, "{caption} — запись, ×{speed}", {{"caption", caption}, {"speed", kSpeedNames[speed]}});
            w.setWindowTitle(QString::fromStdString(t));
        };
        const auto step = [&] {
            try {
                replaying->step();
            } catch (const ReplayError& e) {
                // Checked beforehand, so only a game that plays differently twice gets here.
                timer.stop();
                say("cannot replay " + n.file + ": " + why(e));
                application().exit(kBadCommand);
                return;
            }
            // Refreshed, not performed: the window stays on the final screen even
            // when the recorded game closed it.
            w.binding().refresh();
            if (done()) timer.stop();
            title();
        };
        QObject::connect(&timer, &QTimer::timeout, &w, step);
        ReplayInput input({
            [&] { w.close(); },
            [&] {
                if (done()) return;
                paused = !paused;
                if (paused) timer.stop();
                else timer.start(interval());
                title();
            },
            [&] {
                speed = std::min<int>(speed + 1, std::size(kSpeeds) - 1);
                timer.setInterval(interval());
                title();
            },
            [&] {
                speed = std::max(speed - 1, 0);
                timer.setInterval(interval());
                title();
            },
            [&] {
                if (paused && !done()) step();
            },
        });
        afterShow_ = [&] {
            application().installEventFilter(&input);
            title();
            if (!done()) timer.start(interval());
        };
        // The recording's window has no game menu: it is no game of the player's.
        new AccessibleWindow(w, replaying->session.window, replaying->session.game);
        window_ = &w;
        if (beforeShow_) beforeShow_(w);
        w.show();
        int status = 1;
        if (!application().failed()) {
            afterShow_();
            status = application().exec();
        }
        afterShow_ = {};
        application().removeEventFilter(&input);
        window_ = nullptr;
        if (n.fromMenu && status == 0 && next_.kind == Next::Kind::Quit) next_ = nextGame(Next::Kind::Play);
        return application().failed() ? 1 : status;
    }

    // A network game: the host listens before any window (a port it cannot have
    // ends the program), the guest joins once its window is up.
    int playAcross(const Next& n) {
        language_ = n.language;
        Services real;
        std::unique_ptr<NetworkTable> table;
        auto window = makeWindow([&]() -> ui::Form& {
            table = std::make_unique<NetworkTable>(real.random, real.clock, real.shell, language_);
            return table->window();
        });
        if (!window) return 1;
        const net::NetworkOptions& options = n.network;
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
        if (!host)
            afterShow_ = [&] { play.join(QString::fromStdString(options.address), options.port); };
        return exec(*window, &table->game(), &play);
    }

    // The application object, made with the first window: a journal that cannot be
    // read or written is refused before it, without a display.
    qt::Application& application() {
        if (!desktop_) desktop_.emplace(argc_, argv_, language_);
        return desktop_->application;
    }

    int& argc_;
    char** argv_;
    text::Language language_;  // of the game shown now
    std::optional<Desktop> desktop_;
    platform::XdgStorage storage_;
    PreferenceStore preferences_;
    std::optional<StatisticsKeeper> statistics_;
    // The local game's set-up, for a rematch.
    struct Rematch {
        HandOverRandom& random;
        SetupCollector collector;
    };
    Rematch* rematch_ = nullptr;
    std::string currentSaved_;  // the saved game the window writes now

public:
    bool askJoin_ = false;  // the first window opens the join dialog
    std::optional<game::Level> levelAsked_;  // --computer: the first game's level
    std::function<void(QWidget&)> beforeShow_;
    std::function<void()> afterShow_;
    Next next_;
    qt::Window* window_ = nullptr;
    game::Game* game_ = nullptr;
    NetworkPlay* network_ = nullptr;
};

}  // namespace

int runGame(int argc, char** argv, const JournalOptions& journal,
            const std::function<void(QWidget&)>& beforeShow, const net::NetworkOptions& network,
            text::Language language, const StartOptions& start, const Appearance& appearance,
            std::optional<game::Level> level) {
    Next first;
    first.language = language;
    first.kind = Next::Kind::Play;
    if (network.mode != net::NetworkOptions::Mode::Local) {
        first.kind = Next::Kind::Network;
        first.network = network;
    } else if (journal.mode == JournalOptions::Mode::Record) {
        first.kind = Next::Kind::Record;
        first.file = journal.file;
    } else if (journal.mode == JournalOptions::Mode::Replay) {
        first.kind = Next::Kind::Replay;
        first.file = journal.file;
        first.delayMs = journal.delayMs;
    } else if (start.resume) {
        first.kind = Next::Kind::Resume;
        first.file = start.resumeFile;
    }
    asked = appearance;
    Program program(argc, argv, language, beforeShow);
    // The remembered language, unless the command line named one.
    if (!start.languageGiven && first.kind != Next::Kind::Replay)
        if (const auto remembered = program.preferences().language) first.language = *remembered;
    program.askJoin_ = start.askJoin;
    program.levelAsked_ = level;
    return program.run(first);
}

}  // namespace app
