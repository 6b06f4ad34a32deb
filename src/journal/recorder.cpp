// Turning the user's actions into journal lines.
#include "journal/recorder.h"

#include <algorithm>

namespace journal {

// Writes the user's actions as journal entries that can be played back. Each action is bracketed
// by beforeAction and afterAction, and the random and clock wrappers collect what it used in
// between. Typing is not written at once: edits gather in typed_ and are flushed before the next
// action of another kind. Every write goes through guarded, which ends the recording at the first
// write failure.
Recorder::Recorder(std::ostream& out, const ui::Form& form, RecordingRandom& random,
                   RecordingClock& clock, FinalKeys finalKeys, OnStop onStop)
    : writer_(out), form_(form), random_(random), clock_(clock),
      finalKeys_(std::move(finalKeys)), onStop_(std::move(onStop)) {}

void Recorder::start(const std::vector<std::string>& comments, std::string_view languageCode) {
    guarded([&] {
        for (const auto& c : comments) writer_.comment(c);
        if (languageCode.empty()) return;
        Entry language;
        language.command = Command::Language;
        language.name = std::string(languageCode);
        writer_.write(language);
    });
}

void Recorder::computer(std::string_view level, int version) {
    guarded([&] {
        Entry e;
        e.command = Command::Computer;
        e.name = std::string(level);
        e.number = version;
        writer_.write(e);
    });
}

void Recorder::agreedDraw() {
    // What was typed before stays before it, as before any action.
    flushTyping();
    guarded([&] {
        Entry e;
        e.command = Command::AgreedDraw;
        writer_.write(e);
    });
}

void Recorder::guarded(const std::function<void()>& writes) {
    // Once stopped or finished nothing more is written, so onStop_ is called at most once.
    if (!recording()) return;
    std::string reason;
    try {
        writes();
        return;
    } catch (const WriteError& e) {
        reason = e.what();
    } catch (const Unwritable& e) {
        reason = e.what();
    }
    // Set before the callback, so recording() is already false while onStop_ runs.
    stopped_ = true;
    if (onStop_) onStop_(reason);
}

// A typed text is written once, as it stands when the next action reads it.
void Recorder::flushTyping() {
    guarded([this] {
        // An edit hidden by now is left out, since playing refuses an action on a hidden control.
        for (const ui::Edit* edit : typed_)
            if (edit->visible()) writer_.write(Entry::of(ui::Action::type(edit->name(), edit->text())));
    });
    typed_.clear();
}

std::optional<ui::Action> Recorder::written(const ui::Action& a) const {
    // A click on a label or picture is written only when it has a handler of its own.
    const auto clickOn = [](const ui::Control& c) -> std::optional<ui::Action> {
        // Buttons and links are written as clicks even without a handler; other controls need one
        // and become a press.
        if (c.kind() == ui::Kind::Button || c.kind() == ui::Kind::LinkText) return ui::Action::click(c.name());
        if (c.hasClickHandler()) return ui::Action::press(c.name());
        return std::nullopt;
    };
    switch (a.kind) {
        case ui::Action::Kind::Press: {
            const ui::Control* c = form_.find(a.control);
            if (c == nullptr) return std::nullopt;
            return clickOn(*c);
        }
        // A battle key is written as the click it stands for.
        case ui::Action::Kind::Key: return keyTargetNow_ ? clickOn(*keyTargetNow_) : std::nullopt;
        case ui::Action::Kind::Type: return std::nullopt;  // folded: see flushTyping
        default: return a;
    }
}

void Recorder::beforeAction(const ui::Action& a) {
    // Cleared even when not recording, so that a target from an earlier key is never reused.
    keyTargetNow_ = nullptr;
    if (!recording()) return;
    // Flushed before the action runs, while the edits still hold the text it will read. Typing
    // itself does not flush, so several changes to one edit become one entry.
    if (a.kind != ui::Action::Kind::Type) flushTyping();
    if (a.kind == ui::Action::Kind::Key) keyTargetNow_ = form_.keyTarget(a.text);
}

void Recorder::afterAction(const ui::Action& a) {
    // Always taken, recording or not: the clock holds its reading until then.
    const std::vector<std::int32_t> drawn = random_.take();
    const std::optional<std::int64_t> reading = clock_.take();
    if (!recording()) return;
    if (a.kind == ui::Action::Kind::Type) {
        const ui::Control* c = form_.find(a.control);
        if (c == nullptr || c->kind() != ui::Kind::Edit) return;
        const auto* edit = static_cast<const ui::Edit*>(c);
        // Each edit is kept once, in the place of its first typing.
        if (std::find(typed_.begin(), typed_.end(), edit) == typed_.end()) typed_.push_back(edit);
        return;
    }
    if (const auto action = written(a)) {
        guarded([&] {
            // The clock and draws go before the action because playing must set them up first. Two
            // actions that both read 100 need one clock entry, and a first reading of 0 needs
            // none.
            if (reading && *reading != clockWritten_) {
                writer_.write(Entry::clock(*reading));
                clockWritten_ = *reading;
            }
            if (!drawn.empty()) writer_.write(Entry::drawn(drawn));
            writer_.write(Entry::of(*action));
        });
    }
    // Asked again because the writes just above may have stopped the recording.
    if (form_.closed() && recording()) {
        guarded([this] {
            for (auto& [key, value] : finalKeys_()) writer_.write(Entry::expect(key, value));
        });
        finished_ = true;
    }
}

}  // namespace journal
