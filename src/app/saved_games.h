// The saved games: every game's journal under the state folder's games/, named by
// the moment it began, the newest kMaxSavedGames kept.
#pragma once

#include <ctime>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/storage.h"

namespace app {

inline constexpr std::string_view kGamesFolder = "games";
inline constexpr std::size_t kMaxSavedGames = 100;

// The name of a game begun at start (UTC, so that names sort as the games began)
// with a part of its own, so that two windows started in the same second never
// share one: "games/20261225T101500Z-unique.journal". The file is created
// exclusively under it (and, were it ever taken, under another unique part).
std::string newGameName(std::time_t start, std::string_view unique);
// Eight letters and digits from the system's entropy, for a name of its own.
std::string uniquePart();

// Removes the oldest journals until at most keep are left; a game another
// window is writing is never removed (it counts among those kept).
void pruneSavedGames(platform::Storage& storage, std::size_t keep = kMaxSavedGames);

// The saved journals, newest first, as storage names ("games/...").
std::vector<std::string> savedGames(platform::Storage& storage);

}  // namespace app
