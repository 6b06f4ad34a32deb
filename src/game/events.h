// What the rules tell the world: a game started, a battle started, a battle
// ended. The window, the journal, the network and the statistics listen; the
// rules never call any of them by name.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "game/mode.h"

namespace game {

struct BattleEnd {
    // 1 or 2: the player the window names as the winner; 0: a draw the players agreed on
    int winner = 0;
    std::int32_t moves = 0;   // moves made in the battle, the computer's included
};

class Events {
public:
    virtual ~Events() = default;
    virtual void gameStarted(Mode) {}
    virtual void battleStarted() {}
    virtual void battleEnded(const BattleEnd&) {}
    // The computer is about to think for longer than a frame: a window paints
    // the player's move now, so it shows before the computer's answer.
    virtual void computerThinking() {}
};

// The listeners of one game, told in the order they subscribed. A listener
// outlives its subscription or unsubscribes first.
class EventHub final : public Events {
public:
    void subscribe(Events& listener) { listeners_.push_back(&listener); }
    void unsubscribe(Events& listener) {
        listeners_.erase(std::remove(listeners_.begin(), listeners_.end(), &listener),
                         listeners_.end());
    }
    void gameStarted(Mode mode) override {
        for (Events* l : std::vector(listeners_)) l->gameStarted(mode);
    }
    void battleStarted() override {
        for (Events* l : std::vector(listeners_)) l->battleStarted();
    }
    void battleEnded(const BattleEnd& end) override {
        for (Events* l : std::vector(listeners_)) l->battleEnded(end);
    }
    void computerThinking() override {
        for (Events* l : std::vector(listeners_)) l->computerThinking();
    }

private:
    std::vector<Events*> listeners_;
};

}  // namespace game
