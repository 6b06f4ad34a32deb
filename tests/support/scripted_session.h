// A running game with scripted services: a generator that gives queued values,
// a clock that reads what it is told, a shell that only records addresses.
// The headless tests, the widget tests and the move benchmarks start from it.
#pragma once

#include "app/session.h"
#include "platform/scripted.h"
#include "window/main_window.h"

namespace testing_support {

struct ScriptedSession {
    explicit ScriptedSession(const window::Pictures& pictures = window::embeddedPictures(),
                             text::Language language = text::Language::Russian)
        : session(random, clock, shell, pictures, language) {}
    ScriptedSession(const ScriptedSession&) = delete;
    ScriptedSession& operator=(const ScriptedSession&) = delete;

    platform::ScriptedRandom random;
    platform::FixedClock clock;
    platform::RecordingShell shell;
    app::Session session;
    window::MainWindow& w = session.window;
};

}  // namespace testing_support
