// The program as it runs: the application object, the real services, the game
// and its window, and the message loop.
#pragma once

#include <functional>

class QWidget;

namespace app {

// Returns the exit status: 0 after a normal close, 1 after an error box.
// beforeShow may watch the window (the start-up benchmark waits for its first paint).
int runGame(int argc, char** argv, const std::function<void(QWidget&)>& beforeShow = {});

}  // namespace app
