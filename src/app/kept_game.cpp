// Catching up with a journal, then playing on.
#include "app/kept_game.h"

#include <sstream>
#include <utility>

#include "journal/journal.h"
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
                           [this](const std::string& level) { return recorded.session.chooseComputer(level); },
                            [this] { return recorded.session.agreeDraw(); });
    std::ostream& ignored = discardedOutput();  // what the queries print is not shown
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

// A journal's whole lines: a line cut short by a killed program is no line of it.
struct WholeLines {
    std::vector<JournalLine> lines;
    std::vector<std::size_t> lineEnds;  // the byte after each line's newline, by line number - 1
};
std::optional<WholeLines> wholeLines(std::string_view bytes) {
    const std::size_t lastNewline = bytes.rfind('\n');
    bytes = lastNewline == std::string_view::npos ? std::string_view() : bytes.substr(0, lastNewline + 1);
    WholeLines whole;
    for (std::size_t i = 0; i < bytes.size(); ++i)
        if (bytes[i] == '\n') whole.lineEnds.push_back(i + 1);
    // Read where the bytes are, line by line: a long journal is not copied again.
    struct View final : std::streambuf {
        explicit View(std::string_view b) {
            char* start = const_cast<char*>(b.data());
            setg(start, start, start + b.size());
        }
    } view(bytes);
    std::istream in(&view);
    journal::Reader reader(in);
    whole.lines.reserve(whole.lineEnds.size());  // a line an entry at most: read without moving them
    try {
        while (auto e = reader.next()) whole.lines.push_back({reader.line(), std::move(*e)});
    } catch (const journal::SyntaxError&) {
        return std::nullopt;
    }
    return whole;
}

// A journal's language is its first command's, when that names one.
text::Language languageOf(const std::vector<JournalLine>& lines) {
    if (lines.empty() || lines.front().entry.command != journal::Command::Language)
        return text::Language::Russian;
    return text::fromCode(lines.front().entry.name).value_or(text::Language::Russian);
}

// The draws, clock and random lines that go with the next action.
bool beforeAction(journal::Command c) {
    return c == journal::Command::Draws || c == journal::Command::Clock || c == journal::Command::Random;
}

}  // namespace

std::optional<ResumePoint> resumePoint(std::string_view bytes) {
    auto whole = wholeLines(bytes);
    if (!whole) return std::nullopt;
    const std::vector<std::size_t>& lineEnds = whole->lineEnds;
    ResumePoint point;
    point.lines = std::move(whole->lines);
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
        while (!point.lines.empty() && beforeAction(point.lines.back().entry.command)) point.lines.pop_back();
        played = playHeadless(point.lines);
        if (!played) return std::nullopt;
    }
    if (!played->underWay) return std::nullopt;
    if (point.lines.empty()) return std::nullopt;
    point.keepBytes = lineEnds.at(point.lines.back().number - 1);
    return point;
}

std::optional<Resumed> resume(std::string_view bytes,
                              const std::function<std::unique_ptr<KeptGame>(text::Language)>& make) {
    auto whole = wholeLines(bytes);
    if (!whole) return std::nullopt;
    std::vector<JournalLine>& lines = whole->lines;
    // Closed by the close box with the last action: the close, its draws and the
    // checks after it are left out (it changed nothing but the window's being open).
    std::size_t last = lines.size();
    while (last > 0 && !journal::isAction(lines[last - 1].entry.command)) --last;
    if (last > 0 && lines[last - 1].entry.action.kind == ui::Action::Kind::Close) {
        std::size_t end = last - 1;
        while (end > 0 && beforeAction(lines[end - 1].entry.command)) --end;
        lines.resize(end);
    }
    if (lines.empty()) return std::nullopt;
    Resumed resumed{make(languageOf(lines)), 0};
    GameUnderWay watch;
    resumed.kept->game().events.subscribe(watch);
    try {
        resumed.kept->catchUp(lines);
    } catch (const ReplayError&) {
        resumed.kept->game().events.unsubscribe(watch);
        return std::nullopt;
    }
    resumed.kept->game().events.unsubscribe(watch);
    if (resumed.kept->recorded.session.form.closed()) {
        // Closed by another action: played again up to just before it, as resumePoint says.
        resumed.kept.reset();
        auto point = resumePoint(bytes);
        if (!point) return std::nullopt;
        resumed.kept = make(languageOf(point->lines));
        try {
            resumed.kept->catchUp(point->lines);
        } catch (const ReplayError&) {
            return std::nullopt;
        }
        resumed.keepBytes = point->keepBytes;
        return resumed;
    }
    if (!watch.underWay) return std::nullopt;
    resumed.keepBytes = whole->lineEnds.at(lines.back().number - 1);
    return resumed;
}

}  // namespace app
