// The game as a network session sees it: who owns which control, what a digest
// covers, and the services an action runs on — the live generator and clock,
// noting what each action used, or exactly the draws and clock the host sent.
#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <vector>

#include "app/session.h"
#include "net/session.h"
#include "platform/clock.h"
#include "platform/random.h"
#include "platform/shell.h"

namespace app {

class NetworkTable final : public net::Table {
public:
    NetworkTable(platform::Random& random, platform::Clock& clock, platform::Shell& shell);

    ui::Action normalize(const ui::Action& action) const override;
    Reach reach(const ui::Action& action) const override;
    bool permits(net::Side side, const ui::Action& action) const override;
    std::optional<net::Step> applyLive(const ui::Action& action) override;
    bool applyExact(const net::Step& step, const ui::Action& action) override;
    void applyLocal(const ui::Action& action) override;
    std::uint64_t digest() const override;

    // The player (1 or 2) whose control it is now; 0 for one that answers to either side.
    int owner(const std::string& control) const;

    Session& session() { return session_; }
    window::MainWindow& window() { return session_.window; }
    const window::MainWindow& window() const { return session_.window; }
    game::Game& game() { return session_.game; }
    const game::Game& game() const { return session_.game; }

private:
    // The generator the game sees: the live one, with each value noted, or a queue.
    class Draws final : public platform::Random {
    public:
        explicit Draws(platform::Random& live) : live_(live) {}
        void seed(std::uint32_t value) override;
        std::int32_t next() override;
        void useLive() { exact_ = false; drawn_.clear(); }
        void useExact(const std::vector<std::int32_t>& values);
        const std::vector<std::int32_t>& drawn() const { return drawn_; }
        std::size_t left() const { return queue_.size(); }

    private:
        platform::Random& live_;
        bool exact_ = false;
        std::vector<std::int32_t> drawn_;
        std::deque<std::int32_t> queue_;
    };
    // The clock the game sees: one reading for a whole action, live or as the host sent it.
    class Time final : public platform::Clock {
    public:
        explicit Time(platform::Clock& live) : live_(live) {}
        std::int64_t seconds() override { used_ = true; return reading_; }
        void useLive() { reading_ = live_.seconds(); used_ = false; }
        // The host's reading holds until it sends another, whatever this side read meanwhile.
        void useExact(std::optional<std::int64_t> s) {
            if (s) sent_ = *s;
            reading_ = sent_;
        }
        bool used() const { return used_; }
        std::int64_t reading() const { return reading_; }

    private:
        platform::Clock& live_;
        std::int64_t reading_ = 0;
        std::int64_t sent_ = 0;
        bool used_ = false;
    };
    // Links open on the side that clicked them, never for an action from the network.
    class Links final : public platform::Shell {
    public:
        explicit Links(platform::Shell& real) : real_(real) {}
        void open(const std::string& address, platform::ShowCommand show) override {
            if (open_) real_.open(address, show);
        }
        bool open_ = false;

    private:
        platform::Shell& real_;
    };

    Draws draws_;
    Time time_;
    Links links_;
    Session session_;
};

}  // namespace app
