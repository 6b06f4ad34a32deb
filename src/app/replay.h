// A recorded game played again: the journal read whole, checked by playing it
// once without a window, then played one action at a time on a fresh game
// with the journal's draws and clock.
#pragma once

#include <cstddef>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "app/session.h"
#include "journal/journal.h"
#include "journal/player.h"
#include "platform/scripted.h"

namespace app {

// Why a journal cannot be replayed: "line N: reason", as the runner says it, and
// the runner's status (1: the game does not reproduce an expectation, 2: a bad journal).
struct ReplayError {
    int status;
    std::string reason;
};

struct JournalLine {
    std::size_t number;
    journal::Entry entry;
};

// Every entry of a journal; throws ReplayError for a line that is not one.
std::vector<JournalLine> readJournal(std::istream& in);

class Replay {
public:
    explicit Replay(std::vector<JournalLine> lines) : lines_(std::move(lines)) {}
    Replay(const Replay&) = delete;
    Replay& operator=(const Replay&) = delete;

    // Plays the entries up to and including the next action (and the queries
    // right after it); false when nothing is left. Throws ReplayError.
    bool step();
    bool done() const { return next_ == lines_.size(); }

    platform::ScriptedRandom random;
    platform::FixedClock clock;
    platform::RecordingShell shell;  // a replay opens no link
    Session session{random, clock, shell};

private:
    void play(const JournalLine& line);

    std::vector<JournalLine> lines_;
    std::size_t next_ = 0;
    journal::Player player_{session.window, session.game.s, random, clock, shell,
                            [this](text::Language l) { session.useLanguage(l); },
                            [this](const std::string& l) { return session.chooseComputer(l); }};
};

// Plays the whole journal without a window: nothing when it runs to its end with
// every expectation holding, else why not.
std::optional<ReplayError> checkJournal(const std::vector<JournalLine>& lines);

}  // namespace app
