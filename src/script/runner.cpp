// Running a scenario: each line parsed as a journal entry and played.
#include "script/runner.h"

#include <exception>
#include <istream>
#include <ostream>
#include <string>

namespace script {

// Plays a scenario one line at a time: a line is read, parsed and played before the next is read,
// so the output of earlier lines stands when a later one fails. The first failure ends the run
// with a line number, a reason and a status.
Runner::Runner() = default;

int Runner::run(std::istream& in, std::ostream& out, std::ostream& err) {
    std::string line;
    std::size_t number = 0;
    auto fail = [&](int status, const std::string& reason) {
        // Flushed first, so that on a shared terminal the printed keys precede the reason.
        out.flush();
        err << "line " << number << ": " << journal::visibleText(reason) << '\n';
        return status;
    };
    while (true) {
        const journal::LineRead read = journal::readLine(in, line);
        if (read == journal::LineRead::End) break;
        ++number;  // the line that could not be read counts as one
        if (read == journal::LineRead::Failed) return fail(kBadScenario, "the scenario could not be read");
        if (read == journal::LineRead::TooLong) return fail(kBadScenario, journal::tooLongLine());
        try {
            // A line that parses to no entry plays nothing but still counts in the numbering.
            if (const auto entry = journal::parseLine(line)) player_.play(*entry, out);
        } catch (...) {
            const journal::Failure f = journal::failureOf(std::current_exception());
            return fail(f.status, f.reason);
        }
        if (!out) return fail(kBadScenario, "the output could not be written");
    }
    if (!out.flush()) return fail(kBadScenario, "the output could not be written");
    return kPassed;
}

}  // namespace script
