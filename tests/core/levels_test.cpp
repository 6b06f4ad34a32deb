// The computer's levels beside the original: their set-up and moves are
// functions of the state alone, drawn from their own generator; the game's draws
// stay as the original makes them; a Hard game's journal plays back exactly.
#include <gtest/gtest.h>

#include <sstream>
#include <thread>

#include "app/recorded_session.h"
#include "app/replay.h"
#include "computer/levels.h"
#include "game/flow.h"
#include "platform/scripted.h"
#include "script/runner.h"
#include "shop/shop.h"
#include "window/main_window.h"

namespace {

using computer::Build;
using game::Level;

// A single-player game of the runner's session up to player 1's finished shop:
// "Маг ветра" with 5, 5, 10 points and the given purchases.
struct ShopGame {
    platform::ScriptedRandom random;
    platform::FixedClock clock;
    platform::RecordingShell shell;
    app::Session session{random, clock, shell};
    game::Game& g = session.game;
    window::MainWindow& w = session.window;

    ShopGame(Level level, std::int32_t gold, std::initializer_list<std::int32_t> arts) {
        random.fallback(5);
        clock.set(321);
        g.level = level;
        w.MulGame.click();
        (gold == 400 ? w.gold400 : gold == 500 ? w.gold500 : w.gold650).click();
        w.EditName1.setText("Аня");
        w.Savenames.click();
        w.ChooseHero1.setIndex(4);
        w.Saveclases.click();
        for (int i = 0; i < 5; ++i) w.SilaProkachka1.click();
        for (int i = 0; i < 5; ++i) w.KoncProkachka1.click();
        for (int i = 0; i < 10; ++i) w.LovkProkachka1.click();
        w.KonecProkachka.click();
        for (std::int32_t id : arts) shop::buyArtifact(g, id);
    }
};

bool sameBuild(const Build& a, const Build& b) {
    return a.clas == b.clas && a.sila == b.sila && a.konc == b.konc && a.lovk == b.lovk && a.arts == b.arts;
}

bool inTable(std::span<const Build> table, const game::chel& h) {
    for (const Build& b : table) {
        std::array<std::int32_t, 6> bought = b.arts;
        if (b.clas == h.clas && bought == h.arts) return true;
    }
    return false;
}

TEST(ComputerLevels, EveryBuildOfTheTablesIsOneAPlayerCanMake) {
    for (int gi = 0; gi < 3; ++gi)
        for (auto table : {computer::casualBuilds(gi), computer::strongBuilds(gi), computer::optimisedBuilds(gi)}) {
            ASSERT_FALSE(table.empty());
            for (const Build& b : table) EXPECT_TRUE(computer::possible(b, computer::kGolds[gi])) << gi;
        }
    // And what a player cannot make is told apart.
    const struct {
        Build b;
        std::int32_t gold;
        bool possible;
    } cases[] = {
        {{8, 5, 10, 5, {15, 16}}, 400, true},
        {{8, 5, 10, 4, {15, 16}}, 400, false},              // 19 points
        {{11, 5, 10, 5, {}}, 400, false},                    // no such class
        {{8, 5, 10, 5, {15, 16, 7}}, 385, false},            // 388 gold
        {{3, 20, 0, 0, {15}}, 650, false},                   // the paladin's third column stays shut
        {{3, 0, 0, 20, {15}}, 650, false},                   // artifact use 32: two columns
        {{3, 0, 0, 20, {4, 15}}, 650, true},                 // the talisman lifts it to 42 and opens the third
        {{8, 0, 0, 20, {15, 16, 16, 17}}, 650, false},       // 730 gold
        {{8, 0, 0, 20, {5, 5, 5, 5, 5, 5}}, 650, true},
        {{8, 0, 0, 20, {15, 0, 16}}, 650, false},           // a gap in the purchases
    };
    for (const auto& c : cases)
        EXPECT_EQ(computer::possible(c.b, c.gold), c.possible)
            << c.b.clas << " " << c.gold;
}

TEST(ComputerLevels, TheSetUpIsTheSameForTheSameStateAndComesFromTheLevelsTable) {
    for (Level level : {Level::Easy, Level::Normal, Level::Hard, Level::Expert}) {
        ShopGame a(level, 650, {15, 14, 16});
        ShopGame b(level, 650, {15, 14, 16});
        const Build first = computer::chooseBuild(level, a.g.s);
        // Other work of the scratch game in between, and a thread of its own, change nothing.
        computer::chooseBuild(Level::Normal, ShopGame(level, 400, {15}).g.s);
        EXPECT_TRUE(sameBuild(first, computer::chooseBuild(level, b.g.s)));
        Build elsewhere;
        std::thread([&] { elsewhere = computer::chooseBuild(level, a.g.s); }).join();
        EXPECT_TRUE(sameBuild(first, elsewhere));

        a.w.KonecShop1.click();
        const game::chel& computer = a.g.s.hero2;
        const bool strong = inTable(computer::strongBuilds(2), computer);
        const bool casual = inTable(computer::casualBuilds(2), computer);
        EXPECT_TRUE(level == Level::Easy ? casual : level == Level::Expert ? strong : strong || casual)
            << game::levelWord(level);
        EXPECT_EQ(computer.clas, first.clas);
        EXPECT_TRUE(a.w.Golova.visible()) << "the battle started";
    }
}

TEST(ComputerLevels, TheGamesOwnGeneratorIsSeededAndDrawnAsTheOriginalDoes) {
    ShopGame original(Level::Classic, 500, {15, 14, 16});
    ShopGame hard(Level::Expert, 500, {15, 14, 16});
    const std::size_t before = original.random.draws();
    ASSERT_EQ(before, hard.random.draws());
    original.w.KonecShop1.click();
    hard.w.KonecShop1.click();
    EXPECT_EQ(hard.random.seeds(), original.random.seeds());
    EXPECT_EQ(hard.random.draws(), original.random.draws()) << "the plan's draw and nothing more";
    EXPECT_EQ(hard.g.s.compVariant, original.g.s.compVariant);
    EXPECT_EQ(hard.g.s.hero1.hp, original.g.s.hero1.hp);
    // Where they should differ: the original's death knight of 45, 25, 40 and its list.
    EXPECT_EQ(original.g.s.hero2.arts, (std::array<std::int32_t, 6>{15, 16, 13, 14, 5, 0}));
    EXPECT_NE(hard.g.s.hero2.arts, original.g.s.hero2.arts);

    // In battle every draw of the game's generator is one the rules make for a
    // move: a strike draws one roll, or two when it hits.
    for (int move = 0; move < 6 && hard.w.Golova.visible(); ++move) {
        const std::size_t drawsBefore = hard.random.draws();
        const std::string log = hard.w.Memo1.text();
        hard.w.Nogi.click();
        const std::size_t used = hard.random.draws() - drawsBefore;
        EXPECT_GE(used, 1u);
        EXPECT_LE(used, 4u) << "two strikes, player 1's and the computer's, or a strike and a cast";
    }
}

TEST(ComputerLevels, HardsMoveIsTheSameForTheSameStateAndALegalOne) {
    ShopGame game(Level::Expert, 650, {15, 14, 16});
    game.w.KonecShop1.click();
    game.w.Grud.click();
    ASSERT_EQ(game.g.s.hod, 1);
    // The computer's position: player 1 has just moved.
    game::GameState s = game.g.s;
    s.hod = 2;
    const computer::Move m = computer::searchMove(s, 2);
    const auto legal = computer::legalMoves(s, 2);
    EXPECT_NE(std::find(legal.begin(), legal.end(), m), legal.end());
    computer::searchMove(game.g.s, 1);  // the scratch game used for something else
    const computer::Move again = computer::searchMove(s, 2);
    EXPECT_TRUE(m == again);
    // A state that differs in one value is another digest, another generator.
    game::GameState t = s;
    t.hero1.hp -= 1;
    EXPECT_NE(computer::digest(s), computer::digest(t));
}

TEST(ComputerLevels, TheLevelOfAGameIsTheOneItStartedWith) {
    ShopGame game(Level::Classic, 400, {});
    game.g.level = Level::Expert;  // changed on a menu in the middle of the game
    game.w.KonecShop1.click();
    EXPECT_EQ(game.g.s.hero2.arts, (std::array<std::int32_t, 6>{15, 16, 7, 5, 0, 0}));
    EXPECT_EQ(game.g.s.hero2.dengi, 7) << "the original's shop, its 10 extra gold included";
}

// The recorder, fed as the window feeds it, for a whole game against each level.
TEST(ComputerLevels, AJournalOfEachLevelPlaysBackExactlyThroughTheReplayAndTheRunner) {
  for (const game::LevelRow& row : game::kLevels) {
    if (row.level == Level::Classic) continue;
    SCOPED_TRACE(std::string(row.word));
    platform::StdRandom real;
    real.seed(99);
    platform::FixedClock time;
    time.set(1234);
    platform::RecordingShell shell;
    std::ostringstream out;
    app::RecordedSession r{real, time, shell, out, [](const std::string&) {}};
    r.session.game.level = row.level;
    r.start(0);
    window::MainWindow& w = r.session.window;
    const auto act = [&](const ui::Action& what, const std::function<void()>& action) {
        r.recorder.beforeAction(what);
        action();
        r.recorder.afterAction(what);
    };
    const auto click = [&](ui::Control& c) { act(ui::Action::click(c.name()), [&c] { c.click(); }); };
    click(w.MulGame);
    click(w.gold650);
    act(ui::Action::type(w.EditName1.name(), "Аня"), [&] { w.EditName1.setText("Аня"); });
    click(w.Savenames);
    click(w.Saveclases);
    for (int i = 0; i < 20; ++i) click(w.LovkProkachka1);
    click(w.KonecProkachka);
    click(w.Art5);  // artifact use 38 + 2: the third column opens
    click(w.Art15);
    click(w.Art16);
    click(w.KonecShop1);
    for (int n = 0; n < 3000 && w.Golova.visible(); ++n) click(n % 3 == 0 ? w.Golova : w.Zivot);
    ASSERT_FALSE(w.Golova.visible()) << "the battle ended";
    click(w.Button6);
    act(ui::Action::close(), [&] { w.close(); });
    ASSERT_TRUE(r.recorder.finished());

    const std::string journal = out.str();
    const std::string line = "computer " + game::levelChoiceText(row.level) + "\n";
    EXPECT_NE(journal.find("\n" + line + "click MulGame\n"), std::string::npos) << journal.substr(0, 300);
    std::istringstream in(journal);
    const auto failure = app::checkJournal(app::readJournal(in));
    EXPECT_FALSE(failure) << (failure ? failure->reason : "");

    script::Runner runner;
    std::istringstream again(journal);
    std::ostringstream printed, errors;
    EXPECT_EQ(runner.run(again, printed, errors), 0) << errors.str();
    // Without its level line the same journal is a game against the original, and fails.
    std::string classic = journal;
    classic.erase(classic.find(line), line.size());
    std::istringstream other(classic);
    EXPECT_TRUE(app::checkJournal(app::readJournal(other)));

    // Recorded against another version of the level, it is refused, naming both.
    std::string older = journal;
    const std::string oldLine = "computer " + std::string(row.word) + " " + std::to_string(row.version + 1) + "\n";
    older.replace(older.find(line), line.size(), oldLine);
    std::istringstream refused(older);
    std::ostringstream none, why;
    EXPECT_EQ(script::Runner().run(refused, none, why), 2);
    EXPECT_NE(why.str().find("the computer level " + std::string(row.english) + " (" + std::string(row.word) +
                             ") is at version " + std::to_string(row.version) + ", not version " +
                             std::to_string(row.version + 1)),
              std::string::npos)
        << why.str();
  }
}

// Journals from before the levels had versions: "computer hard" was the level that
// is now Expert's first version and plays as it; Easy and Normal have changed since.
TEST(ComputerLevels, AnUnversionedLineIsExpertForHardAndRefusedForEasyAndNormal) {
    EXPECT_EQ(game::chooseLevel("hard").level, Level::Expert);
    EXPECT_EQ(game::chooseLevel("hard 2").level, Level::Hard);
    EXPECT_EQ(game::chooseLevel("classic").level, Level::Classic);
    for (const char* word : {"easy", "normal"}) {
        SCOPED_TRACE(word);
        std::istringstream in(std::string("computer ") + word + "\nclick MulGame\n");
        std::ostringstream out, errors;
        EXPECT_EQ(script::Runner().run(in, out, errors), 2);
        const game::LevelRow& row = game::levelRow(*game::parseLevel(word));
        EXPECT_NE(errors.str().find("line 1: the computer level " + std::string(row.english) + " (" + word +
                                    ") is at version " + std::to_string(row.version) + ", not version 1"),
                  std::string::npos)
            << errors.str();
    }
}

}  // namespace
