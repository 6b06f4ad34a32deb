// A game written to a journal as it is played, which may first catch up with a
// journal of its own: the lines are played without a window against the
// journal's draws, clock and shell, then the real ones take over and the game
// goes on where the journal stopped, appended to it. The saved games and resume
// use it.
#pragma once

#include <ctime>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <iosfwd>
#include <string>
#include <vector>

#include "app/recorded_session.h"
#include "app/replay.h"
#include "platform/scripted.h"

namespace app {

// The generator the game draws from: the journal's draws until handed over, then
// the real one.
class HandOverRandom final : public platform::Random {
public:
    explicit HandOverRandom(platform::Random& live) : live_(live) {}
    void seed(std::uint32_t value) override { handedOver ? live_.seed(value) : scripted.seed(value); }
    std::int32_t next() override;
    // Live values given here come first (a rematch's set-up draws), until forgotten.
    void prefer(const std::vector<std::int32_t>& values) { preferred_.assign(values.begin(), values.end()); }
    void forget() { preferred_.clear(); }
    // Every value drawn is also added here while it is set.
    std::vector<std::int32_t>* log = nullptr;

    platform::ScriptedRandom scripted;
    bool handedOver = false;

private:
    platform::Random& live_;
    std::deque<std::int32_t> preferred_;
};

class HandOverClock final : public platform::Clock {
public:
    explicit HandOverClock(platform::Clock& live) : live_(live) {}
    std::int64_t seconds() override { return handedOver ? live_.seconds() : fixed.seconds(); }
    platform::FixedClock fixed;
    bool handedOver = false;

private:
    platform::Clock& live_;
};

// A link clicked in a journal being caught up with is not opened again.
class HandOverShell final : public platform::Shell {
public:
    explicit HandOverShell(platform::Shell& live) : live_(live) {}
    void open(const std::string& address, platform::ShowCommand show) override {
        handedOver ? live_.open(address, show) : recorded.open(address, show);
    }
    platform::RecordingShell recorded;
    bool handedOver = false;

private:
    platform::Shell& live_;
};

class KeptGame {
public:
    KeptGame(platform::Random& random, platform::Clock& clock, platform::Shell& shell,
             std::ostream& out, journal::Recorder::OnStop onStop,
             text::Language language = text::Language::Russian);
    KeptGame(const KeptGame&) = delete;
    KeptGame& operator=(const KeptGame&) = delete;

    // A new journal: its header, and the real services from the start.
    void start(std::time_t now);
    // Plays the journal's lines (checked beforehand) and hands the game over to the
    // real services; what follows is appended. Throws ReplayError.
    void catchUp(const std::vector<JournalLine>& lines);

    game::Game& game() { return recorded.session.game; }
    window::MainWindow& window() { return recorded.session.window; }

    HandOverRandom random;
    HandOverClock clock;
    HandOverShell shell;
    RecordedSession recorded;

private:
    void handOver();
};

// What resuming a journal needs to know of it, found by playing it headless.
struct ResumePoint {
    std::vector<JournalLine> lines;  // to catch up with: a last action that closed the window left out
    std::size_t keepBytes = 0;       // the journal's bytes up to the end of the last of them
};
// Nothing when the journal holds no game under way: none started, the last one's
// battle ended, a damaged line, or one that does not play as recorded.
std::optional<ResumePoint> resumePoint(std::string_view bytes);

// A journal resumed in one pass: its lines checked as they are played into the
// kept game that goes on from them.
struct Resumed {
    std::unique_ptr<KeptGame> kept;  // caught up and handed over to the real services
    std::size_t keepBytes = 0;       // as ResumePoint's
};
// The same journals as resumePoint's, played once: make gives a new kept game in
// the journal's language. A journal whose last action is the close box has that
// action and what follows it left out unplayed (it only closed the window); one
// closed by another action (Exit, Esc) is played again without it, as resumePoint does.
std::optional<Resumed> resume(std::string_view bytes,
                              const std::function<std::unique_ptr<KeptGame>(text::Language)>& make);

}  // namespace app
