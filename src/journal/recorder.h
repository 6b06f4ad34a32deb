// The recorder: watches the user's actions in the window and writes each one to
// a journal with the clock reading and the draws it used, then, when the window
// closes, expectations for the whole final state. A write that fails stops the
// recording and is reported once; the game goes on.
#pragma once

#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "journal/journal.h"
#include "journal/state_report.h"
#include "journal/recording.h"
#include "ui/action.h"
#include "ui/form.h"

namespace journal {

class Recorder final : public ui::ActionObserver {
public:
    // The keys checked at the end.
    using FinalKeys = std::function<std::vector<Property>()>;
    // Told once, with the reason, when the recording stops early.
    using OnStop = std::function<void(const std::string& reason)>;

    Recorder(std::ostream& out, const ui::Form& form, RecordingRandom& random,
             RecordingClock& clock, FinalKeys finalKeys, OnStop onStop);

    // The header: one comment line each, then the game's language when it is not
    // the runner's own Russian (its code, or nothing).
    void start(const std::vector<std::string>& comments, std::string_view languageCode = {});
    // The level of the next single-player game, chosen before its first action
    // (the command line's, a menu's): "computer LEVEL VERSION".
    void computer(std::string_view level, int version);
    // The battle under way ended as a draw both sides agreed on (the game menu's, not
    // a control's): "agreed-draw".
    void agreedDraw();

    void beforeAction(const ui::Action& action) override;
    void afterAction(const ui::Action& action) override;

    bool recording() const { return !stopped_ && !finished_; }
    // True once the window closed and the expectations were written.
    bool finished() const { return finished_; }

private:
    // Runs a batch of writes; a failure stops the recording.
    void guarded(const std::function<void()>& writes);
    void flushTyping();
    // The action as the journal writes it; nothing for one it does not write.
    std::optional<ui::Action> written(const ui::Action& action) const;

    Writer writer_;
    const ui::Form& form_;
    RecordingRandom& random_;
    RecordingClock& clock_;
    FinalKeys finalKeys_;
    OnStop onStop_;
    std::vector<const ui::Edit*> typed_;     // edits typed into since the last action, in order
    const ui::Control* keyTargetNow_ = nullptr;  // what the key under way clicks (the form's key target before it ran)
    std::int64_t clockWritten_ = 0;          // the runner's clock reads 0 until told otherwise
    bool stopped_ = false;
    bool finished_ = false;
};

}  // namespace journal
