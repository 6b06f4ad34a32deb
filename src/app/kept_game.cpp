// Catching up with a journal, then playing on.
#include "app/kept_game.h"

#include <sstream>

#include "journal/player.h"

namespace app {

std::int32_t HandOverRandom::next() {
    std::int32_t v = 0;
    if (handedOver && !preferred_.empty()) {
        v = preferred_.front();
        preferred_.pop_front();
    } else {
        v = handedOver ? live_.next() : scripted.next();
    }
    if (log) log->push_back(v);
    return v;
}

KeptGame::KeptGame(platform::Random& liveRandom, platform::Clock& liveClock, platform::Shell& liveShell,
                   std::ostream& out, journal::Recorder::OnStop onStop, text::Language language)
    : random(liveRandom), clock(liveClock), shell(liveShell),
      recorded(random, clock, shell, out, std::move(onStop), language) {}

void KeptGame::start(std::time_t now) {
    handOver();
    recorded.start(now);
}

void KeptGame::handOver() {
    random.handedOver = clock.handedOver = shell.handedOver = true;
    // What the catching up drew and read is in the journal already.
    recorded.random.take();
    recorded.clock.take();
}

void KeptGame::catchUp(const std::vector<JournalLine>& lines) {
    journal::Player player(recorded.session.form, game().s, random.scripted, clock.fixed, shell.recorded,
                           [this](text::Language l) { recorded.session.useLanguage(l); },
                           [this](const std::string& level) { return recorded.session.chooseComputer(level); });
    std::ostringstream ignored;
    for (const JournalLine& line : lines) {
        try {
            player.play(line.entry, ignored);
        } catch (...) {
            const journal::Failure f = journal::failureOf(std::current_exception());
            throw ReplayError{f.status, "line " + std::to_string(line.number) + ": " + f.reason};
        }
    }
    handOver();
}

namespace {

// Whether a game is under way: started, and its battle not ended since.
class GameUnderWay final : public game::Events {
public:
    void gameStarted(game::Mode) override { underWay = true; }
    void battleEnded(const game::BattleEnd&) override { underWay = false; }
    bool underWay = false;
};

// Plays the lines headless; the game's state at the end, or nothing when they do not play.
struct Played {
    bool underWay;
    bool closed;
};
std::optional<Played> playHeadless(const std::vector<JournalLine>& lines) {
    Replay replay(lines);
    GameUnderWay watch;
    replay.session.game.events.subscribe(watch);
    try {
        while (replay.step()) {
        }
    } catch (const ReplayError&) {
        return std::nullopt;
    }
    return Played{watch.underWay, replay.session.form.closed()};
}

}  // namespace

std::optional<ResumePoint> resumePoint(std::string_view bytes) {
    // A line cut short by a killed program is no line of the journal.
    const std::size_t lastNewline = bytes.rfind('\n');
    bytes = lastNewline == std::string_view::npos ? std::string_view() : bytes.substr(0, lastNewline + 1);
    std::vector<std::size_t> lineEnds;  // the byte after each line's newline, by line number - 1
    for (std::size_t i = 0; i < bytes.size(); ++i)
        if (bytes[i] == '\n') lineEnds.push_back(i + 1);
    // Read where the bytes are, line by line: a long journal is not copied again.
    struct View final : std::streambuf {
        explicit View(std::string_view b) {
            char* start = const_cast<char*>(b.data());
            setg(start, start, start + b.size());
        }
    } view(bytes);
    std::istream in(&view);
    ResumePoint point;
    try {
        point.lines = readJournal(in);
    } catch (const ReplayError&) {
        return std::nullopt;
    }
    auto played = playHeadless(point.lines);
    if (!played) return std::nullopt;
    if (played->closed) {
        // The window closed with the last action (the close box, Exit, Esc): the game
        // goes on from just before it; the action and the checks after it are dropped.
        std::size_t last = point.lines.size();
        while (last > 0 && !journal::isAction(point.lines[last - 1].entry.command)) --last;
        if (last == 0) return std::nullopt;
        point.lines.resize(last - 1);
        // Its draws and clock reading went with it.
        while (!point.lines.empty()) {
            const journal::Command c = point.lines.back().entry.command;
            if (c != journal::Command::Draws && c != journal::Command::Clock && c != journal::Command::Random) break;
            point.lines.pop_back();
        }
        played = playHeadless(point.lines);
        if (!played) return std::nullopt;
    }
    if (!played->underWay) return std::nullopt;
    if (point.lines.empty()) return std::nullopt;
    point.keepBytes = lineEnds.at(point.lines.back().number - 1);
    return point;
}

}  // namespace app
