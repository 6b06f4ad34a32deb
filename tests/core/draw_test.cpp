// A draw the players agree on: it ends a battle under way (and nothing else) with
// no winner, the screen back on the main menu; the journal's "agreed-draw" plays it
// back; the statistics count it; the stall is noticed once a battle.
#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "app/recorded_session.h"
#include "app/replay.h"
#include "app/screen_reader.h"
#include "app/statistics.h"
#include "game/events.h"
#include "setup_steps.h"
#include "script/runner.h"
#include "support/scripted_session.h"

namespace {

struct Ends final : game::Events {
    std::vector<game::BattleEnd> ends;
    void battleEnded(const game::BattleEnd& e) override { ends.push_back(e); }
};

enum class Where { MainMenu, Shop, TwoPlayerBattle, OnePlayerBattle, AfterABattle };

struct DrawCase {
    const char* name;
    Where where;
    text::Language language;
    bool agreed;
    const char* label5;  // what the main menu shows after an agreed draw
};

// Takes the session to the place, the battle a few strikes in.
void goTo(testing_support::ScriptedSession& t, Where where) {
    t.random.fallback(7);
    if (where == Where::MainMenu) return;
    const bool single = where == Where::OnePlayerBattle;
    steps::toShop(t.w, single, 1, {20, 0, 0}, 0, {0, 20, 0});
    if (where == Where::Shop) return;
    t.w.KonecShop1.click();
    if (!single) t.w.KonecShop1.click();
    for (int i = 0; i < 2 && t.w.Golova.visible(); ++i) t.w.Nogi.click();
    if (where != Where::AfterABattle) return;
    for (int i = 0; i < 10000 && t.w.Golova.visible(); ++i) t.w.Golova.click();
    t.w.Button6.click();
}

TEST(AgreedDraw, EndsABattleUnderWayAndIsRefusedAnywhereElse) {
    const DrawCase cases[] = {
        {"on the main menu", Where::MainMenu, text::Language::Russian, false, ""},
        {"in the shop", Where::Shop, text::Language::Russian, false, ""},
        {"two players, in battle", Where::TwoPlayerBattle, text::Language::Russian, true, "Ничья по согласию сторон"},
        {"against the computer", Where::OnePlayerBattle, text::Language::Russian, true, "Ничья по согласию сторон"},
        {"in English", Where::TwoPlayerBattle, text::Language::English, true, "A draw by agreement"},
        {"after the battle ended", Where::AfterABattle, text::Language::Russian, false, ""},
    };
    for (const DrawCase& c : cases) {
        SCOPED_TRACE(c.name);
        testing_support::ScriptedSession t(window::embeddedPictures(), c.language);
        goTo(t, c.where);
        ASSERT_EQ(t.w.Golova.visible(), c.where == Where::TwoPlayerBattle || c.where == Where::OnePlayerBattle);
        Ends ends;
        t.session.game.events.subscribe(ends);
        const std::string hero1 = steps::dump(t.session.game.s.hero1), hero2 = steps::dump(t.session.game.s.hero2);
        const std::set<std::string> shown = steps::visibleNames(t.w);
        const std::string label5 = t.w.Label5.caption();
        const std::size_t draws = t.random.draws();
        const std::int32_t moves = t.session.game.battleMoves;

        const auto refused = t.session.agreeDraw();
        EXPECT_EQ(!refused, c.agreed) << (refused ? *refused : "");
        // Nothing of the heroes changes, and the game's generator is not asked.
        EXPECT_EQ(steps::dump(t.session.game.s.hero1), hero1);
        EXPECT_EQ(steps::dump(t.session.game.s.hero2), hero2);
        EXPECT_EQ(t.random.draws(), draws);
        if (!c.agreed) {
            EXPECT_EQ(*refused, "agreed-draw: only in a battle");
            EXPECT_TRUE(ends.ends.empty());
            EXPECT_EQ(steps::visibleNames(t.w), shown);
            EXPECT_EQ(t.w.Label5.caption(), label5);
            continue;
        }
        ASSERT_EQ(ends.ends.size(), 1u);
        EXPECT_EQ(ends.ends[0].winner, 0);
        EXPECT_EQ(ends.ends[0].moves, moves);
        EXPECT_GT(moves, 0);
        EXPECT_FALSE(t.session.game.battleUnderWay);
        EXPECT_TRUE(t.w.Newgame.visible());
        EXPECT_FALSE(t.w.Golova.visible());
        EXPECT_TRUE(t.w.Label5.visible());
        EXPECT_EQ(t.w.Label5.caption(), c.label5);
        // Once only: the battle is over.
        EXPECT_TRUE(t.session.agreeDraw());
        EXPECT_EQ(ends.ends.size(), 1u);
        t.session.game.events.unsubscribe(ends);
    }
}

// The recorder writes the draw where it happened; the replay and the runner play
// it back to the same end, and refuse it where no battle is under way.
TEST(AgreedDraw, AJournalWithTheDrawPlaysBackThroughTheReplayAndTheRunner) {
    platform::StdRandom real;
    real.seed(5);
    platform::FixedClock time;
    time.set(1234);
    platform::RecordingShell shell;
    std::ostringstream out;
    app::RecordedSession r{real, time, shell, out, [](const std::string&) {}};
    r.session.game.level = game::Level::Easy;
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
    click(w.Art5);
    click(w.Art15);
    click(w.Art16);
    click(w.KonecShop1);
    for (int n = 0; n < 2 && w.Golova.visible(); ++n) click(w.Nogi);
    ASSERT_TRUE(w.Golova.visible()) << out.str();
    ASSERT_FALSE(r.session.agreeDraw());
    r.recorder.agreedDraw();
    click(w.Newgame);
    act(ui::Action::close(), [&] { w.close(); });
    ASSERT_TRUE(r.recorder.finished());

    const std::string journal = out.str();
    const std::string line = "agreed-draw\n";
    ASSERT_NE(journal.find("\n" + line + "click Newgame\n"), std::string::npos) << journal;
    std::istringstream in(journal);
    const auto failure = app::checkJournal(app::readJournal(in));
    EXPECT_FALSE(failure) << (failure ? failure->reason : "");
    std::istringstream again(journal);
    std::ostringstream printed, errors;
    EXPECT_EQ(script::Runner().run(again, printed, errors), 0) << errors.str();

    // Without the line the battle goes on, and the recorded end does not hold.
    std::string without = journal;
    without.erase(without.find(line), line.size());
    std::istringstream other(without);
    EXPECT_TRUE(app::checkJournal(app::readJournal(other)));

    // Before the battle, the line is refused with its reason.
    std::string early = without;
    early.insert(early.find("click MulGame\n"), line);
    std::istringstream refused(early);
    std::ostringstream none, why;
    EXPECT_EQ(script::Runner().run(refused, none, why), 2);
    EXPECT_NE(why.str().find("agreed-draw: only in a battle"), std::string::npos) << why.str();
}

TEST(AgreedDraw, TheStatisticsCountADrawAsABattleNobodyWonAndReadOldFiles) {
    testing_support::ScriptedSession t;
    goTo(t, Where::TwoPlayerBattle);
    const game::Game& g = t.session.game;
    app::Statistics s;
    app::count(s, g, game::Mode::TwoPlayers, game::Level::Classic, {0, 8});
    app::count(s, g, game::Mode::TwoPlayers, game::Level::Classic, {1, 12});
    app::count(s, g, game::Mode::OnePlayer, game::Level::Easy, {0, 30});
    EXPECT_EQ(s.twoPlayers, (app::Tally{2, 1, 1}));
    EXPECT_EQ(s.onePlayer, (app::Tally{1, 0, 1}));
    EXPECT_EQ(s.levels.at(game::Level::Easy), (app::Tally{1, 0, 1}));
    // A name and a class count the draw as a battle neither won.
    EXPECT_EQ(s.names.at(g.s.hero1.name), (app::Tally{2, 1, 0}));
    EXPECT_EQ(s.names.at(g.s.hero2.name), (app::Tally{2, 0, 0}));
    EXPECT_EQ(*s.longest, 30);
    EXPECT_EQ(*s.shortest, 8);

    const std::string text = app::formatStatistics(s);
    EXPECT_NE(text.find("mode two-players 2 1\ndraws mode two-players 1\n"), std::string::npos) << text;
    EXPECT_NE(text.find("level easy 1 0\ndraws level easy 1\n"), std::string::npos) << text;
    EXPECT_EQ(app::parseStatistics(text), s);

    // A file written before draws were counted reads as it did; lines that cannot be
    // true are a damaged file.
    struct FileCase {
        const char* text;
        bool reads;
        std::int64_t twoPlayerDraws;
    };
    const FileCase files[] = {
        {"mode two-players 4 1\nmode one-player 0 0\n", true, 0},
        {"mode two-players 4 1\ndraws mode two-players 3\n", true, 3},
        {"mode two-players 4 1\ndraws mode two-players 4\n", false, 0},   // more than the battles not won
        {"draws level easy 1\n", false, 0},                               // a level never played
        {"mode two-players 4 1\ndraws mode two-players\n", false, 0},
        {"mode two-players 4 1\ndraws mode three-players 1\n", false, 0},
    };
    for (const FileCase& f : files) {
        SCOPED_TRACE(f.text);
        const auto parsed = app::parseStatistics(f.text);
        ASSERT_EQ(parsed.has_value(), f.reads);
        if (parsed) {
            EXPECT_EQ(parsed->twoPlayers.draws, f.twoPlayerDraws);
        }
    }
}

// The stall, from the hit points each move leaves: said once a battle, at the move
// that finds neither hero lower than 50 moves before.
TEST(StallNotice, IsSaidOnceABattleWhenNeitherHerosHitPointsFell) {
    struct Case {
        const char* name;
        std::function<std::pair<int, int>(int move)> hp;  // after the move
        int saidAt;  // the move at which it is said; 0: never within 200 moves
    };
    const Case cases[] = {
        {"nothing changes", [](int) { return std::pair{500, 400}; }, 50},
        {"both heal", [](int m) { return std::pair{300 + m, 200 + m}; }, 50},
        {"one falls every move", [](int m) { return std::pair{500, 400 - m}; }, 0},
        {"hit once at move 30", [](int m) { return std::pair{m < 30 ? 500 : 450, 400}; }, 80},
        {"hit and healed back", [](int m) { return std::pair{m % 2 ? 480 : 500, 400}; }, 50},
        {"hit every 49 moves", [](int m) { return std::pair{500 - m / 49, 400}; }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing_support::ScriptedSession t;
        game::Game& g = t.session.game;
        app::StallWatch watch;
        g.battleUnderWay = true;
        g.battleMoves = 0;
        std::tie(g.s.hero1.hp, g.s.hero2.hp) = c.hp(0);
        EXPECT_FALSE(watch.stalledNow(g));
        std::vector<int> said;
        for (int move = 1; move <= 200; ++move) {
            g.battleMoves = 2 * move;  // against the computer: its answer is part of the move
            std::tie(g.s.hero1.hp, g.s.hero2.hp) = c.hp(move);
            if (watch.stalledNow(g)) said.push_back(move);
            // An action that made no move (a refused press) is no move here either.
            EXPECT_FALSE(watch.stalledNow(g));
        }
        EXPECT_EQ(said, c.saidAt ? std::vector<int>{c.saidAt} : std::vector<int>{});
        // The next battle is watched afresh.
        g.battleUnderWay = false;
        EXPECT_FALSE(watch.stalledNow(g));
        g.battleUnderWay = true;
        g.battleMoves = 0;
        std::tie(g.s.hero1.hp, g.s.hero2.hp) = std::pair{100, 100};
        EXPECT_FALSE(watch.stalledNow(g));
        int again = 0;
        for (int move = 1; move <= 50; ++move) {
            g.battleMoves = move;
            if (watch.stalledNow(g)) again = move;
        }
        EXPECT_EQ(again, 50);
    }
    EXPECT_EQ(app::stallNotice(text::Language::English),
              "The battle has stalled: neither hero has lost hit points in 50 moves. A draw can be offered in "
              "the game menu.");
    // Where no draw can be agreed (a network game), the stall alone.
    EXPECT_EQ(app::stallNotice(text::Language::English, false),
              "The battle has stalled: neither hero has lost hit points in 50 moves.");
}

}  // namespace
