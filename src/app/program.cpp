// The program: the command line, the services, the game and its window, played
// as usual, recorded to a journal, or replayed from one; one kind of game after
// another as the game menu asks. The kinds themselves: program_local.cpp,
// program_replay.cpp, program_network.cpp.
#include "app/program.h"

#include <QFile>
#include <QMessageBox>
#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <utility>

#include "app/accessible_window.h"
#include "app/battle_end.h"
#include "app/program_parts.h"
#include "app/saved_games.h"
#include "app/session.h"
#include "app/status_line.h"
#include "battle/battle.h"
#include "journal/journal.h"
#include "qt/accessibility.h"
#include "qt/contrast.h"
#include "qt/scale.h"
#include "qt/translation.h"
#include "text/catalogue.h"
#include "window/info_controls.h"
#include "window/menu_controls.h"

namespace app {

namespace program_parts {

namespace {

// The last line said, for a message box when the game menu asked for what failed.
std::string lastSaid;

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

// Runs its work once, two turns of the event loop after the window's first paint:
// the frame is on the screen by then, and whatever the turn right after it does
// (a quit asked for at the first frame, as the start-up benchmark asks) comes first.
// Before any input of the player's reaches the program, at the latest: nothing the
// player does then happens before the work.
class AfterFirstFrame final : public QObject {
public:
    AfterFirstFrame(QWidget& window, std::function<void()> work) : window_(window), work_(std::move(work)) {
        if (!work_) return;
        window_.installEventFilter(this);
        QCoreApplication::instance()->installEventFilter(this);
    }
    ~AfterFirstFrame() override { stopWatching(); }
    AfterFirstFrame(const AfterFirstFrame&) = delete;
    AfterFirstFrame& operator=(const AfterFirstFrame&) = delete;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!work_) return false;
        if (watched == &window_ && event->type() == QEvent::Paint && !painted_) {
            painted_ = true;
            QTimer::singleShot(0, this, [this] { QTimer::singleShot(0, this, [this] { run(); }); });
        } else if (event->isInputEvent()) {
            run();
        }
        return false;
    }

private:
    void run() {
        if (!work_) return;
        stopWatching();
        std::exchange(work_, {})();
    }
    void stopWatching() {
        window_.removeEventFilter(this);
        if (QCoreApplication::instance()) QCoreApplication::instance()->removeEventFilter(this);
    }

    QWidget& window_;
    std::function<void()> work_;
    bool painted_ = false;
};

}  // namespace

void say(const std::string& line) {
    lastSaid = line;
    std::cerr << "quillor-torvel: " << line << std::endl;
}

std::string why(const ReplayError& e) {
    constexpr std::size_t kLongest = 300;
    std::string text = journal::visibleText(e.reason);
    if (text.size() <= kLongest) return text;
    std::size_t cut = kLongest;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    return text.substr(0, cut) + "...";
}

Appearance asked;

Desktop::Desktop(int& argc, char** argv, text::Language language) : application(argc, argv) {
    nameApplication(language);
    qt::installAccessibility();
    const qt::DesktopContrast desktop = qt::desktopContrast();
    qt::setHighContrast(asked.highContrast || desktop.high || qt::isHighContrast(QGuiApplication::palette()),
                        desktop.inverse);
    qt::setTextScale(asked.textScale > 0 ? asked.textScale : qt::desktopTextScale());
}

Program::Program(int& argc, char** argv, text::Language language, std::function<void(QWidget&)> beforeShow)
    : argc_(argc), argv_(argv), language_(language), preferences_(storage_, std::cerr),
      beforeShow_(std::move(beforeShow)) {}

