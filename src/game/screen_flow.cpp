// Starting a game in either mode, the gold and names screens, and the way back
// to the main menu.
#include "game/flow.h"
#include "game/screens.h"
#include "text/catalogue.h"
#include "ui/form.h"
#include "window/battle_controls.h"
#include "window/class_controls.h"
#include "window/menu_controls.h"
#include "window/names_controls.h"
#include "window/shop_controls.h"

namespace game {

// Takes a game from the main menu through the gold and names screens to the class choice, and
// brings any screen back to the menu. startGame stores the mode and clears what an earlier game
// left in the state and the battle controls; chooseGold and saveNames then read that mode to
// decide whether player 2's side is shown. Each step fills the state before it opens the next
// screen.
void startGame(Game& g, Mode mode) {
    GameState& s = g.s;
    s.setMode(mode);
    g.playing = mode == Mode::OnePlayer ? g.level : Level::Classic;
    for (chel* h : {&s.hero1, &s.hero2}) {
        h->lastMagic = 0;
        h->artCount = 0;
        h->arts.fill(0);
    }
    s.ochki1 = 20;
    s.ochki2 = 20;
    s.shopPlayer = 1;

    // No mode is passed because the gold screen shows the same controls in both kinds of game.
    screens::open(g.w, screens::Screen::MainMenu, screens::Screen::Gold);
    window::BattleControls& battle = window::battleControls(g.w);
    // Only slots 1 to 6 are reset here; 7 and 8 hold the class's own two slots.
    for (int p = 1; p <= 2; ++p)
        for (int k = 1; k <= 6; ++k) {
            battle.slot(p, k).setCaption(std::string(g.tr("Путой слот")));
            // An empty slot must not keep the hint of an artifact from an earlier battle.
            battle.slot(p, k).setHint(std::string(g.tr("Пустой слот")));
        }
    battle.Memo1.setText("");
    window::shopControls(g.w).OstalMesto.setCaption(std::string(g.tr("Уже куплено 0 артефактов")));
    g.battleUnderWay = false;
    // Listeners are told last, so they find the new mode and the cleared state already in place.
    g.events.gameStarted(mode);
}

void chooseGold(Game& g, std::int32_t amount) {
    GameState& s = g.s;
    // Both heroes get the same sum, the computer's included.
    s.hero1.dengi = amount;
    s.hero2.dengi = amount;
    screens::open(g.w, screens::Screen::Gold, screens::Screen::Names, s.mode());
}

void saveNames(Game& g) {
    GameState& s = g.s;
    const window::NamesControls& names = window::namesControls(g.w);
    window::ClassControls& choice = window::classControls(g.w);
    s.hero1.name = names.EditName1.text();
    choice.ChooseHero1.setCaption(g.say("Выберите героя {name}", {{"name", s.hero1.name}}));
    // The name field and the second radio group are not shown against the computer, so neither is
    // read or captioned here.
    if (s.mode() == Mode::OnePlayer) {
        s.hero2.name = g.tr("Компьютер");
    } else {
        s.hero2.name = names.EditName2.text();
        choice.ChooseHero2.setCaption(g.say("Выберите героя {name}", {{"name", s.hero2.name}}));
    }
    screens::open(g.w, screens::Screen::Names, screens::Screen::ClassChoice, s.mode());
    s.hero1.artCount = 0;
    s.hero2.artCount = 0;
}

void toMainMenu(Game& g) {
    const window::MenuControls& menu = window::menuControls(g.w);
    // Every control of the form is hidden instead of one screen's set, so this works from
    // whichever screen is open. Button6 and Label5 keep their present visibility, and the menu's
    // own set contains neither of them.
    for (ui::Control* c : window::form(g.w).controls())
        if (c != &menu.Button6 && c != &menu.Label5) c->setVisible(false);
    screens::show(screens::mainMenu(g.w));
}

}  // namespace game
