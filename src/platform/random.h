// The one pseudo-random generator of the game, behind an interface so tests can script it.
#pragma once

#include <cstdint>
#include <random>

namespace platform {

class Random {
public:
    virtual ~Random() = default;
    virtual void seed(std::uint32_t value) = 0;
    // A non-negative whole number below 2^31.
    virtual std::int32_t next() = 0;
};

// The program's generator: a standard Mersenne twister, seeded from the clock by the rules.
class StdRandom final : public Random {
public:
    void seed(std::uint32_t value) override { engine_.seed(value); }
    std::int32_t next() override { return static_cast<std::int32_t>(engine_() >> 1); }

private:
    std::mt19937 engine_{0u};
};

}  // namespace platform
