// The kind of a game: two people at one window, or one against the computer.
#pragma once

namespace game {

enum class Mode { TwoPlayers, OnePlayer };

}  // namespace game
