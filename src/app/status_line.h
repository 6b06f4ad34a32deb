// The status line under the form: who plays (the computer's level, or two players),
// the network and recording state, what the training's characteristics raise, and
// for a moment after a refused press why it was refused, or that the battle has
// stalled and a draw can be offered. The spell slots that cannot
// cast now are drawn dimmed with that reason first in their hint: drawing only, the
// form's controls stay as they are.
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>
#include <optional>

#include "app/screen_reader.h"
#include "game/game.h"
#include "qt/window.h"

#include <QLabel>

namespace app {

// Each of the ten items of both class lists shows its class as its hint: the base
// characteristics and both spells with what they do (the class screen's own labels
// describe seven of them, and stay as they are).
void describeClassItems(qt::Window& window, const game::Game& game);

class StatusLine final : public QObject {
    Q_OBJECT
public:
    // state: the network and recording part, asked afresh at every refresh; side:
    // the player this window plays in a network game.
    StatusLine(qt::Window& window, game::Game& game, std::function<QString()> state,
               std::optional<game::Player> side);

    // Shows why an action would be refused, if it would be.
    void explain(const ui::Action& action);
    // The lasting texts and the slots' look from the game as it is now.
    void refresh();

    // How long a refusal's reason stays, and the notice that the battle has stalled.
    static constexpr int kReasonMs = 5000;
    static constexpr int kStallMs = 15000;

private:
    void drawSlots();

    qt::Window& window_;
    game::Game& game_;
    std::function<QString()> state_;
    std::optional<game::Player> side_;
    QPointer<QLabel> where_;  // the training's characteristics, or nothing
    QPointer<QLabel> who_;    // the level or two players, the network, the recording
    StallWatch stall_;        // the battle's stall, said once a battle
};

}  // namespace app
