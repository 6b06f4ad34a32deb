// Collecting a game's set-up and making it again.
#include "app/rematch.h"

namespace app {

namespace {

// Whether the action is one of a set-up made again: not a key (Esc) nor the close box.
bool setupStep(const ui::Action& a) {
    switch (a.kind) {
        case ui::Action::Kind::Click:
        case ui::Action::Kind::Press:
        case ui::Action::Kind::Type:
        case ui::Action::Kind::Select: return true;
        case ui::Action::Kind::Escape:
        case ui::Action::Kind::Close:
        case ui::Action::Kind::Key: break;
    }
    return false;
}

}  // namespace

void SetupCollector::beforeAction(const ui::Action& action) {
    if (next_) next_->beforeAction(action);
    drawn_.clear();
    random_.log = &drawn_;
    started_ = battleBegan_ = false;
}

void SetupCollector::afterAction(const ui::Action& action) {
    random_.log = nullptr;
    if (started_) {
        collecting_.clear();
        inGame_ = true;
        ended_ = false;
    }
    if (inGame_) {
        if (setupStep(action)) {
            // Typing comes a character at a time: one step holds the edit's whole text.
            if (action.kind == ui::Action::Kind::Type && !collecting_.empty() &&
                collecting_.back().action.kind == ui::Action::Kind::Type &&
                collecting_.back().action.control == action.control) {
                collecting_.back().action.text = action.text;
                collecting_.back().draws.insert(collecting_.back().draws.end(), drawn_.begin(), drawn_.end());
            } else {
                collecting_.push_back({action, drawn_});
            }
        } else {
            inGame_ = false;  // Esc or the close box: no set-up to make again
            collecting_.clear();
        }
    }
    if (battleBegan_ && inGame_) {
        setup_ = std::move(collecting_);
        collecting_.clear();
        inGame_ = false;
    }
    if (next_) next_->afterAction(action);
}

void SetupCollector::gameStarted(game::Mode) { started_ = true; }

bool playRematch(std::vector<SetupStep> setup, HandOverRandom& random,
                 const std::function<bool(const ui::Action&)>& submit) {
    for (std::size_t i = 0; i < setup.size(); ++i) {
        if (i + 1 < setup.size()) random.prefer(setup[i].draws);
        const bool taken = submit(setup[i].action);
        random.forget();
        if (!taken) return false;
    }
    return true;
}

}  // namespace app
