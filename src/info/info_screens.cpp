// Versions, credits, the two links and exit.
#include "game/screens.h"
#include "info/info.h"
#include "info/texts.h"
#include "text/catalogue.h"
#include "ui/form.h"
#include "window/info_controls.h"

namespace info {

namespace screens = game::screens;

void fillInformationMemos(window::MainWindow& form1, const game::Links& links) {
    window::InfoControls& w = window::infoControls(form1);
    w.Memo2.setText(joinLines(tutorialOpening));
    w.Memo3.setText(joinLines(versionHistory(links)));
    w.Memo4.setText(joinLines(credits));
}

void openVersions(game::Game& g) { screens::open(g.w, screens::Screen::MainMenu, screens::Screen::Versions); }

void openCredits(game::Game& g) { screens::open(g.w, screens::Screen::MainMenu, screens::Screen::Credits); }

// One button serves both screens: leaving either hides the controls of both.
void infoBack(game::Game& g) { screens::open(g.w, screens::Screen::Versions, screens::Screen::MainMenu); }

void openDownloadPage(game::Game& g) {
    g.shell.open(g.links.downloadUrl, platform::ShowCommand::Show);
}

// The subject goes as it is, underscore and all; encoding it is the shell's business.
void openMail(game::Game& g) {
    g.shell.open("mailto:" + g.links.mailAddress +
                     "?x-priority=normal&subject=" + std::string(g.tr("Тема_письма")),
                 platform::ShowCommand::ShowNormal);
}

// Closing the window ends the program; nothing is kept, so nothing is asked.
void exitGame(game::Game& g) { window::form(g.w).close(); }

}  // namespace info
