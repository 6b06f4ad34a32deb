// The command line, read before any application object or window exists, so that
// --help and --version answer without a display.
#pragma once

#include <QStringList>
#include <optional>
#include <string>

#include "game/level.h"
#include "net/options.h"
#include "text/language.h"

namespace app {

// The journal's options: --record FILE, or --replay FILE with --delay MS.
struct JournalOptions {
    enum class Mode { Play, Record, Replay };
    Mode mode = Mode::Play;
    std::string file;   // in the local 8-bit encoding, as the file system takes it
    int delayMs = 600;  // between two actions of a replay
};

// What the command line asks of the game's own memory.
struct StartOptions {
    bool languageGiven = false;  // --language: wins over the remembered language
    bool resume = false;         // --resume [FILE]
    std::string resumeFile;      // empty: the newest interrupted saved game
    bool askJoin = false;        // --ask-join: the game menu's "Connect…" dialog at the start
};

// How the window looks: --high-contrast, --text-scale.
struct Appearance {
    bool highContrast = false;  // the high-contrast look whatever the desktop's scheme
    double textScale = 0;       // 0: as the desktop's font size says
};

// What the command line asks for.
struct CommandLine {
    // False: print the two texts and end at once with exitStatus (help, version,
    // a bad command line); nothing of the game is started.
    bool play = true;
    int exitStatus = 0;
    std::string standardOutput;  // UTF-8
    std::string standardError;   // UTF-8
    JournalOptions journal;
    net::NetworkOptions network;  // a network game: --host, --listen, --join
    // The game's language: --language, else the first preferred language the game has.
    text::Language language = text::Language::Russian;
    StartOptions start;
    Appearance appearance;
    // The computer of a single-player game: --computer, else the remembered one (the original at first).
    std::optional<game::Level> level;
};

// arguments[0] is the program as it was called. Qt's own options (-platform, -style,
// -display, ...) are accepted and left in place for QApplication. preferred are the
// user's languages as QLocale::uiLanguages() lists them.
CommandLine parseCommandLine(const QStringList& arguments, const QStringList& preferred = {});

// argv as text, readable before a QCoreApplication exists.
QStringList argumentsOf(int argc, char** argv);

}  // namespace app
