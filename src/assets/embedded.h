// The pictures and the icon, stored in the executable (generated at build time).
#pragma once

#include <cstdint>
#include <span>

namespace assets {

std::span<const std::uint8_t> title();
std::span<const std::uint8_t> hero_left();
std::span<const std::uint8_t> hero_right();
std::span<const std::uint8_t> corner_left();
std::span<const std::uint8_t> corner_right();
// The window icon: kIconSize x kIconSize pixels of R, G, B, A bytes (straight alpha).
std::span<const std::uint8_t> icon();
inline constexpr int kIconSize = 64;

}  // namespace assets
