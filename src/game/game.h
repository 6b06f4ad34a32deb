// The game: the state, the window and the outside services that the rules reach.
// Every operation is a click handler or a step of one; each changes the state
// first and then the controls of the window.
#pragma once

#include <cstdint>
#include <string>

#include "app/main_window.h"
#include "game/state.h"
#include "platform/clock.h"
#include "platform/random.h"
#include "platform/shell.h"

namespace game {

enum class Stat { Sila, Konc, Lovk };

class Game {
public:
    Game(app::MainWindow& window, platform::Random& random, platform::Clock& clock,
         platform::Shell& shell)
        : w(window), random(random), clock(clock), shell(shell) {}

    GameState s;
    app::MainWindow& w;
    platform::Random& random;
    platform::Clock& clock;
    platform::Shell& shell;

    // Randomness: the generator seeded from the clock; a roll 0..100.
    void seedFromClock();
    std::int32_t rollPercent();

    // Screen flow (game/screen_flow.cpp)
    void startGame(int single);  // Newgame (0), MulGame (1)
    void chooseGold(std::int32_t amount);
    void saveNames();
    void toMainMenu();  // Button6

    // Class choice (game/classes.cpp)
    void saveClasses();    // Saveclases, "Готово"
    void randomClasses();  // Saveclases2, "Случайные классы"

    // Training (game/training.cpp)
    void train(int player, Stat stat);
    void endTraining();  // KonecProkachka

    // Shop (shop/purchase.cpp)
    void buyArtifact(std::int32_t id);
    void refreshHeroTexts(chel& hero);
    void showArtColumns(const chel& hero);
    void showShopLabels(const chel& hero);  // the nine characteristic labels

    // Battle preparation (shop/battle_preparation.cpp)
    void konecShop1Click();
    void handOverShop();
    void computerShopping();
    void startBattle();
    // "low-high" of atak × 0.5 and atak × 1.5, the text of HarAtak1/HarAtak2.
    static std::string attackText(std::int32_t atak);
    // The five damage ranges of a player's attacks into atakaText[2k + player - 1].
    void computeAttackRanges(int player);

    // Physical attacks and the shared move steps (battle/physical_attack.cpp)
    void regenerateHeroes();
    void addLogEntry(const std::string& text);
    void passMove(int next);
    void physicalAttack(int k);

    // End of move (battle/end_of_move.cpp)
    void endOfMove();
    void endBattle();
    // hpText and mpText of both heroes from their values, shown on the HP/MP labels.
    void showHpMp();

    // Spells (battle/spells.cpp, battle/class_spells.cpp)
    void castFromSlot(int p, int k);

    // The computer opponent (battle/computer.cpp)
    void computerMove();

    // Tutorial (info/tutorial.cpp)
    void openTutorial();  // Button3
    void tutorialNext();  // Dalse
    void tutorialBack();  // Nazad

    // Versions, credits, links and exit (info/info_screens.cpp)
    void openVersions();      // Button4
    void openCredits();       // Button2
    void infoBack();          // Button5
    void openDownloadPage();  // StaticText1
    void openMail();          // StaticText2
    void exitGame();          // Button1
};

}  // namespace game