int Program::run(Next next) {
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

MenuState Program::menuState() {
    MenuState state;
    state.mainMenu = game_ && window::menuControls(game_->w).Newgame.visible();
    state.network = network_ != nullptr;
    state.canResume = state.mainMenu && !state.network && interrupted().has_value();
    state.canRematch = state.mainMenu && rematch_ && rematch_->collector.canRematch();
    state.battle = game_ && game_->battleUnderWay;
    state.networkGuest = network_ && network_->session().side() == net::Side::Guest;
    if (state.networkGuest && game_) state.hostLevel = game_->level;
    state.largeText = qt::textScale() > 1.0;
    state.highContrast = qt::highContrast();
    return state;
}

void Program::changePreferences(const Preferences& changed) {
    preferences_.set(changed);
    if (window_ && game_) window_->showBars(changed.menuBar, changed.statusLine);
}

bool Program::gameUnderWay() const {
    if (game_ == nullptr) return false;
    const window::InfoControls& info = window::infoControls(game_->w);
    return !window::menuControls(game_->w).Newgame.visible() && !info.Dalse.visible() && !info.Nazad.visible() &&
           !info.Button5.visible();
}

bool Program::leaveAllowed(std::string_view question) {
    if (!gameUnderWay() || window_ == nullptr) return true;
    const std::string text(question);
    QMessageBox box(QMessageBox::Question, QStringLiteral("Quillor-Torvel"), QString::fromStdString(text),
                    QMessageBox::Yes | QMessageBox::No, window_);
    box.setDefaultButton(QMessageBox::No);
    box.setObjectName(QStringLiteral("leaveGame"));
    return box.exec() == QMessageBox::Yes;
}

void Program::newGame() {
    if (!window_ || !leaveAllowed(text::tr(language_, "Начать новую игру? Эта игра будет потеряна."))) return;
    switchTo(nextGame(Next::Kind::Play));
}

void Program::quit() {
    if (!window_ || !leaveAllowed(text::tr(language_, "Выйти из игры? Эта игра будет потеряна."))) return;
    window_->close();
}

void Program::openTutorial() {
    if (window_ && game_ && window::menuControls(game_->w).Button3.visible()) window_->binding().submit(ui::Action::click("Button3"));
}

void Program::chooseLargeText(bool on) {
    qt::setTextScale(on ? 1.5 : 1.0);
    switchTo(nextGame(Next::Kind::Play));
}

void Program::chooseHighContrast(bool on) {
    qt::setHighContrast(on);
    switchTo(nextGame(Next::Kind::Play));
}

QString Program::statusState() const {
    QStringList parts;
    if (network_) {
        const bool guest = network_->session().side() == net::Side::Guest;
        parts << QString::fromStdString(
            text::say(language_, "сетевая игра, вы — игрок {player}", {{"player", guest ? "2" : "1"}}));
    }
    if (unsaved_)
        parts << QString::fromStdString(std::string(text::tr(language_, "игра не сохраняется")));
    else if (recorder_)
        parts << QString::fromStdString(std::string(text::tr(language_, "игра записывается")));
    return parts.join(QStringLiteral(" · "));
}

void Program::chooseLevel(game::Level level) {
    // The guest of a network game plays the host's level and remembers its own.
    if (network_ && network_->session().side() == net::Side::Guest) return;
    // The menu offers the levels on the main menu only, where the journal takes the
    // line; a network game's host tells its guest, now or when one joins.
    if (game_ && window::menuControls(game_->w).Newgame.visible()) {
        if (!network_) {
            game_->level = level;
            if (recorder_) recorder_->computer(game::levelWord(level), game::levelVersion(level));
        } else if (game_->level != level) {
            network_->session().chooseComputer(game::levelChoiceText(level));
        }
    }
    Preferences p = preferences_.get();
    p.level = level;
    preferences_.set(p);
}

void Program::hostGame(std::uint16_t port, bool localOnly, const std::string& code) {
    Next n = nextGame(Next::Kind::Network);
    n.network = {net::NetworkOptions::Mode::Host, localOnly ? "127.0.0.1" : "", port, code};
    switchTo(n);
}

void Program::joinGame(const QString& address, const QString& code) {
    net::NetworkArguments given;
    given.join = address.toStdString();
    given.code = code.toStdString();
    const auto options = net::networkOptions(given);
    if (const auto* error = std::get_if<std::string>(&options)) {
        say(*error);
        return;
    }
    Next n = nextGame(Next::Kind::Network);
    n.network = std::get<net::NetworkOptions>(options);
    switchTo(n);
}

void Program::watchRecording(const QString& file) {
    Next n = nextGame(Next::Kind::Replay);
    n.file = QFile::encodeName(file).toStdString();
    n.fromMenu = true;
    switchTo(n);
}

void Program::rematch() {
    if (!rematch_ || !window_ || !rematch_->collector.canRematch()) return;
    const std::vector<SetupStep> setup = rematch_->collector.setup();
    qt::Window& window = *window_;
    playRematch(setup, rematch_->random, [&window](const ui::Action& a) { return window.binding().submit(a); });
}

void Program::agreeDraw() {
    // Local games only: a network game's draw needs the other side's consent.
    if (!game_ || !window_ || network_) return;
    game::Game& game = *game_;
    journal::Recorder* recorder = recorder_;
    // Performed as a step of the game, so the window, the screen reader and the
    // saved game follow it; the journal writes its own line for it.
    window_->binding().perform([&game, recorder] {
        if (battle::agreeDraw(game) && recorder) recorder->agreedDraw();
    });
}

void Program::chooseLanguage(text::Language language) {
    Preferences p = preferences_.get();
    p.language = language;
    preferences_.set(p);
    Next n = nextGame(Next::Kind::Play);
    n.language = language;
    switchTo(n);
}

QString Program::savedGamesFolder() {
    const std::filesystem::path folder = storage_.folder(platform::Place::State) / kGamesFolder;
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    return QFile::decodeName(folder.c_str());
}

StatisticsKeeper& Program::keeper() {
    // Made when first needed: a replay alone reads and writes nothing of it.
    if (!statistics_) statistics_.emplace(storage_, std::cerr);
    return *statistics_;
}

Next Program::nextGame(Next::Kind kind) const {
    Next n;
    n.kind = kind;
    n.language = language_;
    n.fromMenu = true;
    return n;
}

void Program::switchTo(Next n) {
    next_ = std::move(n);
    if (window_) QTimer::singleShot(0, window_, &QWidget::close);
}

int Program::exec(qt::Window& window, game::Game* game, NetworkPlay* network) {
    window_ = &window;
    game_ = game;
    network_ = network;
    GameMenu menu(window, *this, language_);
    if (game) (new AccessibleWindow(window, game->w, *game))->setDrawOffered(network == nullptr);
    // The desktop's game around the form: the menu bar, the status line, the end of a battle.
    std::optional<StatusLine> statusLine;
    std::optional<BattleEndDialog> ending;
    if (game) {
        menu.attachMenuBar(*window.menuBar());
        std::optional<game::Player> side;
        if (network) side = network->session().side() == net::Side::Guest ? game::Player::Two : game::Player::One;
        statusLine.emplace(window, *game, [this] { return statusState(); }, side);
        ending.emplace(window, *game, *this);
        describeClassItems(window, *game);
        window.showBars(preferences_.get().menuBar, preferences_.get().statusLine);
    }
    std::optional<PaintBeforeThinking> painter;
    if (game) painter.emplace(game->events, window);
    AfterFirstFrame later(window, std::exchange(afterFirstFrame_, {}));
    if (beforeShow_) beforeShow_(window);
    window.show();
    if (std::exchange(askJoin, false)) QTimer::singleShot(0, &menu, &GameMenu::askJoin);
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

qt::Application& Program::application() {
    if (!desktop_) desktop_.emplace(argc_, argv_, language_);
    return desktop_->application;
}

}  // namespace program_parts

int runGame(int argc, char** argv, const JournalOptions& journal,
            const std::function<void(QWidget&)>& beforeShow, const net::NetworkOptions& network,
            text::Language language, const StartOptions& start, const Appearance& appearance,
            std::optional<game::Level> level) {
    using program_parts::Next;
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
    program_parts::asked = appearance;
    program_parts::Program program(argc, argv, language, beforeShow);
    // The remembered language, unless the command line named one.
    if (!start.languageGiven && first.kind != Next::Kind::Replay)
        if (const auto remembered = program.preferences().language) first.language = *remembered;
    program.askJoin = start.askJoin;
    program.levelAsked = level;
    return program.run(first);
}

}  // namespace app
