// The journal's options of the command line: --record FILE, --replay FILE and
// --delay MS. Read before anything else; the options it knows are taken out of
// argv, the rest is left for the application object.
#pragma once

#include <optional>
#include <string>

namespace app {

struct JournalOptions {
    enum class Mode { Play, Record, Replay };
    Mode mode = Mode::Play;
    std::string file;
    int delayMs = 600;  // between two actions of a replay
};

inline constexpr const char* kJournalUsage =
    "usage: quillor-torvel [--record FILE | --replay FILE [--delay MS]]";

// The options, or nothing with the reason in error.
std::optional<JournalOptions> takeJournalOptions(int& argc, char** argv, std::string& error);

}  // namespace app
