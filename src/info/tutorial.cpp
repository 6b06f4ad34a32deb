// The tutorial reader: nine pages in Memo2, paged forward and back. The page
// counter outlives the screen, so a reader who leaves comes back where he was.
#include "game/game.h"
#include "game/screens.h"
#include "info/menu.h"
#include "info/texts.h"

namespace game {

namespace {

constexpr std::int32_t kLastStep = 8;

void leaveTutorial(app::MainWindow& w) {
    info::returnToMainMenu(w);
    screens::hide(screens::tutorial(w));
}

}  // namespace

void Game::openTutorial() {
    info::leaveMainMenu(w);
    screens::show(screens::tutorial(w));
}

void Game::tutorialNext() {
    if (s.tutorStep == kLastStep) {
        leaveTutorial(w);
        s.tutorStep = 0;
    }
    // Deliberately not an else: after the last step the counter wraps and the
    // hidden memo already holds step 1 for the next opening.
    if (s.tutorStep >= 0 && s.tutorStep < kLastStep) {
        ++s.tutorStep;
        w.Memo2.setText(std::string(info::tutorialPages[static_cast<std::size_t>(s.tutorStep)]));
    }
}

void Game::tutorialBack() {
    if (s.tutorStep == 0) {
        leaveTutorial(w);
        return;
    }
    s.tutorStep = 0;
    w.Memo2.setText(std::string(info::tutorialPages[0]));
}

}  // namespace game
