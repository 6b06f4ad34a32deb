// The control sets of the screens.
#include "game/screens.h"

#include <algorithm>

#include "window/main_window.h"

namespace game::screens {

// Describes each screen as a list of pointers to the window's controls and moves between screens
// by switching visibility. The builders at the top give the sets; shown picks the exact set for a
// mode and a shopper, while left picks a wider one that covers either mode. open hides the left
// set of the old screen and then shows the shown set of the new one. passShop instead changes only
// the difference between two shop sets. The lists own nothing, so the window must outlive them.
Controls mainMenu(window::MainWindow& w) {
    return {&w.Newgame, &w.MulGame, &w.Button3, &w.Button4, &w.Button2, &w.Button1, &w.Label1,
            &w.Label2,  &w.Label3,  &w.Label4,  &w.Image1,  &w.Image2,  &w.Image3,  &w.Image4};
}

Controls gold(window::MainWindow& w) { return {&w.howmany, &w.gold400, &w.gold500, &w.gold650}; }

Controls names(window::MainWindow& w, bool single) {
    if (single) return {&w.p1name, &w.EditName1, &w.Savenames};
    return {&w.p1name, &w.EditName1, &w.p2name, &w.EditName2, &w.Savenames};
}

// The second hero's group and the random choice button exist only for two players, so a
// single-player game can go on only through Saveclases.
Controls classChoice(window::MainWindow& w, bool single) {
    Controls c{&w.Chooseclasslabel, &w.ChooseHero1, &w.MagOgnya, &w.TancSKlinkami, &w.Palladin,
               &w.Shaman,           &w.MagVetra,    &w.UbivVzglyadom, &w.Druid,   &w.Saveclases};
    if (!single) {
        c.push_back(&w.ChooseHero2);
        c.push_back(&w.Saveclases2);
    }
    return c;
}

// The end button is left out, so opening the screen does not show it; left adds it, so leaving the
// screen still hides it.
Controls training(window::MainWindow& w, bool single) {
    Controls c{&w.NameProkachka1, &w.ClasProkachka1, &w.HarProkachka1, &w.Ostalos1,
               &w.SilaProkachka1, &w.KoncProkachka1, &w.LovkProkachka1};
    if (!single)
        c.insert(c.end(), {&w.NameProkachka2, &w.ClasProkachka2, &w.HarProkachka2, &w.Ostalos2,
                           &w.SilaProkachka2, &w.KoncProkachka2, &w.LovkProkachka2});
    return c;
}

// The two players' sets differ in one control, the class label, which is borrowed from the
// training screen. passShop depends on this: everything else is common to both and stays
// untouched.
Controls shop(window::MainWindow& w, Player player) {
    return {&w.ArtChoise, &w.dengi1,    &w.hpshop,     &w.hpregshop, &w.atakshop,
            &w.mpshop,    &w.mpregshop, &w.bronshop,   &w.ispartshop, &w.uclonshop,
            &w.tochshop,  &w.OstalMesto, &w.KonecShop1,
            player == Player::Two ? static_cast<ui::Control*>(&w.ClasProkachka2) : &w.ClasProkachka1};
}

Controls artButtons(window::MainWindow& w) {
    const auto arts = w.artButtons();
    return Controls(arts.begin(), arts.end());
}

// The list names 73 controls and the loop adds 2 × 8 slots, which makes 89.
Controls battle(window::MainWindow& w) {
    Controls c{&w.Clas1,   &w.Clas2,   &w.Name1,    &w.Name2,    &w.HP1,      &w.HP2,
               &w.HPreg1,  &w.HPreg2,  &w.MP1,      &w.MP2,      &w.Mpreg1,   &w.Mpreg2,
               &w.Atak1,   &w.Atak2,   &w.Bron1,    &w.Bron2,    &w.Toch1,    &w.Toch2,
               &w.Uclon1,  &w.Uclon2,  &w.Sila1,    &w.Sila2,    &w.Konc1,    &w.Konc2,
               &w.Lovk1,   &w.Lovk2,   &w.HarClas1, &w.HarClas2, &w.HarName1, &w.HarName2,
               &w.HarHP1,  &w.HarHP2,  &w.HarHPreg1, &w.HarHPreg2, &w.HarMP1, &w.HarMP2,
               &w.HarMpreg1, &w.HarMpreg2, &w.HarAtak1, &w.HarAtak2, &w.HarBron1, &w.HarBron2,
               &w.HarToch1, &w.HarToch2, &w.HarUclon1, &w.HarUclon2, &w.HarSila1, &w.HarSila2,
               &w.HarKonc1, &w.HarKonc2, &w.HarLovk1, &w.HarLovk2, &w.ProcentGolova,
               &w.ProcentGrud, &w.ProcentZivot, &w.ProcentNogi, &w.ProcentRuki, &w.AtakaGolova,
               &w.AtakaGrud, &w.atakaZivot, &w.AtakaNogi, &w.AtakaRuki, &w.CGauge1, &w.CGauge2,
               &w.CGauge3, &w.CGauge4, &w.hodit, &w.Golova, &w.Grud, &w.Zivot, &w.Ruki, &w.Nogi,
               &w.Memo1};
    for (int p = 1; p <= 2; ++p)
        for (int k = 1; k <= 8; ++k) c.push_back(&w.slot(p, k));
    return c;
}

Controls tutorial(window::MainWindow& w) { return {&w.Memo2, &w.Nazad, &w.Dalse}; }

Controls versions(window::MainWindow& w) {
    return {&w.Memo3, &w.Button5, &w.StaticText1, &w.StaticText2};
}

Controls credits(window::MainWindow& w) { return {&w.Memo4, &w.Button5}; }

Controls information(window::MainWindow& w) {
    Controls c = versions(w);
    // Button5 is in both sets and is added once: 4 controls of the versions and 2 of the credits
    // give 5.
    for (ui::Control* x : credits(w))
        if (std::find(c.begin(), c.end(), x) == c.end()) c.push_back(x);
    return c;
}

namespace {

// True for the screens that share the corner pictures Image3 and Image4. open asks it about both
// ends of a move, since the pictures may stay only if the next screen has them too.
bool framed(Screen s) {
    return s == Screen::MainMenu || s == Screen::Tutorial || s == Screen::Versions ||
           s == Screen::Credits;
}

// Takes the first list by value, so the caller's list is not changed. Duplicates are kept, which
// does no harm when the result is only hidden.
Controls joined(Controls a, const Controls& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

}  // namespace

// The mode matters only to the names, class and training screens, and the shopper only to the
// shop; the others ignore both.
Controls shown(window::MainWindow& w, Screen screen, Mode mode, Player shopper) {
    const bool single = mode == Mode::OnePlayer;
    switch (screen) {
        case Screen::MainMenu: return mainMenu(w);
        case Screen::Gold: return gold(w);
        case Screen::Names: return names(w, single);
        case Screen::ClassChoice: return classChoice(w, single);
        case Screen::Training: return training(w, single);
        case Screen::Shop: return shop(w, shopper);
        case Screen::Battle: return battle(w);
        case Screen::Tutorial: return tutorial(w);
        case Screen::Versions: return versions(w);
        case Screen::Credits: return credits(w);
    }
    return {};
}

// Takes no mode, so it gives the two-player sets: hiding a control that is already hidden changes
// nothing, while a narrower set could leave one behind on the next screen.
Controls left(window::MainWindow& w, Screen screen) {
    switch (screen) {
        case Screen::MainMenu: return joined(mainMenu(w), {&w.Label5});
        case Screen::Names: return names(w, false);
        case Screen::ClassChoice: return classChoice(w, false);
        case Screen::Training: return joined(training(w, false), {&w.KonecProkachka});
        // Player 1's class label went when player 2's turn came.
        case Screen::Shop: return joined(shop(w, Player::Two), artButtons(w));
        // One back button serves both information screens.
        case Screen::Versions:
        case Screen::Credits: return information(w);
        case Screen::Gold:
        case Screen::Battle:
        case Screen::Tutorial: break;
    }
    // The gold, battle and tutorial screens have one set for every mode and shopper, so the
    // arguments given here make no difference.
    return shown(w, screen, Mode::TwoPlayers, Player::One);
}

void open(window::MainWindow& w, Screen from, Screen to, Mode mode, Player shopper) {
    Controls leaving = left(w, from);
    // The tutorial and information sets do not contain the corner pictures, so once hidden they
    // would not come back there. From the main menu to the tutorial 13 of its 15 controls are
    // hidden; to the gold screen, all 15.
    if (framed(from) && framed(to))
        std::erase_if(leaving, [&w](const ui::Control* c) { return c == &w.Image3 || c == &w.Image4; });
    // Hiding must come first: a control in both sets, such as ClasProkachka1 between training and
    // player 1's shop, would otherwise end up hidden.
    hide(leaving);
    show(shown(w, to, mode, shopper));
}

// Passing to player 2 hides ClasProkachka1 and shows ClasProkachka2. Controls in both sets are
// skipped and keep whatever visibility they have, and the Art buttons are in neither set.
void passShop(window::MainWindow& w, Player to) {
    const Controls from = shop(w, other(to));
    const Controls next = shop(w, to);
    const auto in = [](const Controls& c, const ui::Control* x) { return std::find(c.begin(), c.end(), x) != c.end(); };
    for (ui::Control* c : from)
        if (!in(next, c)) c->setVisible(false);
    for (ui::Control* c : next)
        if (!in(from, c)) c->setVisible(true);
}

// Touches only the controls listed, so whatever was visible before stays so unless hidden first.
// The list must hold no null pointers; an empty one does nothing.
void show(const Controls& controls) {
    for (ui::Control* c : controls) c->setVisible(true);
}

void hide(const Controls& controls) {
    for (ui::Control* c : controls) c->setVisible(false);
}

}  // namespace game::screens
