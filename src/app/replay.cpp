// Reading a journal and playing it step by step.
#include "app/replay.h"

#include <sstream>

namespace app {

namespace {

std::string atLine(std::size_t number, const std::string& reason) {
    return "line " + std::to_string(number) + ": " + reason;
}

}  // namespace

std::vector<JournalLine> readJournal(std::istream& in) {
    journal::Reader reader(in);
    std::vector<JournalLine> lines;
    try {
        while (auto e = reader.next()) lines.push_back({reader.line(), std::move(*e)});
    } catch (const journal::SyntaxError& e) {
        throw ReplayError{2, atLine(reader.line(), e.reason)};
    }
    return lines;
}

void Replay::play(const JournalLine& line) {
    std::ostringstream ignored;  // what the queries print is not shown
    try {
        player_.play(line.entry, ignored);
    } catch (...) {
        const journal::Failure f = journal::failureOf(std::current_exception());
        throw ReplayError{f.status, atLine(line.number, f.reason)};
    }
}

bool Replay::step() {
    bool acted = false;
    while (next_ < lines_.size()) {
        const JournalLine& line = lines_[next_];
        const bool action = journal::isAction(line.entry.command);
        // The draws and clock lines before an action belong to the next step.
        if (acted && (action || line.entry.command == journal::Command::Draws ||
                      line.entry.command == journal::Command::Clock ||
                      line.entry.command == journal::Command::Random))
            break;
        play(line);
        ++next_;
        acted = acted || action;
    }
    return acted;
}

std::optional<ReplayError> checkJournal(const std::vector<JournalLine>& lines) {
    Replay replay(lines);
    try {
        while (replay.step()) {
        }
    } catch (const ReplayError& e) {
        return e;
    }
    return std::nullopt;
}

}  // namespace app
