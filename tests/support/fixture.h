// A game with scripted services, for the headless tests of the rules.
#pragma once

#include <algorithm>
#include <initializer_list>
#include <set>
#include <string>

#include "support/names.h"
#include "support/scripted_session.h"

namespace testing_support {

struct GameFixture : ScriptedSession {
    game::Game& g = session.game;
    game::GameState& s = session.game.s;

    void draws(std::initializer_list<std::int32_t> values) {
        for (auto v : values) random.queue(v);
    }
    // A user's click: only a visible control can be clicked.
    bool click(ui::Control& c) {
        if (!c.visible()) return false;
        c.click();
        return true;
    }
    // The names of all visible controls, sorted.
    std::set<std::string> visible() const {
        std::set<std::string> names;
        for (const ui::Control* c : w.controls())
            if (c->visible()) names.insert(c->name());
        return names;
    }
};

}  // namespace testing_support
