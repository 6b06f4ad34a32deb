// The program's parts, shared by the files that make it up: the Program that
// runs one kind of game after another in the same window's place (program.cpp),
// a local game played or recorded (program_local.cpp), a recording watched
// (program_replay.cpp) and a network game (program_network.cpp).
#pragma once

#include <QApplication>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "app/command_line.h"
#include "app/game_menu.h"
#include "app/kept_game.h"
#include "app/network_play.h"
#include "app/preferences.h"
#include "app/rematch.h"
#include "app/replay.h"
#include "app/statistics.h"
#include "journal/recorder.h"
#include "platform/clock.h"
#include "platform/random.h"
#include "platform/storage.h"
#include "qt/application.h"
#include "qt/shell.h"
#include "qt/window.h"
#include "text/language.h"

namespace app::program_parts {

// The status of a command that cannot be carried out: a journal that cannot be
// made or replayed, a port that cannot be had.
constexpr int kBadCommand = 2;

// A line on standard error, kept for a message box when the game menu asked
// for what failed.
void say(const std::string& line);

// Why a journal is refused, shown safely: a damaged file may hold anything on a line.
std::string why(const ReplayError& e);

// The look the command line asks for; the desktop's own settings add to it.
extern Appearance asked;

// The application object, named, with the window's look chosen.
struct Desktop {
    Desktop(int& argc, char** argv, text::Language language);
    qt::Application application;
};

// The real services of a played or recorded game.
struct Services {
    platform::StdRandom random;
    platform::SystemClock clock;
    qt::Shell shell;
};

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

class Program final : public MenuHost {
public:
    Program(int& argc, char** argv, text::Language language, std::function<void(QWidget&)> beforeShow);

    // Shows one kind of game after another, as the game menu asks, until the
    // player quits; the exit status of the last.
    int run(Next next);

    // What the game menu asks for.
    MenuState menuState() override;
    const Preferences& preferences() override { return preferences_.get(); }
    void changePreferences(const Preferences& changed) override;
    void chooseLevel(game::Level level) override;
    void hostGame(std::uint16_t port, bool localOnly, const std::string& code) override;
    void joinGame(const QString& address, const QString& code) override;
    void leaveNetworkGame() override { switchTo(nextGame(Next::Kind::Play)); }
    void watchRecording(const QString& file) override;
    void resumeGame() override { switchTo(nextGame(Next::Kind::Resume)); }
    void rematch() override;
    void agreeDraw() override;
    void chooseLanguage(text::Language language) override;
    const Statistics& statistics() override { return keeper().get(); }
    void resetStatistics() override { keeper().reset(); }
    QString savedGamesFolder() override;
    void newGame() override;
    void quit() override;
    void openTutorial() override;
    void chooseLargeText(bool on) override;
    void chooseHighContrast(bool on) override;

    // The newest saved game that was interrupted, with its storage name.
    std::optional<std::pair<std::string, ResumePoint>> interrupted();
    // The storage name of the newest saved game (not the window's) whose bytes resumes takes.
    std::optional<std::string> newestInterrupted(const std::function<bool(const std::string&)>& resumes);

    bool askJoin = false;                   // the first window opens the join dialog
    std::optional<game::Level> levelAsked;  // --computer: the first game's level

private:
    StatisticsKeeper& keeper();
    // A game is set up or fought in the window: leaving it loses it.
    bool gameUnderWay() const;
    // Whether the player still wants to, when leaving would lose the game under way.
    bool leaveAllowed(std::string_view question);
    // The network and recording part of the status line.
    QString statusState() const;
    Next nextGame(Next::Kind kind) const;
    // The window closes (its game ends as by the close box) and the next one opens.
    void switchTo(Next n);

    // Shows the window with the game menu and runs the message loop until it closes.
    int exec(qt::Window& window, game::Game* game, NetworkPlay* network);

    // The window that make() builds the form of, or none after an error box.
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

    int playLocal(const Next& n);   // program_local.cpp
    int replay(const Next& n);      // program_replay.cpp
    int playAcross(const Next& n);  // program_network.cpp

    // The application object, made with the first window: a journal that cannot be
    // read or written is refused before it, without a display.
    qt::Application& application();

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
    bool unsaved_ = false;      // the game should be saved and cannot be (said once, and in the status line)
    journal::Recorder* recorder_ = nullptr;  // the journal of the game in the window, if any
    std::function<void(QWidget&)> beforeShow_;
    std::function<void()> afterShow_;
    // What the next window's first frame does not need: done once, soon after that
    // frame (not at all when the window closes before it).
    std::function<void()> afterFirstFrame_;
    Next next_;
    qt::Window* window_ = nullptr;
    game::Game* game_ = nullptr;
    NetworkPlay* network_ = nullptr;
};

}  // namespace app::program_parts
