// Reading a journal and playing it step by step.
#include "app/replay.h"

#include <ostream>
#include <streambuf>

namespace app {

namespace {

std::string atLine(std::size_t number, const std::string& reason) {
    return "line " + std::to_string(number) + ": " + reason;
}

struct Discarding final : std::streambuf {
    int overflow(int c) override { return traits_type::not_eof(c); }
    std::streamsize xsputn(const char*, std::streamsize n) override { return n; }
};

}  // namespace

std::ostream& discardedOutput() {
    static Discarding buffer;
    static std::ostream stream(&buffer);
    return stream;
}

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

Replay::Replay(std::istream& in) : reader_(std::make_unique<journal::Reader>(in)) {}

Replay::~Replay() = default;

// Looks at the next line without consuming it: calling again before advance() gives the same line,
// and null means the end. The pointer holds only until advance().
const JournalLine* Replay::peek() const {
    if (!reader_) return next_ < lines_.size() ? &lines_[next_] : nullptr;
    if (!ahead_ && !ended_) {
        try {
            auto e = reader_->next();
            if (e)
                ahead_ = JournalLine{reader_->line(), std::move(*e)};
            else
                ended_ = true;
        } catch (const journal::SyntaxError& e) {
            // Set before the throw, so that a later call reports the end instead of reading on
            // past the bad line.
            ended_ = true;
            throw ReplayError{2, atLine(reader_->line(), e.reason)};
        }
    }
    return ahead_ ? &*ahead_ : nullptr;
}

void Replay::advance() {
    if (reader_)
        ahead_.reset();
    else
        ++next_;
}

void Replay::play(const JournalLine& line) {
    try {
        player_.play(line.entry, discardedOutput());  // what the queries print is not shown
    } catch (...) {
        const journal::Failure f = journal::failureOf(std::current_exception());
        throw ReplayError{f.status, atLine(line.number, f.reason)};
    }
}

bool Replay::step() {
    bool acted = false;
    // Given draws, click, query, draws, click, the first step plays up to the query and stops at
    // the second draws. Lines with no action among them are played to the end and give false.
    while (const JournalLine* next = peek()) {
        const JournalLine& line = *next;
        const bool action = journal::isAction(line.entry.command);
        // The draws and clock lines before an action belong to the next step.
        if (acted && (action || line.entry.command == journal::Command::Draws ||
                      line.entry.command == journal::Command::Clock ||
                      line.entry.command == journal::Command::Random))
            break;
        play(line);
        // With a reader this destroys the line just played, so action had to be worked out before
        // it.
        advance();
        acted = acted || action;
        actions_ += action ? 1 : 0;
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

namespace app {

JournalCheck checkJournal(std::istream& in) {
    JournalCheck check;
    Replay replay(in);
    try {
        bool first = true;
        while (true) {
            if (first) {
                first = false;
                // Peeking leaves the line in place for step() to play. Only a language line that
                // comes first counts here, and an unknown code falls back to Russian.
                if (const JournalLine* line = replay.peek(); line && line->entry.command == journal::Command::Language)
                    check.language = text::fromCode(line->entry.name).value_or(text::Language::Russian);
            }
            if (!replay.step()) break;
        }
    } catch (const ReplayError& e) {
        check.error = e;
    }
    check.hasAction = replay.actions() > 0;
    return check;
}

}  // namespace app
