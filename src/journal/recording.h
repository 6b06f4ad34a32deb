// Stand-ins that pass the real generator and clock through to the game and note
// what it drew and read, so that each user action can be written to a journal
// with exactly the values it used.
#pragma once

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "platform/clock.h"
#include "platform/random.h"

namespace journal {

class RecordingRandom final : public platform::Random {
public:
    explicit RecordingRandom(platform::Random& inner) : inner_(inner) {}

    void seed(std::uint32_t value) override {
        inner_.seed(value);
        seeds_.push_back(value);
    }
    std::int32_t next() override {
        const std::int32_t v = inner_.next();
        drawn_.push_back(v);
        return v;
    }

    // The values drawn since the last take, in order.
    std::vector<std::int32_t> take() { return std::exchange(drawn_, {}); }
    const std::vector<std::uint32_t>& seeds() const { return seeds_; }

private:
    platform::Random& inner_;
    std::vector<std::int32_t> drawn_;
    std::vector<std::uint32_t> seeds_;
};

// Holds its first reading until take(): every reading within one action is the
// same, so that one clock line reproduces the action even when a second ends
// halfway through it.
class RecordingClock final : public platform::Clock {
public:
    explicit RecordingClock(platform::Clock& inner) : inner_(inner) {}

    std::int64_t seconds() override {
        if (!held_) held_ = inner_.seconds();
        return *held_;
    }
    // The reading of the action that ended, if it read the clock.
    std::optional<std::int64_t> take() { return std::exchange(held_, std::nullopt); }

private:
    platform::Clock& inner_;
    std::optional<std::int64_t> held_;
};

}  // namespace journal
