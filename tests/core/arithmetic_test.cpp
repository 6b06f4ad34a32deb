// The truncated-product routine against the whole-number rules, over every value that occurs.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "game/arithmetic.h"
#include "game/body_parts.h"

namespace {

__extension__ typedef __int128 i128;

// Whether the double nearest num/den lies below num/den, from its exact value M·2^e.
bool doubleBelow(double d, std::int64_t num, std::int64_t den) {
    int e = 0;
    const double m = std::frexp(d, &e);
    const auto mantissa = static_cast<std::int64_t>(std::ldexp(m, 53));
    e -= 53;  // d = mantissa · 2^e exactly, e < 0 for every factor here
    return static_cast<i128>(mantissa) * den < (static_cast<i128>(num) << -e);
}

// a · num/den truncated toward zero; when that product is a whole number other
// than 0 and the double lies below the decimal, one closer to zero.
std::int64_t expectedProduct(std::int64_t a, std::int64_t num, std::int64_t den, bool below) {
    const std::int64_t p = a * num;
    std::int64_t q = p / den;
    if (below && p != 0 && p % den == 0) q += p > 0 ? -1 : 1;
    return q;
}

TEST(TruncatedProduct, TenthsOfBaseValues) {
    // T(x) = floor(3x/10), one less for positive multiples of 10.
    for (std::int32_t x = 0; x <= 5000; ++x) {
        const std::int32_t expected = 3 * x / 10 - (x > 0 && x % 10 == 0 ? 1 : 0);
        ASSERT_EQ(game::truncatedProduct(x, 0.3), expected) << "x = " << x;
    }
}

TEST(TruncatedProduct, AttackRangeFactors) {
    // Each factor as hundredths, with where its double lies: below for 0.7, 1.65
    // and 0.3 (so 10 × 0.7 = 6), exact for 0.75, 2.25, 0.5 and 1.5, above otherwise.
    struct Factor {
        double value;
        std::int64_t hundredths;
        bool below;
    };
    const auto& p = game::bodyParts;
    const Factor factors[] = {
        {p[0].lowFactor, 70, true},   {p[0].highFactor, 210, false},
        {p[1].lowFactor, 75, false},  {p[1].highFactor, 225, false},
        {p[2].lowFactor, 55, false},  {p[2].highFactor, 165, true},
        {p[3].lowFactor, 50, false},  {p[3].highFactor, 150, false},
        {p[4].lowFactor, 30, true},   {p[4].highFactor, 90, false},
        {0.5, 50, false},             {1.5, 150, false},
    };
    for (const Factor& f : factors) {
        ASSERT_EQ(doubleBelow(f.value, f.hundredths, 100), f.below) << f.hundredths;
        ASSERT_EQ(std::nearbyint(f.value * 100), static_cast<double>(f.hundredths));
        for (std::int32_t a = -1000; a <= 5000; ++a)
            ASSERT_EQ(game::truncatedProduct(a, f.value),
                      expectedProduct(a, f.hundredths, 100, f.below))
                << "atak " << a << " × " << f.hundredths << "/100";
    }
}

TEST(TruncatedProduct, RawDamageOfEveryBodyPartButArms) {
    // D = floor(V), V = atak · factor · R / 100; one less for head (1.4) and legs
    // (0.6) when V is a positive whole number.
    struct Part {
        int k;
        std::int64_t tenths;
        bool oneShortWhenWhole;
    };
    const Part parts[] = {{0, 14, true}, {1, 15, false}, {2, 11, false}, {4, 6, true}};
    for (const Part& part : parts) {
        const double factor = game::bodyParts[static_cast<std::size_t>(part.k)].damageFactor;
        for (std::int64_t atak = 0; atak <= 2000; ++atak)
            for (std::int64_t r = 50; r <= 150; ++r) {
                const std::int64_t v = atak * part.tenths * r;  // V · 1000
                std::int64_t expected = v / 1000;
                if (part.oneShortWhenWhole && v > 0 && v % 1000 == 0) expected -= 1;
                ASSERT_EQ(game::truncatedDamage(static_cast<std::int32_t>(atak), factor,
                                                static_cast<std::int32_t>(r)),
                          expected)
                    << "part " << part.k << " atak " << atak << " R " << r;
            }
    }
}

TEST(TruncatedProduct, ManaBurn) {
    // B = W truncated, W = dealt · factor; one closer to zero for head (0.35) and
    // chest (0.15) when W is a whole number other than 0.
    const std::int64_t hundredths[] = {35, 15, 10, 5, 0};
    const bool oneCloser[] = {true, true, false, false, false};
    for (std::size_t k = 0; k < 5; ++k) {
        const double factor = game::bodyParts[k].burnFactor;
        ASSERT_EQ(doubleBelow(factor, hundredths[k], 100), oneCloser[k]) << k;
        for (std::int32_t dealt = -2000; dealt <= 5000; ++dealt)
            ASSERT_EQ(game::truncatedProduct(dealt, factor),
                      expectedProduct(dealt, hundredths[k], 100, oneCloser[k]))
                << "part " << k << " dealt " << dealt;
    }
}

}  // namespace
