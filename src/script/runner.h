// The headless scenario runner: plays a scenario, one command a line, against
// the game's own window and handlers with scripted services, and reports what
// it is asked to show.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "app/session.h"
#include "platform/scripted.h"
#include "script/state_report.h"

namespace script {

// Exit statuses of a scenario.
inline constexpr int kPassed = 0;
inline constexpr int kExpectationFailed = 1;
inline constexpr int kBadScenario = 2;

// Bytes that a terminal would hide or act on, written visibly for a message: a
// control byte as \xNN, the byte-order mark as \uFEFF.
std::string visibleText(std::string_view text);

class Runner {
public:
    Runner();
    Runner(const Runner&) = delete;
    Runner& operator=(const Runner&) = delete;

    // Runs the scenario to its end or to its first failure; returns the exit status.
    // Printed keys go to out, the reason of a failure to err. Output that cannot
    // be written makes the scenario bad, as a line that cannot be read does.
    int run(std::istream& in, std::ostream& out, std::ostream& err);

    platform::ScriptedRandom random;
    platform::FixedClock clock;
    platform::RecordingShell shell;
    app::Session session{random, clock, shell};

    // A command's words after its name, or for type and expect the rest of the line.
    struct Arguments {
        std::vector<std::string> words;
        std::string rest;
        bool hasRest = false;
    };

private:
    struct Command;
    static const Command* findCommand(const std::string& name);
    void execute(const std::string& line, std::ostream& out);

    ui::Control& control(const std::string& name) const;
    void draws(const Arguments& a, std::ostream& out);
    void randomSequence(const Arguments& a, std::ostream& out);
    void setClock(const Arguments& a, std::ostream& out);
    void click(const Arguments& a, std::ostream& out);
    void press(const Arguments& a, std::ostream& out);
    void type(const Arguments& a, std::ostream& out);
    void select(const Arguments& a, std::ostream& out);
    void key(const Arguments& a, std::ostream& out);
    void close(const Arguments& a, std::ostream& out);
    void show(const Arguments& a, std::ostream& out);
    void state(const Arguments& a, std::ostream& out);
    void screen(const Arguments& a, std::ostream& out);
    void shellRequests(const Arguments& a, std::ostream& out);
    void seeds(const Arguments& a, std::ostream& out);
    void expect(const Arguments& a, std::ostream& out);
};

}  // namespace script
