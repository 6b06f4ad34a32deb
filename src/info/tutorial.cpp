// The tutorial reader: nine pages in Memo2, paged forward and back. The page
// counter outlives the screen, so a reader who leaves comes back where he was.
#include "game/screens.h"
#include "info/info.h"
#include "info/texts.h"
#include "window/info_controls.h"

namespace info {

namespace screens = game::screens;

namespace {

constexpr std::int32_t kLastStep = 8;

void leaveTutorial(window::MainWindow& w) { screens::open(w, screens::Screen::Tutorial, screens::Screen::MainMenu); }

}  // namespace

void openTutorial(game::Game& g) {
    screens::open(g.w, screens::Screen::MainMenu, screens::Screen::Tutorial);
}

void tutorialNext(game::Game& g) {
    game::GameState& s = g.s;
    if (s.tutorStep == kLastStep) {
        leaveTutorial(g.w);
        s.tutorStep = 0;
    }
    // Deliberately not an else: after the last step the counter wraps and the
    // hidden memo already holds step 1 for the next opening.
    if (s.tutorStep >= 0 && s.tutorStep < kLastStep) {
        ++s.tutorStep;
        window::infoControls(g.w).Memo2.setText(std::string(
            text::translate(g.lang, tutorialPages[static_cast<std::size_t>(s.tutorStep)])));
    }
}

void tutorialBack(game::Game& g) {
    game::GameState& s = g.s;
    if (s.tutorStep == 0) {
        leaveTutorial(g.w);
        return;
    }
    s.tutorStep = 0;
    window::infoControls(g.w).Memo2.setText(std::string(text::translate(g.lang, tutorialPages[0])));
}

}  // namespace info
