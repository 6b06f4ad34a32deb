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
// The five pictures above decoded, rows of 0xFFRRGGBB words; in the desktop
// program only (the page decodes its pictures itself).
std::span<const std::uint32_t> title_pixels();
std::span<const std::uint32_t> hero_left_pixels();
std::span<const std::uint32_t> hero_right_pixels();
std::span<const std::uint32_t> corner_left_pixels();
std::span<const std::uint32_t> corner_right_pixels();
// The window icon: kIconSize x kIconSize pixels of R, G, B, A bytes (straight alpha).
std::span<const std::uint8_t> icon();
inline constexpr int kIconSize = 64;

}  // namespace assets
