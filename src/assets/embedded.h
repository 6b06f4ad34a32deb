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
// The same pictures at twice the width and height.
std::span<const std::uint8_t> title_2x();
std::span<const std::uint8_t> hero_left_2x();
std::span<const std::uint8_t> hero_right_2x();
std::span<const std::uint8_t> corner_left_2x();
std::span<const std::uint8_t> corner_right_2x();
// The window icon: kIconSize x kIconSize pixels of R, G, B, A bytes (straight alpha).
std::span<const std::uint8_t> icon();
inline constexpr int kIconSize = 64;

}  // namespace assets
