// The screens by name: going from any screen to any other leaves exactly the
// next one showing, so no operation needs a list of its own.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "game/screens.h"
#include "support/fixture.h"

namespace {

using game::screens::Screen;
using testing_support::GameFixture;

constexpr Screen kScreens[] = {Screen::MainMenu, Screen::Gold,     Screen::Names,
                               Screen::ClassChoice, Screen::Training, Screen::Shop,
                               Screen::Battle,   Screen::Tutorial, Screen::Versions,
                               Screen::Credits};

bool framed(Screen s) {
    return s == Screen::MainMenu || s == Screen::Tutorial || s == Screen::Versions ||
           s == Screen::Credits;
}

std::set<std::string> names(const game::screens::Controls& controls) {
    std::set<std::string> n;
    for (const ui::Control* c : controls) n.insert(c->name());
    return n;
}

// Every pair of screens, in both kinds of game, for either shopper where the shop
// is the next screen; the shop is left at player 2's turn, as the battle start leaves it.
TEST(Screens, OpeningOneFromAnotherLeavesExactlyTheNextShowing) {
    for (const game::Mode mode : {game::Mode::OnePlayer, game::Mode::TwoPlayers})
        for (const game::Player shopper : game::kPlayers)
            for (const Screen from : kScreens)
                for (const Screen to : kScreens) {
                    if (from == to) continue;
                    GameFixture f;
                    const game::Player fromShopper = from == Screen::Shop ? game::Player::Two : shopper;
                    for (ui::Control* c : f.w.controls()) c->setVisible(false);
                    game::screens::show(game::screens::shown(f.w, from, mode, fromShopper));
                    f.w.Label5.setVisible(from == Screen::MainMenu);
                    if (from == Screen::Training) f.w.KonecProkachka.setVisible(true);
                    if (from == Screen::Shop) game::screens::show(game::screens::artButtons(f.w));

                    game::screens::open(f.w, from, to, mode, shopper);

                    auto expected = names(game::screens::shown(f.w, to, mode, shopper));
                    if (framed(from) && framed(to) && from == Screen::MainMenu)
                        expected.insert({"Image3", "Image4"});
                    EXPECT_EQ(f.visible(), expected)
                        << static_cast<int>(from) << " -> " << static_cast<int>(to) << ", mode "
                        << static_cast<int>(mode) << ", shopper " << game::number(shopper);
                }
}

// What leaving hides covers what opening showed, whichever kind of game it was.
TEST(Screens, LeavingHidesEverythingOpeningShowed) {
    GameFixture f;
    for (const Screen screen : kScreens)
        for (const game::Mode mode : {game::Mode::OnePlayer, game::Mode::TwoPlayers}) {
            const auto left = names(game::screens::left(f.w, screen));
            const game::Player shopper = screen == Screen::Shop ? game::Player::Two : game::Player::One;
            for (const std::string& n : names(game::screens::shown(f.w, screen, mode, shopper)))
                EXPECT_TRUE(left.contains(n)) << n << " stays after leaving screen " << static_cast<int>(screen);
        }
}

}  // namespace

// The shop's turn passing from one player to the other leaves the other's shop
// showing, whoever has it, and nothing of the first player's.
TEST(Screens, PassingTheShopShowsTheNextPlayersShop) {
    for (const game::Player to : game::kPlayers) {
        GameFixture f;
        for (ui::Control* c : f.w.controls()) c->setVisible(false);
        game::screens::show(game::screens::shown(f.w, Screen::Shop, game::Mode::TwoPlayers, game::other(to)));
        game::screens::passShop(f.w, to);
        EXPECT_EQ(f.visible(), names(game::screens::shown(f.w, Screen::Shop, game::Mode::TwoPlayers, to)))
            << "to player " << game::number(to);
    }
}
