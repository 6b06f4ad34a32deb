// A recorded game played again: the journal read whole, checked by playing it
// once without a window, then played one action at a time on a fresh game
// with the journal's draws and clock.
#pragma once

#include <cstddef>
#include <iosfwd>
#include <memory>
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

// A stream that takes what the queries of a journal played print and keeps none of it.
std::ostream& discardedOutput();

class Replay {
public:
    explicit Replay(std::vector<JournalLine> lines) : lines_(std::move(lines)) {}
    // Reads the journal as it plays it, a line ahead at most: what it holds does
    // not grow with the journal's length. A line that is not one throws ReplayError
    // when the replay reaches it.
    explicit Replay(std::istream& in);
    ~Replay();
    Replay(const Replay&) = delete;
    Replay& operator=(const Replay&) = delete;

    // Plays the entries up to and including the next action (and the queries
    // right after it); false when nothing is left. Throws ReplayError.
    bool step();
    bool done() const { return peek() == nullptr; }
    // How many actions were played so far.
    std::size_t actions() const { return actions_; }
    // The next line, not yet played, or null at the end; throws ReplayError for a bad one.
    const JournalLine* peek() const;

    platform::ScriptedRandom random;
    platform::FixedClock clock;
    platform::RecordingShell shell;  // a replay opens no link
    Session session{random, clock, shell};

private:
    void play(const JournalLine& line);
    void advance();

    std::vector<JournalLine> lines_;
    std::size_t next_ = 0;
    std::size_t actions_ = 0;
    std::unique_ptr<journal::Reader> reader_;  // when read as it goes
    mutable std::optional<JournalLine> ahead_;
    mutable bool ended_ = false;
    journal::Player player_{session.form, session.game.s, random, clock, shell,
                            [this](text::Language l) { session.useLanguage(l); },
                            [this](const std::string& l) { return session.chooseComputer(l); },
                            [this] { return session.agreeDraw(); }};
};

// Plays the whole journal without a window: nothing when it runs to its end with
// every expectation holding, else why not.
std::optional<ReplayError> checkJournal(const std::vector<JournalLine>& lines);

// The same, read as it is played (memory that does not grow with its length).
struct JournalCheck {
    std::optional<ReplayError> error;
    bool hasAction = false;                                  // it holds an action of a game
    text::Language language = text::Language::Russian;      // its first command's, when that names one
};
JournalCheck checkJournal(std::istream& in);

}  // namespace app
