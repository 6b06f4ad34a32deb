// The headless scenario runner: plays a scenario, one command a line, against
// the game's own window and handlers with scripted services, and reports what
// it is asked to show. The lines are the journal's, read and played by its layer.
#pragma once

#include <iosfwd>

#include "app/session.h"
#include "journal/journal.h"
#include "journal/player.h"
#include "platform/scripted.h"

namespace script {

// Exit statuses of a scenario.
inline constexpr int kPassed = 0;
inline constexpr int kExpectationFailed = 1;
inline constexpr int kBadScenario = 2;

using journal::escapeValue;
using journal::unescapeValue;
using journal::visibleText;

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

private:
    journal::Player player_{session.form, session.game.s, random, clock, shell,
                            [this](text::Language l) { session.useLanguage(l); },
                            [this](const std::string& l) { return session.chooseComputer(l); },
                            [this] { return session.agreeDraw(); }};
};

}  // namespace script
