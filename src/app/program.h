// The program as it runs: the command line, the application object, the real
// services, the game and its window (played, recorded or replayed), and the
// message loop.
#pragma once

#include <functional>
#include <optional>

#include "app/command_line.h"
#include "text/language.h"

class QWidget;

namespace app {

// Plays, records or replays as the journal's options say, in the language given
// (a replay in its journal's). Returns the exit status: 0 after a normal close, 1
// after an error box, 2 for a journal that cannot be created or cannot be replayed.
// beforeShow may watch the window of a played game (the start-up benchmark waits
// for its first paint). network: a network game (--host, --join) instead, which
// ends with 2 when its host cannot listen.
//
// The game menu may replace the window by another kind of game (a network game,
// a recording shown, another language) within the same run. start: what the
// command line adds (--resume; whether --language was given, which then wins
// over the remembered language). appearance: the look asked for (high
// contrast, a text scale), beside what the desktop's own settings say.
int runGame(int argc, char** argv, const JournalOptions& journal = {},
            const std::function<void(QWidget&)>& beforeShow = {},
            const net::NetworkOptions& network = {},
            text::Language language = text::Language::Russian,
            const StartOptions& start = {}, const Appearance& appearance = {},
            std::optional<game::Level> level = std::nullopt);

}  // namespace app
