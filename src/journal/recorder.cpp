// Turning the user's actions into journal lines.
#include "journal/recorder.h"

#include <algorithm>

namespace journal {

Recorder::Recorder(std::ostream& out, const ui::Form& form, RecordingRandom& random,
                   RecordingClock& clock, KeyTarget keyTarget, FinalKeys finalKeys, OnStop onStop)
    : writer_(out), form_(form), random_(random), clock_(clock), keyTarget_(std::move(keyTarget)),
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

void Recorder::computer(std::string_view level) {
    guarded([&] {
        Entry e;
        e.command = Command::Computer;
        e.name = std::string(level);
        writer_.write(e);
    });
}

void Recorder::guarded(const std::function<void()>& writes) {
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
    stopped_ = true;
    if (onStop_) onStop_(reason);
}

// A typed text is written once, as it stands when the next action reads it.
void Recorder::flushTyping() {
    guarded([this] {
        for (const ui::Edit* edit : typed_)
            if (edit->visible()) writer_.write(Entry::type(edit->name(), edit->text()));
    });
    typed_.clear();
}

std::optional<Entry> Recorder::entryFor(const ui::UserAction& a) const {
    auto clickOn = [](const ui::Control& c) -> std::optional<Entry> {
        if (c.kind() == ui::Kind::Button || c.kind() == ui::Kind::LinkText) return Entry::click(c.name());
        // A label or picture with a handler of its own: the runner presses it.
        if (!c.hasClickHandler()) return std::nullopt;
        Entry e = Entry::click(c.name());
        e.command = Command::Press;
        return e;
    };
    switch (a.kind) {
        case ui::UserAction::Kind::Click: return clickOn(*a.control);
        case ui::UserAction::Kind::Select:
            return Entry::select(a.control->name(), static_cast<const ui::RadioGroup*>(a.control)->index());
        case ui::UserAction::Kind::Key:
            if (a.key == "Escape") return Entry::key(a.key);
            // A battle key is written as the click it stands for.
            if (keyTargetNow_) return clickOn(*keyTargetNow_);
            return std::nullopt;
        case ui::UserAction::Kind::Close: return Entry::close();
        case ui::UserAction::Kind::Type: return std::nullopt;
    }
    return std::nullopt;
}

void Recorder::beforeAction(const ui::UserAction& a) {
    keyTargetNow_ = nullptr;
    if (!recording()) return;
    if (a.kind != ui::UserAction::Kind::Type) flushTyping();
    if (a.kind == ui::UserAction::Kind::Key && a.key != "Escape" && keyTarget_)
        keyTargetNow_ = keyTarget_(a.key);
}

void Recorder::afterAction(const ui::UserAction& a) {
    // Always taken, recording or not: the clock holds its reading until then.
    const std::vector<std::int32_t> drawn = random_.take();
    const std::optional<std::int64_t> reading = clock_.take();
    if (!recording()) return;
    if (a.kind == ui::UserAction::Kind::Type) {
        const auto* edit = static_cast<const ui::Edit*>(a.control);
        if (std::find(typed_.begin(), typed_.end(), edit) == typed_.end()) typed_.push_back(edit);
        return;
    }
    if (const auto entry = entryFor(a)) {
        guarded([&] {
            if (reading && *reading != clockWritten_) {
                writer_.write(Entry::clock(*reading));
                clockWritten_ = *reading;
            }
            if (!drawn.empty()) writer_.write(Entry::drawn(drawn));
            writer_.write(*entry);
        });
    }
    if (form_.closed() && recording()) {
        guarded([this] {
            for (auto& [key, value] : finalKeys_()) writer_.write(Entry::expect(key, value));
        });
        finished_ = true;
    }
}

}  // namespace journal
