// Wiring the recorder to a game.
#include "app/recorded_session.h"

#include "app/version.h"
#include "journal/state_report.h"

namespace app {

// Wires a game so that the user's actions come out as a journal. The session draws and reads the
// time through the recording random and clock, which the recorder shares. Members are built in
// declared order, so those two must precede the session, and the recorder must follow the form it
// uses. The final-state callback captures this, so the object must stay where it was made.
RecordedSession::RecordedSession(platform::Random& realRandom, platform::Clock& realClock,
                                 platform::Shell& shell, std::ostream& out,
                                 journal::Recorder::OnStop onStop, text::Language language)
    : random(realRandom), clock(realClock),
      session(random, clock, shell, window::embeddedPictures(), language),
      recorder(
          out, session.form, random, clock,
          [this] { return journal::finalKeys(session.form, session.game.s, random.seeds()); },
          std::move(onStop)) {}

void RecordedSession::start(std::time_t now) {
    char when[32] = "";
    std::tm utc{};
    if (gmtime_r(&now, &utc)) std::strftime(when, sizeof when, "%Y-%m-%d %H:%M:%S UTC", &utc);
    const text::Language language = session.game.lang;
    recorder.start({"Quillor-Torvel " + std::string(kVersion) + " journal, recorded " + when,
                    "Replay: quillor-torvel --replay FILE; check: quillor-torvel-script FILE"},
                   language == text::Language::Russian ? std::string_view() : text::code(language));
    // The original is the runner's default; any other level is part of the game.
    if (session.game.level != game::Level::Classic) recorder.computer(game::levelWord(session.game.level), game::levelVersion(session.game.level));
}

}  // namespace app
