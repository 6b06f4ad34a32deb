// The click of every button and link, bound to its operation.
#include "app/bindings.h"

#include "app/keyboard.h"

namespace app {

void bindHandlers(MainWindow& w, game::Game& g) {
    using game::Stat;
    // Main menu and screen flow
    w.Newgame.setOnClick([&g] { g.startGame(0); });
    w.MulGame.setOnClick([&g] { g.startGame(1); });
    w.gold400.setOnClick([&g] { g.chooseGold(400); });
    w.gold500.setOnClick([&g] { g.chooseGold(500); });
    w.gold650.setOnClick([&g] { g.chooseGold(650); });
    w.Savenames.setOnClick([&g] { g.saveNames(); });
    w.Button6.setOnClick([&g] { g.toMainMenu(); });

    // Classes and training
    w.Saveclases.setOnClick([&g] { g.saveClasses(); });
    w.Saveclases2.setOnClick([&g] { g.randomClasses(); });
    w.SilaProkachka1.setOnClick([&g] { g.train(1, Stat::Sila); });
    w.KoncProkachka1.setOnClick([&g] { g.train(1, Stat::Konc); });
    w.LovkProkachka1.setOnClick([&g] { g.train(1, Stat::Lovk); });
    w.SilaProkachka2.setOnClick([&g] { g.train(2, Stat::Sila); });
    w.KoncProkachka2.setOnClick([&g] { g.train(2, Stat::Konc); });
    w.LovkProkachka2.setOnClick([&g] { g.train(2, Stat::Lovk); });
    w.KonecProkachka.setOnClick([&g] { g.endTraining(); });

    // Shop
    const auto arts = w.artButtons();
    for (std::size_t i = 0; i < arts.size(); ++i) {
        const auto id = static_cast<std::int32_t>(i + 1);
        arts[i]->setOnClick([&g, id] { g.buyArtifact(id); });
    }
    w.KonecShop1.setOnClick([&g] { g.konecShop1Click(); });

    // Battle
    w.Golova.setOnClick([&g] { g.physicalAttack(0); });
    w.Grud.setOnClick([&g] { g.physicalAttack(1); });
    w.Zivot.setOnClick([&g] { g.physicalAttack(2); });
    w.Ruki.setOnClick([&g] { g.physicalAttack(3); });
    w.Nogi.setOnClick([&g] { g.physicalAttack(4); });
    for (int p = 1; p <= 2; ++p)
        for (int k = 1; k <= 8; ++k) w.slot(p, k).setOnClick([&g, p, k] { g.castFromSlot(p, k); });

    // Tutorial, versions, credits, links, exit
    w.Button3.setOnClick([&g] { g.openTutorial(); });
    w.Dalse.setOnClick([&g] { g.tutorialNext(); });
    w.Nazad.setOnClick([&g] { g.tutorialBack(); });
    w.Button4.setOnClick([&g] { g.openVersions(); });
    w.Button2.setOnClick([&g] { g.openCredits(); });
    w.Button5.setOnClick([&g] { g.infoBack(); });
    w.StaticText1.setOnClick([&g] { g.openDownloadPage(); });
    w.StaticText2.setOnClick([&g] { g.openMail(); });
    w.Button1.setOnClick([&g] { g.exitGame(); });

    // Keyboard play in battle
    w.setKeyTarget([&w, &g](std::string_view key) { return battleKeyTarget(w, g.s, key); });
}

}  // namespace app
