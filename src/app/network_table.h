// The game as a network session sees it: who owns which control, what a digest
// covers, and the services an action runs on — the live generator and clock,
// noting what each action used, or exactly the draws and clock the host sent.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "app/session.h"
#include "journal/recording.h"
#include "net/session.h"
#include "platform/clock.h"
#include "platform/random.h"
#include "platform/scripted.h"
#include "platform/shell.h"

namespace app {

class NetworkTable final : public net::Table {
public:
    NetworkTable(platform::Random& random, platform::Clock& clock, platform::Shell& shell,
                 text::Language language = text::Language::Russian);

    ui::Action normalize(const ui::Action& action) const override;
    Reach reach(const ui::Action& action) const override;
    bool permits(net::Side side, const ui::Action& action) const override;
    std::optional<net::Step> applyLive(const ui::Action& action) override;
    bool applyExact(const net::Step& step, const ui::Action& action) override;
    void applyLocal(const ui::Action& action) override;
    bool useComputer(const std::string& level) override;
    std::uint64_t digest() const override;

    // The player (1 or 2) whose control it is now; 0 for one that answers to either side.
    int owner(const std::string& control) const;

    Session& session() { return session_; }
    window::MainWindow& window() { return session_.window; }
    const window::MainWindow& window() const { return session_.window; }
    game::Game& game() { return session_.game; }
    const game::Game& game() const { return session_.game; }

private:
    // The generator the game sees: the live one with each value noted (the journal's
    // recording stand-in), or exactly the host's draws.
    class Draws final : public platform::Random {
    public:
        explicit Draws(platform::Random& live) : live_(live) {}
        void seed(std::uint32_t value) override {
            if (!exact_) live_.seed(value);
        }
        std::int32_t next() override { return exact_ ? host_.next() : live_.next(); }
        void useLive() {
            exact_ = false;
            live_.take();
        }
        std::vector<std::int32_t> drawn() { return live_.take(); }
        void useExact(const std::vector<std::int32_t>& values) {
            exact_ = true;
            host_ = platform::ScriptedRandom();
            for (const auto v : values) host_.queue(v);
        }
        std::size_t left() const { return host_.queued(); }

    private:
        journal::RecordingRandom live_;
        platform::ScriptedRandom host_;
        bool exact_ = false;
    };
    // The clock the game sees: one reading for a whole action, live (the journal's
    // recording stand-in) or as the host sent it.
    class Time final : public platform::Clock {
    public:
        explicit Time(platform::Clock& live) : live_(live) {}
        std::int64_t seconds() override { return exact_ ? host_.seconds() : live_.seconds(); }
        void useLive() {
            exact_ = false;
            live_.take();
        }
        // What the action read, if it read the clock.
        std::optional<std::int64_t> reading() { return live_.take(); }
        // The host's reading holds until it sends another, whatever this side read meanwhile.
        void useExact(std::optional<std::int64_t> s) {
            exact_ = true;
            if (s) host_.set(*s);
        }

    private:
        journal::RecordingClock live_;
        platform::FixedClock host_;
        bool exact_ = false;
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
