// Stand-ins for the outside world that record what the game asked of them:
// a generator that returns queued values, a clock that reads what it is told,
// a shell that only writes down the addresses. The scenario runner and the
// tests use them.
#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/random.h"
#include "platform/shell.h"

namespace platform {

// Thrown when the game draws a number and nothing is queued and no sequence is set.
struct NoDrawQueued : std::runtime_error {
    NoDrawQueued() : std::runtime_error("a random number was drawn with nothing queued") {}
};

class ScriptedRandom final : public Random {
public:
    void queue(std::int32_t value) { queue_.push_back(value); }
    // Once the queue is empty, draw from a fixed pseudo-random sequence seeded with s.
    void fallback(std::uint32_t s) { fallback_.emplace(s); }

    void seed(std::uint32_t value) override { seeds_.push_back(value); }
    std::int32_t next() override {
        ++draws_;
        if (!queue_.empty()) {
            const std::int32_t v = queue_.front();
            queue_.pop_front();
            return v;
        }
        if (fallback_) return static_cast<std::int32_t>((*fallback_)() >> 1);
        throw NoDrawQueued();
    }

    const std::vector<std::uint32_t>& seeds() const { return seeds_; }
    std::size_t queued() const { return queue_.size(); }
    std::size_t draws() const { return draws_; }

private:
    std::deque<std::int32_t> queue_;
    std::optional<std::mt19937> fallback_;
    std::vector<std::uint32_t> seeds_;
    std::size_t draws_ = 0;
};

class FixedClock final : public Clock {
public:
    void set(std::int64_t s) { seconds_ = s; }
    std::int64_t seconds() override { return seconds_; }

private:
    std::int64_t seconds_ = 0;
};

class RecordingShell final : public Shell {
public:
    struct Request {
        std::string address;
        ShowCommand show;
    };
    void open(const std::string& address, ShowCommand show) override {
        requests_.push_back({address, show});
    }
    const std::vector<Request>& requests() const { return requests_; }

private:
    std::vector<Request> requests_;
};

}  // namespace platform
