// The headless scenario runner: plays a scenario, one command a line, against
// the game's own window and handlers with scripted services, and reports what
// it is asked to show.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/session.h"
#include "app/state_keys.h"
#include "platform/scripted.h"

namespace script {

// Exit statuses of a scenario.
inline constexpr int kPassed = 0;
inline constexpr int kExpectationFailed = 1;
inline constexpr int kBadScenario = 2;

using Property = app::Property;

// A value as the runner prints it: newline as \n, backslash as \\.
std::string escapeValue(std::string_view raw);
// The reverse, as expect reads its value; \s is a blank as well. Empty when the
// text holds an unknown or unfinished escape.
std::optional<std::string> unescapeValue(std::string_view text);

class Runner {
public:
    Runner();
    Runner(const Runner&) = delete;
    Runner& operator=(const Runner&) = delete;

    // Runs the scenario to its end or to its first failure; returns the exit status.
    // Printed keys go to out, the reason of a failure to err.
    int run(std::istream& in, std::ostream& out, std::ostream& err);

    platform::ScriptedRandom random;
    platform::FixedClock clock;
    platform::RecordingShell shell;
    app::Session session{random, clock, shell};

    // The keys that show prints for a control or for the window, in print order.
    std::vector<Property> controlProperties(const ui::Control& c) const;
    std::vector<Property> formProperties() const;
    // The keys that state prints, in print order.
    std::vector<Property> stateProperties() const;
    // Any key that show, state, screen or seeds prints; nothing for an unknown key.
    std::optional<std::string> lookup(std::string_view key) const;

private:
    void execute(const std::string& line, std::ostream& out);
    std::string visibleNames() const;
    std::string seedList() const;
};

}  // namespace script
