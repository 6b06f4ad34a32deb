// The info folder's operations: the tutorial, versions and credits, the two links and exit.
#pragma once

#include "game/game.h"

namespace info {

// The memos' texts (tutorial opening, version history with the links, credits), set once at start-up.
void fillInformationMemos(window::MainWindow& w, const game::Links& links);

// Tutorial (info/tutorial.cpp)
void openTutorial(game::Game& g);  // Button3
void tutorialNext(game::Game& g);  // Dalse
void tutorialBack(game::Game& g);  // Nazad

// Versions, credits, links and exit (info/info_screens.cpp)
void openVersions(game::Game& g);      // Button4
void openCredits(game::Game& g);       // Button2
void infoBack(game::Game& g);          // Button5
void openDownloadPage(game::Game& g);  // StaticText1
void openMail(game::Game& g);          // StaticText2
void exitGame(game::Game& g);          // Button1

}  // namespace info
