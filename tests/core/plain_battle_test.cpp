// A battle played on a plain copy of the state, with no window, reaches the same
// state, log and end as the same battle played through the window's buttons:
// after every move, every value the state report prints, the whole log, the
// move count and the battle's end.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "battle/battle.h"
#include "computer/arena.h"
#include "game/duel.h"
#include "journal/state_report.h"
#include "shop/shop.h"
#include "support/fixture.h"

namespace {

using testing_support::GameFixture;

// The plain log, put together as the window's memo shows it: the newest entry first.
class ListLog final : public game::Log {
public:
    void add(const std::string& entry) override { entries.push_back(entry); }
    std::string text() const {
        std::string t;
        for (auto e = entries.rbegin(); e != entries.rend(); ++e) t += *e;
        return t;
    }
    std::vector<std::string> entries;
};

class Ends final : public game::Events {
public:
    void battleEnded(const game::BattleEnd& e) override { ends.push_back({e.winner, e.moves}); }
    std::vector<std::pair<int, std::int32_t>> ends;
};

struct Case {
    const char* name;
    game::Mode mode;
    game::Level level;
    std::int32_t clas1, clas2;  // class numbers 1..10
    std::vector<std::int32_t> arts1, arts2;
    std::uint32_t seed;
};

// A game through the window's buttons up to the first move of its battle.
void setUpGame(GameFixture& f, const Case& c) {
    auto& w = f.w;
    f.random.fallback(c.seed);
    f.clock.set(1000 + c.seed);
    f.g.level = c.level;
    (c.mode == game::Mode::OnePlayer ? w.MulGame : w.Newgame).click();
    w.gold650.click();
    w.EditName1.setText("Аня");
    w.EditName2.setText("Боря");
    w.Savenames.click();
    w.ChooseHero1.setIndex(c.clas1 - 1);
    w.ChooseHero2.setIndex(c.clas2 - 1);
    w.Saveclases.click();
    for (ui::Button* b : {&w.SilaProkachka1, &w.KoncProkachka1, &w.LovkProkachka1, &w.SilaProkachka2,
                          &w.KoncProkachka2, &w.LovkProkachka2})
        for (int i = 0; i < 7; ++i) b->click();
    w.KonecProkachka.click();
    for (std::int32_t id : c.arts1) shop::buyArtifact(f.g, id);
    w.KonecShop1.click();
    if (c.mode == game::Mode::TwoPlayers) {
        for (std::int32_t id : c.arts2) shop::buyArtifact(f.g, id);
        w.KonecShop1.click();
    }
}

void expectSame(const GameFixture& f, const game::PlainBattle& plain, const ListLog& log, int move) {
    ASSERT_EQ(journal::stateProperties(plain.s), journal::stateProperties(f.s)) << "after move " << move;
    ASSERT_EQ(log.text(), f.w.Memo1.text()) << "after move " << move;
    ASSERT_EQ(plain.battleMoves, f.g.battleMoves) << "after move " << move;
    ASSERT_EQ(plain.battleUnderWay, f.g.battleUnderWay) << "after move " << move;
}

TEST(PlainBattle, ReachesTheStateAndLogOfTheWindowsBattle) {
    const Case cases[] = {
        // Curses, critical strikes, the healer's boots and the vampire's mask.
        {"two players, curse and strikes", game::Mode::TwoPlayers, game::Level::Classic, 10, 2, {16, 14, 6},
         {17, 10}, 37},
        {"two players, strikes and combos", game::Mode::TwoPlayers, game::Level::Classic, 2, 7, {8, 11}, {16}, 8},
        {"two players, healers", game::Mode::TwoPlayers, game::Level::Classic, 3, 9, {16, 14, 10}, {16, 14, 11}, 21},
        // The computer's moves run inside player 1's: the original's plan and the search.
        {"against the original", game::Mode::OnePlayer, game::Level::Classic, 7, 8, {17, 14}, {}, 4},
        {"against Expert", game::Mode::OnePlayer, game::Level::Expert, 4, 8, {16, 14}, {}, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameFixture f;
        setUpGame(f, c);
        ASSERT_TRUE(f.g.battleUnderWay);
        ASSERT_TRUE(f.w.Golova.visible());

        // The same state and the same sequence of draws from here on, in both.
        platform::ScriptedRandom plainRandom;
        game::PlainBattle plain(plainRandom);
        plain.s = f.s;
        plain.playing = f.g.playing;
        plain.battleUnderWay = f.g.battleUnderWay;
        plain.battleMoves = f.g.battleMoves;
        plainRandom.fallback(c.seed + 100);
        f.random.fallback(c.seed + 100);
        ListLog log;
        game::Duel duel = plain.duel(log);
        Ends windowEnds, plainEnds;
        f.g.events.subscribe(windowEnds);
        plain.events.subscribe(plainEnds);
        expectSame(f, plain, log, 0);

        // Every button of the mover, refused casts included; strikes more often than
        // not, so that the heroes' healing does not hold the battle off for ever.
        std::mt19937 choose(c.seed);
        int move = 0;
        for (; move < 5000 && f.g.battleUnderWay; ++move) {
            const game::Player mover = f.s.mover();
            const int pick = static_cast<int>(choose() % 18);
            if (pick < 10) {
                const game::BodyPart part = game::kBodyParts[static_cast<std::size_t>(pick % 5)];
                (f.w.*game::rulesOf(part).button).click();
                battle::physicalAttack(duel, part);
            } else {
                f.w.slot(game::number(mover), pick - 9).click();
                battle::castFromSlot(duel, mover, pick - 9);
            }
            expectSame(f, plain, log, move + 1);
            if (::testing::Test::HasFatalFailure()) return;
        }
        EXPECT_FALSE(f.g.battleUnderWay) << "the battle did not end in " << move << " moves";
        EXPECT_EQ(plainEnds.ends, windowEnds.ends);
        EXPECT_EQ(windowEnds.ends.size(), 1u);
        EXPECT_FALSE(log.entries.empty());
        f.g.events.unsubscribe(windowEnds);
    }
}

}  // namespace

// Before Hard thinks about its answer, the window already shows the player's
// move, so the paint it asks for shows that move: the log's new entry, the
// computer's turn, its chances and ranges.
TEST(PlainBattle, TheWindowShowsThePlayersMoveBeforeTheComputerThinks) {
    GameFixture f;
    setUpGame(f, {"against Expert", game::Mode::OnePlayer, game::Level::Expert, 4, 8, {16, 14}, {}, 9});
    ASSERT_TRUE(f.g.battleUnderWay);

    struct Seen {
        std::string hodit, memo, procent, ataka;
    };
    class Watcher final : public game::Events {
    public:
        explicit Watcher(GameFixture& f) : f_(f) {}
        void computerThinking() override {
            seen.push_back({f_.w.hodit.caption(), f_.w.Memo1.text(), f_.w.ProcentGolova.caption(),
                            f_.w.AtakaGolova.caption()});
        }
        std::vector<Seen> seen;

    private:
        GameFixture& f_;
    } watcher(f);
    f.g.events.subscribe(watcher);

    const std::string before = f.w.Memo1.text();
    f.w.Nogi.click();
    ASSERT_EQ(watcher.seen.size(), 1u);
    const Seen& s = watcher.seen[0];
    EXPECT_EQ(s.hodit, "ходит Компьютер");
    EXPECT_NE(s.memo, before);
    EXPECT_EQ(s.memo.rfind("Аня ударил(а) по ногам", 0), 0u) << s.memo;
    const std::size_t computers = game::chanceIndex(game::BodyPart::Head, game::Player::Two);
    EXPECT_EQ(s.procent, f.s.procentText[computers]);
    EXPECT_EQ(s.ataka, f.s.atakaText[computers]);
    // Then the computer's answer, and the window shows player 1's turn again.
    EXPECT_EQ(f.w.hodit.caption(), "ходит Аня");
    EXPECT_EQ(f.w.Memo1.text().rfind("Компьютер", 0), 0u);
    f.g.events.unsubscribe(watcher);
}
