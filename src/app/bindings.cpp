// The click of every button and link, bound to its operation.
#include "app/bindings.h"

#include "app/keyboard.h"
#include "battle/battle.h"
#include "game/flow.h"
#include "info/info.h"
#include "shop/shop.h"
#include "window/main_window.h"

namespace app {

namespace {

using window::Form1;
using Operation = void (*)(game::Game&);

// The buttons and links whose click runs one operation as it is.
struct Click {
    // The accessor yields the control as its base type ui::Control, so buttons and static texts
    // fit in one table whatever the exact type of their members.
    ui::Control& (*control)(Form1&);
    // A plain function pointer, so a lambda in the table may capture nothing: what it needs, such
    // as the 400 of gold400, is written in its body.
    Operation operation;
};

// Each member pointer gives a function of its own, whose address can stand in the constexpr table.
// A member that does not convert to ui::Control& fails to compile.
template <auto member>
ui::Control& control(Form1& w) {
    return w.*member;
}

// clang-format off
constexpr Click clicks[] = {
    // Main menu and screen flow
    {control<&Form1::Newgame>, [](game::Game& g) { game::startGame(g, game::Mode::TwoPlayers); }},
    {control<&Form1::MulGame>, [](game::Game& g) { game::startGame(g, game::Mode::OnePlayer); }},
    {control<&Form1::gold400>, [](game::Game& g) { game::chooseGold(g, 400); }},
    {control<&Form1::gold500>, [](game::Game& g) { game::chooseGold(g, 500); }},
    {control<&Form1::gold650>, [](game::Game& g) { game::chooseGold(g, 650); }},
    {control<&Form1::Savenames>, game::saveNames},
    {control<&Form1::Button6>, game::toMainMenu},
    // Classes and training
    {control<&Form1::Saveclases>, game::saveClasses},
    {control<&Form1::Saveclases2>, game::randomClasses},
    {control<&Form1::SilaProkachka1>, [](game::Game& g) { game::train(g, game::Player::One, game::Stat::Sila); }},
    {control<&Form1::KoncProkachka1>, [](game::Game& g) { game::train(g, game::Player::One, game::Stat::Konc); }},
    {control<&Form1::LovkProkachka1>, [](game::Game& g) { game::train(g, game::Player::One, game::Stat::Lovk); }},
    {control<&Form1::SilaProkachka2>, [](game::Game& g) { game::train(g, game::Player::Two, game::Stat::Sila); }},
    {control<&Form1::KoncProkachka2>, [](game::Game& g) { game::train(g, game::Player::Two, game::Stat::Konc); }},
    {control<&Form1::LovkProkachka2>, [](game::Game& g) { game::train(g, game::Player::Two, game::Stat::Lovk); }},
    {control<&Form1::KonecProkachka>, shop::endTraining},
    // Shop (the artifact buttons below)
    {control<&Form1::KonecShop1>, shop::konecShop1Click},
    // Battle (the spell slots below)
    {control<&Form1::Golova>, [](game::Game& g) { battle::physicalAttack(g, game::BodyPart::Head); }},
    {control<&Form1::Grud>, [](game::Game& g) { battle::physicalAttack(g, game::BodyPart::Chest); }},
    {control<&Form1::Zivot>, [](game::Game& g) { battle::physicalAttack(g, game::BodyPart::Belly); }},
    {control<&Form1::Ruki>, [](game::Game& g) { battle::physicalAttack(g, game::BodyPart::Arms); }},
    {control<&Form1::Nogi>, [](game::Game& g) { battle::physicalAttack(g, game::BodyPart::Legs); }},
    // Tutorial, versions, credits, links, exit
    {control<&Form1::Button3>, info::openTutorial},
    {control<&Form1::Dalse>, info::tutorialNext},
    {control<&Form1::Nazad>, info::tutorialBack},
    {control<&Form1::Button4>, info::openVersions},
    {control<&Form1::Button2>, info::openCredits},
    {control<&Form1::Button5>, info::infoBack},
    {control<&Form1::StaticText1>, info::openDownloadPage},
    {control<&Form1::StaticText2>, info::openMail},
    {control<&Form1::Button1>, info::exitGame},
};
// clang-format on

}  // namespace

// The handlers keep references to g, and the key target to w as well, so both objects must outlive
// every click and key that can still arrive.
void bindHandlers(window::MainWindow& w, game::Game& g) {
    // The operation is copied into the handler; only the game is held by reference.
    for (const Click& c : clicks) c.control(w).setOnClick([&g, op = c.operation] { op(g); });

    const auto arts = w.artButtons();
    for (std::size_t i = 0; i < arts.size(); ++i) {
        // Artifact ids count from 1 and the array from 0, so the first button buys artifact 1. The
        // order of artButtons() therefore decides what each button sells.
        const auto id = static_cast<std::int32_t>(i + 1);
        arts[i]->setOnClick([&g, id] { shop::buyArtifact(g, id); });
    }
    // Slots are numbered 1 to 8 for each player. p and k are captured by value because they are
    // loop variables: a reference would dangle once the loop moves on, long before the first
    // click.
    for (const game::Player p : game::kPlayers)
        for (int k = 1; k <= 8; ++k)
            w.slot(game::number(p), k).setOnClick([&g, p, k] { battle::castFromSlot(g, p, k); });

    // Keyboard play in battle
    w.setKeyTarget([&w, &g](std::string_view key) { return battleKeyTarget(w, g.s, key); });
}

}  // namespace app
