// Plays the entries of a journal against a window with scripted services: the
// draws are queued, the clock is set, the user's actions go to the controls as a
// user's would, the queries print and the expectations compare. The runner and
// the replay share it.
#pragma once

#include <exception>
#include <functional>
#include <optional>
#include <iosfwd>
#include <stdexcept>
#include <string>

#include "game/state.h"
#include "journal/journal.h"
#include "platform/scripted.h"
#include "text/language.h"
#include "ui/action.h"
#include "ui/form.h"

namespace journal {

// An entry that cannot be played (an unknown control, a click on a hidden one,
// an action after the window closed); the reason, without a line number.
struct BadEntry {
    std::string reason;
};
// An expectation that did not hold: "KEY: expected VALUE, got ACTUAL".
struct Mismatch {
    std::string reason;
};

// Why playing a line failed, as the runner reports it: the exit status (1 for an
// expectation that did not hold, 2 for anything else) and the reason, as it is
// (visibleText shows it safely).
struct Failure {
    int status;
    std::string reason;
};
// For the exception that playing or parsing a line threw.
Failure failureOf(std::exception_ptr error);

class Player {
public:
    // useLanguage plays the game in the language of a first "language L".
    using UseLanguage = std::function<void(text::Language)>;
    // useComputer takes the level of a "computer LEVEL" and answers why it cannot
    // (an unknown level, not on the main menu), or nothing when it took it.
    using UseComputer = std::function<std::optional<std::string>(const std::string& level)>;
    // agreeDraw ends the battle under way as a draw for an "agreed-draw", or answers
    // why it cannot (no battle under way).
    using AgreeDraw = std::function<std::optional<std::string>()>;
    Player(ui::Form& form, const game::GameState& state, platform::ScriptedRandom& random,
           platform::FixedClock& clock, const platform::RecordingShell& shell,
           UseLanguage useLanguage, UseComputer useComputer = {}, AgreeDraw agreeDraw = {})
        : form_(form), state_(state), random_(random), clock_(clock), shell_(shell),
          useLanguage_(std::move(useLanguage)), useComputer_(std::move(useComputer)),
          agreeDraw_(std::move(agreeDraw)) {}

    // Plays one entry; queries print to out. An action is checked whole before
    // anything of it runs. Throws BadEntry or Mismatch, and whatever the
    // handlers throw (platform::NoDrawQueued for a draw with nothing queued).
    void play(const Entry& e, std::ostream& out);

private:
    ui::Control& control(const std::string& name) const;
    void act(const Entry& e);
    void query(const Entry& e, std::ostream& out) const;

    ui::Form& form_;
    const game::GameState& state_;
    platform::ScriptedRandom& random_;
    platform::FixedClock& clock_;
    const platform::RecordingShell& shell_;
    UseLanguage useLanguage_;
    UseComputer useComputer_;
    AgreeDraw agreeDraw_;
    bool started_ = false;
};

}  // namespace journal
