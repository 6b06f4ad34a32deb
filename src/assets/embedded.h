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
std::span<const std::uint8_t> icon();  // PNG, 256 x 256

}  // namespace assets
