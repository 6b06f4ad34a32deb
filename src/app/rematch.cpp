// Collecting a game's set-up and making it again.
#include "app/rematch.h"

namespace app {

namespace {

// The action as the window submits it; nothing for a key (Esc) or the close box.
std::optional<ui::Action> actionOf(const ui::UserAction& a) {
    switch (a.kind) {
        case ui::UserAction::Kind::Click: return ui::Action::click(a.control->name());
        case ui::UserAction::Kind::Type:
            return ui::Action::type(a.control->name(), static_cast<const ui::Edit*>(a.control)->text());
        case ui::UserAction::Kind::Select:
            return ui::Action::select(a.control->name(), static_cast<const ui::RadioGroup*>(a.control)->index());
        case ui::UserAction::Kind::Key:
        case ui::UserAction::Kind::Close: break;
    }
    return std::nullopt;
}

}  // namespace

void SetupCollector::beforeAction(const ui::UserAction& action) {
    if (next_) next_->beforeAction(action);
    drawn_.clear();
    random_.log = &drawn_;
    started_ = battleBegan_ = false;
}

void SetupCollector::afterAction(const ui::UserAction& action) {
    random_.log = nullptr;
    if (started_) {
        collecting_.clear();
        inGame_ = true;
        ended_ = false;
    }
    if (inGame_) {
        if (const auto a = actionOf(action)) {
            // Typing comes a character at a time: one step holds the edit's whole text.
            if (a->kind == ui::Action::Kind::Type && !collecting_.empty() &&
                collecting_.back().action.kind == ui::Action::Kind::Type &&
                collecting_.back().action.control == a->control) {
                collecting_.back().action.text = a->text;
                collecting_.back().draws.insert(collecting_.back().draws.end(), drawn_.begin(), drawn_.end());
            } else {
                collecting_.push_back({*a, drawn_});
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

bool playRematch(const std::vector<SetupStep>& setup, HandOverRandom& random,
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
