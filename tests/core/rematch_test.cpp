// A rematch: the set-up of the game that ended, made again by its own actions and
// draws, ending at the first move of a new battle with the same heroes.
#include <gtest/gtest.h>

#include <sstream>

#include "app/kept_game.h"
#include "app/rematch.h"
#include "battle/battle.h"
#include "core/setup_steps.h"
#include "journal/state_report.h"

namespace {

struct Rematch : ::testing::Test {
    platform::ScriptedRandom live;
    platform::FixedClock clock;
    platform::RecordingShell shell;
    std::ostringstream journal;
    app::KeptGame kept{live, clock, shell, journal, [](const std::string&) {}};
    app::SetupCollector collector{kept.window(), kept.random, &kept.recorded.recorder};
    window::MainWindow& w = kept.window();

    void SetUp() override {
        live.fallback(7);
        kept.start(0);
        kept.game().events.subscribe(collector);
    }
    // A user's action as the window submits it, watched as the window's are.
    bool submit(const ui::Action& a) {
        collector.beforeAction(a);
        const bool done = ui::apply(w, a);
        collector.afterAction(a);
        return done;
    }
    void click(const std::string& name, int times = 1) {
        for (int i = 0; i < times; ++i) ASSERT_TRUE(submit(ui::Action::click(name))) << name;
    }
    // The heroes as they enter the battle: every characteristic, item and slot.
    std::string heroes() {
        std::string out;
        for (const auto& [key, value] : journal::stateProperties(kept.game().s))
            if (key.rfind("hero", 0) == 0) out += key + "=" + value + "\n";
        return out;
    }
};

TEST_F(Rematch, TheSameHeroesMeetAtTheFirstMoveOfANewBattle) {
    click("Newgame");
    click("gold500");
    ASSERT_TRUE(submit(ui::Action::type("EditName1", "А")));
    ASSERT_TRUE(submit(ui::Action::type("EditName1", "Аня")));  // typing: one step with the whole name
    ASSERT_TRUE(submit(ui::Action::type("EditName2", "Борис")));
    click("Savenames");
    ASSERT_TRUE(submit(ui::Action::select("ChooseHero1", 9)));
    ASSERT_TRUE(submit(ui::Action::select("ChooseHero2", 3)));
    click("Saveclases");
    click("SilaProkachka1", 20);
    click("LovkProkachka2", 20);
    click("KonecProkachka");
    click("Art6");
    click("KonecShop1");
    click("Art1");
    click("KonecShop1");
    ASSERT_TRUE(w.Golova.visible());
    const std::string before = heroes();
    EXPECT_FALSE(collector.canRematch());  // the battle is still on

    kept.game().s.hero2.hp = 0;
    battle::endBattle(kept.game());
    ASSERT_TRUE(w.Newgame.visible());
    ASSERT_TRUE(collector.canRematch());
    const std::size_t steps = collector.setup().size();
    EXPECT_EQ(steps, 53u);  // the typing folded: one step for each name

    ASSERT_TRUE(app::playRematch(collector.setup(), kept.random, [this](const ui::Action& a) { return submit(a); }));
    EXPECT_TRUE(w.Golova.visible());
    EXPECT_EQ(kept.game().s.hod, 1);
    EXPECT_EQ(kept.game().battleMoves, 0);
    EXPECT_EQ(heroes(), before);
    EXPECT_FALSE(collector.canRematch());
    EXPECT_EQ(collector.setup().size(), steps);
    // The journal holds the rematch as the user's own actions (the battle here was
    // ended by the test, not by moves, so the journal is not played back).
    const std::string written = journal.str();
    std::size_t newGames = 0, names = 0;
    for (std::size_t at = 0; (at = written.find("click Newgame\n", at)) != std::string::npos; ++at) ++newGames;
    for (std::size_t at = 0; (at = written.find("type EditName1 Аня\n", at)) != std::string::npos; ++at) ++names;
    EXPECT_EQ(newGames, 2u);
    EXPECT_EQ(names, 2u);
}

TEST_F(Rematch, NothingToMakeAgainWhenTheGameWasLeftBeforeItsBattle) {
    click("Newgame");
    click("gold500");
    ASSERT_TRUE(submit(ui::Action::escape()));
    EXPECT_FALSE(collector.canRematch());
}

}  // namespace
