// How the computer plays a single-player game. The original plays as it always
// has and is the default; the other levels choose their hero against player 1's
// and their moves by trial battles of their own.
#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace game {

enum class Level { Classic, Easy, Normal, Hard };

// The words of the command line, the runner and the journal.
inline constexpr std::array<std::string_view, 4> kLevelWords{"classic", "easy", "normal", "hard"};

inline std::string_view levelWord(Level level) { return kLevelWords[static_cast<int>(level)]; }

inline std::optional<Level> parseLevel(std::string_view word) {
    for (std::size_t i = 0; i < kLevelWords.size(); ++i)
        if (kLevelWords[i] == word) return static_cast<Level>(i);
    return std::nullopt;
}

}  // namespace game
