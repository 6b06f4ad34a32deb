// The two players of a game, and who the other one is. The state keeps the
// numbers 1 and 2 that the state report prints (hod, shopPlayer); the rules
// compute with these.
#pragma once

#include <cstdint>

namespace game {

enum class Player : std::uint8_t { One = 1, Two = 2 };

constexpr Player other(Player p) { return p == Player::One ? Player::Two : Player::One; }

// 1 or 2, as the state and the window's slot numbers count the players.
constexpr int number(Player p) { return static_cast<int>(p); }

// The player a state number names: 2 is player 2, anything else player 1, as
// the rules have always read hod and shopPlayer.
constexpr Player playerOf(std::int32_t n) { return n == 2 ? Player::Two : Player::One; }

inline constexpr Player kPlayers[] = {Player::One, Player::Two};

}  // namespace game
