// The statistics file: one tally a line, "what games wins [name]"; the draws of a
// tally that has any on a line of their own after it, "draws what key N", so that a
// file without draws reads as before.
#include "app/statistics.h"

#include <charconv>
#include <ctime>
#include <ostream>
#include <utility>
#include <vector>

#include "game/classes_table.h"
#include "journal/journal.h"

namespace app {

namespace {

// Battle results travel from the game's events into tallies in memory and from there to a text
// file. The keeper loads the file once when built, subscribes to one game at a time, and after
// each battle lets count update the tallies and save rewrite the whole file. parseStatistics and
// formatStatistics are two halves of one format, so a change to one needs the other. Parsing is
// all or nothing: a single bad line rejects the text, and the keeper then tries to move the file
// aside.
std::optional<std::int64_t> number(std::string_view word) {
    std::int64_t v = 0;
    const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), v);
    // The whole word must be digits: from_chars stops at the x of "12x", which leaves end short,
    // and an empty word sets ec.
    if (ec != std::errc() || end != word.data() + word.size() || v < 0) return std::nullopt;
    return v;
}

// Splits off the word before the next blank; the rest after it (empty at the end).
std::string_view word(std::string_view& line) {
    // Without a blank, find gives npos and substr takes the whole line. Two blanks in a row yield
    // an empty word, which number refuses.
    const std::size_t blank = line.find(' ');
    const std::string_view w = line.substr(0, blank);
    line = blank == std::string_view::npos ? std::string_view() : line.substr(blank + 1);
    return w;
}

std::optional<Tally> tally(std::string_view games, std::string_view wins) {
    const auto g = number(games), w = number(wins);
    // More wins than games cannot be, so "3 4" counts as damage.
    if (!g || !w || *w > *g) return std::nullopt;
    return Tally{*g, *w};
}

void line(std::string& out, std::string_view what, const Tally& t) {
    out += std::string(what) + " " + std::to_string(t.games) + " " + std::to_string(t.wins) + "\n";
}

void drawsLine(std::string& out, std::string_view what, const Tally& t) {
    if (t.draws > 0) out += "draws " + std::string(what) + " " + std::to_string(t.draws) + "\n";
}

// A count that has reached the largest number stays there (wins and draws never pass games).
void add(Tally& t, bool won, bool drawn = false) {
    if (t.games == INT64_MAX) return;
    ++t.games;
    if (won) ++t.wins;
    if (drawn) ++t.draws;
}

bool consistent(const Tally& t) { return t.draws <= t.games - t.wins; }

}  // namespace

std::optional<Statistics> parseStatistics(std::string_view text) {
    Statistics s;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        if (end == std::string_view::npos) return std::nullopt;  // cut short
        const std::string_view l = text.substr(0, end);
        text.remove_prefix(end + 1);
        if (l.empty() || l.front() == '#') continue;
        std::string_view rest = l;
        const std::string_view what = word(rest);
        if (what == "longest" || what == "shortest") {
            const auto v = number(rest);
            if (!v || *v > INT32_MAX) return std::nullopt;
            (what == "longest" ? s.longest : s.shortest) = static_cast<std::int32_t>(*v);
            continue;
        }
        if (what == "name") {
            const std::string_view games = word(rest), wins = word(rest);
            const auto t = tally(games, wins);
            const auto name = journal::unescapeValue(rest);
            if (!t || !name) return std::nullopt;
            // The file lists the names in order: each goes in at the end, in constant
            // time (anywhere else in logarithmic time); a name listed twice keeps its last line.
            s.names.insert_or_assign(s.names.end(), std::move(*name), *t);
            continue;
        }
        if (what == "draws") {
            const std::string_view kind = word(rest), key = word(rest);
            const auto n = number(rest);
            const auto level = game::parseLevel(key);
            Tally* t = nullptr;
            if (kind == "mode" && key == "two-players") t = &s.twoPlayers;
            else if (kind == "mode" && key == "one-player") t = &s.onePlayer;
            else if (kind == "level" && level && s.levels.count(*level)) t = &s.levels[*level];
            if (!t || !n) return std::nullopt;
            t->draws = *n;
            if (!consistent(*t)) return std::nullopt;
            continue;
        }
        const std::string_view key = word(rest), games = word(rest), wins = word(rest);
        const auto t = tally(games, wins);
        if (!t || !rest.empty()) return std::nullopt;
        const auto level = game::parseLevel(key);
        const auto id = number(key);
        if (what == "mode" && key == "two-players") s.twoPlayers = *t;
        else if (what == "mode" && key == "one-player") s.onePlayer = *t;
        else if (what == "level" && level) s.levels[*level] = *t;
        else if (what == "class" && id && *id <= 10 && game::findClass(static_cast<std::int32_t>(*id))) s.classes[static_cast<std::int32_t>(*id)] = *t;
        else return std::nullopt;
    }
    return s;
}

