// The program as it runs: the application object, the real services, the game
// and its window, and the message loop.
#pragma once

#include <functional>

#include "net/options.h"

class QWidget;

namespace app {

// Returns the exit status: 0 after a normal close, 1 after an error box, 2 when a
// network game's host cannot listen. beforeShow may watch the window (the start-up
// benchmark waits for its first paint). network: a network game (--host, --join)
// instead of a game at one mouse.
int runGame(int argc, char** argv, const std::function<void(QWidget&)>& beforeShow = {},
            const net::NetworkOptions& network = {});

}  // namespace app
