// The one routine for products of a whole number with a decimal factor.
#pragma once

#include <cstdint>
#include <limits>

namespace game {

#if defined(__wasm__)
// WebAssembly has no x87: its long double is IEEE quadruple precision. The truncated
// products come out the same on every value the rules form (the web build runs
// the arithmetic test, which checks each one against the whole-number rules).
static_assert(std::numeric_limits<long double>::digits == 113,
              "the web build forms products in quadruple precision");
#else
static_assert(std::numeric_limits<long double>::digits == 64,
              "products must be formed with a 64-bit significand (x87 extended precision)");
#endif

// x × factor: the factor is the double nearest to its decimal value, the product
// is rounded to a 64-bit significand, then truncated toward zero. So 30 × 0.3
// gives 8 and 10 × 0.7 gives 6, as the game has always counted.
std::int32_t truncatedProduct(std::int32_t x, double factor);

// The raw damage of a strike: atak × factor × r × 0.01, multiplied in this order,
// every step rounded to a 64-bit significand, 0.01 the nearest extended value,
// the result truncated toward zero.
std::int32_t truncatedDamage(std::int32_t atak, double factor, std::int32_t r);

}  // namespace game