std::string formatStatistics(const Statistics& s) {
    std::string out = "# Quillor-Torvel statistics: battles and wins\n";
    line(out, "mode two-players", s.twoPlayers);
    drawsLine(out, "mode two-players", s.twoPlayers);
    line(out, "mode one-player", s.onePlayer);
    drawsLine(out, "mode one-player", s.onePlayer);
    for (const auto& [level, t] : s.levels) {
        line(out, "level " + std::string(game::levelWord(level)), t);
        drawsLine(out, "level " + std::string(game::levelWord(level)), t);
    }
    for (const auto& [id, t] : s.classes) line(out, "class " + std::to_string(id), t);
    for (const auto& [name, t] : s.names)
        out += "name " + std::to_string(t.games) + " " + std::to_string(t.wins) + " " +
               journal::escapeValue(name) + "\n";
    if (s.longest) out += "longest " + std::to_string(*s.longest) + "\n";
    if (s.shortest) out += "shortest " + std::to_string(*s.shortest) + "\n";
    return out;
}

void count(Statistics& s, const game::Game& g, game::Mode mode, game::Level level,
           const game::BattleEnd& end) {
    // A draw (no winner) is a battle neither side won.
    const bool drawn = end.winner == 0;
    const bool leftWon = end.winner == 1;
    const bool rightWon = end.winner == 2;
    if (mode == game::Mode::OnePlayer) {
        add(s.onePlayer, leftWon, drawn);
        add(s.levels[level], leftWon, drawn);
    } else {
        add(s.twoPlayers, leftWon, drawn);
        add(s.names[g.s.hero1.name], leftWon);
        add(s.names[g.s.hero2.name], rightWon);
    }
    if (game::findClass(g.s.hero1.clas)) add(s.classes[g.s.hero1.clas], leftWon);
    if (game::findClass(g.s.hero2.clas)) add(s.classes[g.s.hero2.clas], rightWon);
    if (!s.longest || end.moves > *s.longest) s.longest = end.moves;
    if (!s.shortest || end.moves < *s.shortest) s.shortest = end.moves;
}

StatisticsKeeper::StatisticsKeeper(platform::Storage& storage, std::ostream& err)
    : storage_(storage), err_(err) {
    const auto held = storage_.lock(platform::Place::State);
    if (auto onFile = load()) statistics_ = std::move(*onFile);
}

std::optional<Statistics> StatisticsKeeper::load() {
    const platform::ReadResult read = storage_.read(platform::Place::State, kStatisticsFile);
    if (read.status == platform::ReadResult::Status::Absent) return Statistics{};
    if (read.status == platform::ReadResult::Status::Failed) {
        err_ << "quillor-torvel: cannot read the statistics (" << read.error
             << "); they are counted from what this window knows" << std::endl;
        return statistics_;
    }
    if (auto parsed = parseStatistics(read.bytes)) return parsed;
    // Set aside under a name of its own, so that a person can still read what it held;
    // a copy set aside before (in the same second, too) is never written over.
    const std::string stem = std::string(kStatisticsFile) + ".damaged-" + std::to_string(std::time(nullptr));
    std::string aside = stem;
    for (int n = 2; n < 1000 && storage_.read(platform::Place::State, aside).status !=
                                    platform::ReadResult::Status::Absent; ++n)
        aside = stem + "-" + std::to_string(n);
    if (const auto error = storage_.rename(platform::Place::State, kStatisticsFile, aside)) {
        err_ << "quillor-torvel: the statistics file is damaged and cannot be set aside (" << *error
             << "); it is left as it is and nothing is counted" << std::endl;
        return std::nullopt;
    }
    err_ << "quillor-torvel: the statistics file was damaged; it is kept as " << aside
         << " and the statistics start again from zero" << std::endl;
    return Statistics{};
}

// Leaves the former game first, so events come from one game only. The keeper holds a plain
// pointer, so the game must outlive it or be given up with unwatch.
void StatisticsKeeper::watch(game::Game& g) {
    if (game_) game_->events.unsubscribe(*this);
    game_ = &g;
    // Taken now because a game already under way may not send gameStarted again before its battle
    // ends.
    mode_ = g.s.mode();
    level_ = g.level;
    g.events.subscribe(*this);
}

void StatisticsKeeper::unwatch() {
    if (game_) game_->events.unsubscribe(*this);
    game_ = nullptr;
}

StatisticsKeeper::~StatisticsKeeper() {
    if (game_) game_->events.unsubscribe(*this);
}

void StatisticsKeeper::gameStarted(game::Mode mode) {
    mode_ = mode;
    if (game_) level_ = game_->playing;  // the level this game plays, fixed at its start
}

void StatisticsKeeper::battleEnded(const game::BattleEnd& end) {
    if (!game_) return;
    // Counted into the file as it is now, under the lock: another window's battles stay.
    const auto held = storage_.lock(platform::Place::State);
    auto onFile = load();
    if (!onFile) return;
    count(*onFile, *game_, mode_, level_, end);
    statistics_ = std::move(*onFile);
    save();
}

void StatisticsKeeper::reset() {
    const auto held = storage_.lock(platform::Place::State);
    statistics_ = {};
    save();
}

void StatisticsKeeper::save() {
    if (const auto error = storage_.write(platform::Place::State, kStatisticsFile, formatStatistics(statistics_)))
        err_ << "quillor-torvel: cannot save the statistics: " << *error << std::endl;
}

}  // namespace app
