// A game whose user actions are written to a journal as they are played: the
// services pass through recording stand-ins, and the recorder watches the window.
#pragma once

#include <ctime>
#include <functional>
#include <iosfwd>
#include <string>

#include "app/session.h"
#include "journal/recorder.h"
#include "journal/recording.h"

namespace app {

class RecordedSession {
public:
    // Each line goes to out as it is written; onStop is told once why the
    // recording stopped early (a full disk).
    RecordedSession(platform::Random& random, platform::Clock& clock, platform::Shell& shell,
                    std::ostream& out, journal::Recorder::OnStop onStop,
                    text::Language language = text::Language::Russian);
    RecordedSession(const RecordedSession&) = delete;
    RecordedSession& operator=(const RecordedSession&) = delete;

    // Writes the header: the program's version and the moment the recording began.
    void start(std::time_t now);

    journal::RecordingRandom random;
    journal::RecordingClock clock;
    Session session;
    journal::Recorder recorder;
};

}  // namespace app
