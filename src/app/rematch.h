// A rematch: the set-up of the game that just ended (gold, names, classes,
// training, purchases), made again by the same user actions with the same draws,
// up to the first move of a new battle, whose draws are fresh. The actions go
// through the window's own way in, so a journal or a network game sees them as
// clicks.
#pragma once

#include <functional>
#include <vector>

#include "app/kept_game.h"
#include "game/events.h"
#include "ui/action.h"

namespace app {

struct SetupStep {
    ui::Action action;
    std::vector<std::int32_t> draws;  // what the action drew
};

// Watches the user's actions (passing each on to next) and the rules' events, and
// keeps the actions from the one that started a game to the one that started its battle.
class SetupCollector final : public ui::ActionObserver, public game::Events {
public:
    // The form is the window the actions come from; the collector keeps the actions alone.
    SetupCollector(const ui::Form& /*form*/, HandOverRandom& random, ui::ActionObserver* next)
        : random_(random), next_(next) {}

    void beforeAction(const ui::Action& action) override;
    void afterAction(const ui::Action& action) override;
    void gameStarted(game::Mode) override;
    void battleStarted() override { battleBegan_ = true; }
    void battleEnded(const game::BattleEnd&) override { ended_ = true; }

    // The set-up of the last game, once its battle has ended.
    bool canRematch() const { return ended_ && !setup_.empty(); }
    const std::vector<SetupStep>& setup() const { return setup_; }

private:
    HandOverRandom& random_;
    ui::ActionObserver* next_;
    std::vector<std::int32_t> drawn_;
    std::vector<SetupStep> collecting_;
    std::vector<SetupStep> setup_;
    bool inGame_ = false;      // between a game's start and its battle's
    bool started_ = false;     // the action under way started a game
    bool battleBegan_ = false; // the action under way started the battle
    bool ended_ = false;
};

// Submits the set-up again: each action with the draws it had, but the last (the
// one that starts the battle) draws afresh. False when an action is refused (the
// window is not where the set-up began); what was done stays done. The set-up is
// taken as a copy: playing it makes a collector collect it anew, replacing its own
// while the actions are still being told to the window's observers.
bool playRematch(std::vector<SetupStep> setup, HandOverRandom& random,
                 const std::function<bool(const ui::Action&)>& submit);

}  // namespace app
