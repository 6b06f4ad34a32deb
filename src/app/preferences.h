// What the game remembers between runs: the language chosen in the game menu, the
// computer's level, the last network address and whether every game is recorded.
// One small INI file in the configuration folder; the command line wins for a run.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/level.h"
#include "platform/storage.h"
#include "text/language.h"

namespace app {

inline constexpr std::uint16_t kDefaultPort = 47400;
inline constexpr std::string_view kPreferencesFile = "settings.ini";

struct Preferences {
    std::optional<text::Language> language;  // none: the desktop's languages decide
    game::Level level = game::Level::Classic;
    std::string joinAddress;                 // host[:port] last joined, as typed
    std::uint16_t hostPort = kDefaultPort;   // the port last waited on
    bool hostLocalOnly = false;              // waited on 127.0.0.1 only
    bool recordGames = true;                 // every game written to the saved games
    bool menuBar = true;                     // the menu bar above the form is shown
    bool statusLine = true;                  // the status line below the form is shown

    bool operator==(const Preferences&) const = default;
};

// What the file's text says, and the lines it cannot take ("line 3: ..."): a line
// that is neither a section, a comment nor key=value, or a known key with a value
// it cannot take, loses only itself (that setting keeps its default). The known
// keys are those of [game] (or before any section); unknown keys and sections are
// a newer game's, read past.
struct ReadPreferences {
    Preferences values;
    std::vector<std::string> problems;
};
ReadPreferences readPreferences(std::string_view text);
// A new file's text.
std::string formatPreferences(const Preferences& preferences);
// The file's text with the settings that differ between before and after written
// anew (each its own line, replaced where it stands or added to [game]); every
// other line (unknown keys and sections, comments, another setting's bad line)
// stays as it was.
std::string changePreferences(std::string_view text, const Preferences& before, const Preferences& after);

// The preferences of one run, read from the storage at the start. The lines the
// file cannot take are reported in one line on err and left as they are. A change
// is made setting by setting under the storage's lock: the file is read again,
// the changed settings written into it and the whole replaced at once, so that
// another window's changes in between are kept (and seen by this one).
class PreferenceStore {
public:
    PreferenceStore(platform::Storage& storage, std::ostream& err);

    const Preferences& get() const { return current_; }
    // Changes what is remembered and writes the file when something changed; the
    // reason is reported on err when it cannot be written.
    void set(const Preferences& changed);

private:
    platform::Storage& storage_;
    std::ostream& err_;
    Preferences current_;
};

}  // namespace app
