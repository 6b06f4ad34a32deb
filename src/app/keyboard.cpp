// The battle keys, as clicks on the buttons they stand for.
#include "app/keyboard.h"

#include <string>

#include "game/body_parts.h"
#include "window/battle_controls.h"

namespace app {

// Turns a key's name into a visible battle control, or null, and a press into that control's own
// click. Nothing is looked up while Golova is hidden.
ui::Control* battleKeyTarget(window::MainWindow& form1, const game::GameState& s, std::string_view key) {
    window::BattleControls& w = window::battleControls(form1);
    if (!w.Golova.visible()) return nullptr;  // the battle screen is not shown
    ui::Control* target = nullptr;
    if (key.size() == 1 && key[0] >= '1' && key[0] <= '5') {
        target = &(w.*game::rulesOf(game::kBodyParts[key[0] - '1']).button);
    } else if (key.size() == 2 && key[0] == 'F' && key[1] >= '1' && key[1] <= '8') {
        // The digit is the slot's number, 1 to 8, while a strike key counts from 0: key 3 takes
        // kBodyParts[2].
        target = &w.slot(game::number(s.mover()), key[1] - '0');
    }
    if (!target || !target->visible()) return nullptr;
    return target;
}

bool pressBattleKey(window::MainWindow& w, const game::GameState& s, std::string_view key) {
    ui::Control* target = battleKeyTarget(w, s, key);
    if (!target) return false;
    target->click();
    return true;
}

}  // namespace app
