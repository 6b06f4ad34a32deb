// Truncated products in extended precision.
#include "game/arithmetic.h"

namespace game {

// Widening before the multiplication matters: in plain double, 10 × 0.7 would round up to 7.
std::int32_t truncatedProduct(std::int32_t x, double factor) {
    const long double p = static_cast<long double>(x) * static_cast<long double>(factor);
    return static_cast<std::int32_t>(p);
}

// Regrouping the factors could change a rounding and tip the result across a whole number.
std::int32_t truncatedDamage(std::int32_t atak, double factor, std::int32_t r) {
    long double p = static_cast<long double>(atak) * static_cast<long double>(factor);
    p *= static_cast<long double>(r);
    p *= 0.01L;
    return static_cast<std::int32_t>(p);
}

}  // namespace game
