// The current time in whole seconds, behind an interface so tests can set it.
#pragma once

#include <chrono>
#include <cstdint>

namespace platform {

class Clock {
public:
    virtual ~Clock() = default;
    virtual std::int64_t seconds() = 0;
};

class SystemClock final : public Clock {
public:
    std::int64_t seconds() override {
        using namespace std::chrono;
        return duration_cast<std::chrono::seconds>(system_clock::now().time_since_epoch()).count();
    }
};

}  // namespace platform
