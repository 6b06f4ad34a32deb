// The program as it runs: the command line, the application object, the real
// services, the game and its window (played, recorded or replayed), and the
// message loop.
#pragma once

#include <functional>

class QWidget;

namespace app {

// Returns the exit status: 0 after a normal close, 1 after an error box, 2 for a
// bad command line, a journal that cannot be created or one that cannot be replayed.
// beforeShow may watch the window (the start-up benchmark waits for its first paint).
int runGame(int argc, char** argv, const std::function<void(QWidget&)>& beforeShow = {});

}  // namespace app
