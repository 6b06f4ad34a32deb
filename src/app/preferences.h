// What the game remembers between runs: the language chosen in the game menu, the
// computer's level, the last network address and whether every game is recorded.
// One small INI file in the configuration folder; the command line wins for a run.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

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

// The file's text; nothing when it is damaged: a line that is neither a section, a
// comment nor key=value, or a known key with a value it cannot take. Unknown keys
// are skipped, so a newer game's file still reads.
std::optional<Preferences> parsePreferences(std::string_view text);
std::string formatPreferences(const Preferences& preferences);

// The preferences of one run, read once from the storage. A damaged or unreadable
// file is reported in one line on err and left as it is: the defaults are used,
// and the file is replaced only when a setting changes.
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
