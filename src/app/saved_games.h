// The saved games: every game's journal under the state folder's games/, named by
// the moment it began, the newest kMaxSavedGames kept.
#pragma once

#include <ctime>
#include <optional>
#include <string>

#include "platform/storage.h"

namespace app {

inline constexpr std::string_view kGamesFolder = "games";
inline constexpr std::size_t kMaxSavedGames = 100;

// A free name for a game begun at start (UTC, so that names sort as the games
// began): "games/20261225T101500Z.journal", with "-2", "-3"... when taken.
std::string newGameName(platform::Storage& storage, std::time_t start);

// Removes the oldest journals until at most keep are left.
void pruneSavedGames(platform::Storage& storage, std::size_t keep = kMaxSavedGames);

// The saved journals, newest first, as storage names ("games/...").
std::vector<std::string> savedGames(platform::Storage& storage);

}  // namespace app
