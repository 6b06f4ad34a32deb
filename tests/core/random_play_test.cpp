// Random play: thousands of games by random user actions, with the invariants of
// the window and the battle checked after every action. A failure names its seed,
// so it can be replayed:
//   QUILLOR_RANDOM_GAMES=1 QUILLOR_RANDOM_SEED=<seed> build/bin/torvel_core_tests --gtest_filter='RandomPlay.*'
// scripts/random-play runs a longer series.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "game/screens.h"
#include "support/fixture.h"

namespace {

using testing_support::GameFixture;
using Names = std::set<std::string>;

// An unset or an empty variable gives the fallback. Text that doesn't begin with a number gives 0,
// because strtol converts nothing then.
long envNumber(const char* name, long fallback) {
    const char* v = std::getenv(name);
    return v && *v ? std::strtol(v, nullptr, 10) : fallback;
}

// The result is a set, so the screens in check() are compared by which names they hold, whatever
// the order of the controls.
Names names(const game::screens::Controls& controls) {
    Names n;
    for (const ui::Control* c : controls) n.insert(c->name());
    return n;
}

// The buttons of the item columns that a hero with this ispart may see. The position in
// artButtons() decides the threshold: indexes 0 to 6 need 10, 7 to 13 need 25, and the rest need
// 40. With ispart 25 the first fourteen are in, with 9 none.
Names columnButtons(window::MainWindow& w, std::int32_t ispart) {
    Names n;
    const auto arts = w.artButtons();
    for (std::size_t i = 0; i < arts.size(); ++i) {
        const std::int32_t need = i < 7 ? 10 : i < 14 ? 25 : 40;
        if (ispart >= need) n.insert(arts[i]->name());
    }
    return n;
}

// Joins zero to four pieces, so an empty name is possible, and about one name in fifty gets 10000
// more letters. The pieces hold neither of the verbs that entries() counts, so a name can't add to
// that count. Each draw from rng moves the later choices, so a changed draw here gives every seed
// a different game.
std::string randomName(std::mt19937& rng) {
    static const std::vector<std::string> pieces = {
        "Аня", "Player", "x", " ", "<b>", "&", "%s", "\"", "\\", "👍", "שלום", "e\u0301", "日本",
        "\u202e", "Компьютер", ""};
    std::string name;
    const int parts = static_cast<int>(rng() % 5);
    for (int i = 0; i < parts; ++i) name += pieces[rng() % pieces.size()];
    if (rng() % 50 == 0) name.append(10000, 'W');
    return name;
}

// Plays one seeded game as a user who acts at random. act() records the state of the log and the
// battle, then performs one action; check() compares the new state with that record, so the two
// must alternate. The choice of actions and the fixture's own random numbers come from the same
// seed.
class Player {
public:
    explicit Player(std::uint32_t seed) : seed_(seed), rng_(seed) { restart(); }

    // One game: random actions until a battle has ended or the action budget runs out.
    void playGame() {
        // An ASSERT inside check() leaves check() alone, so the loop has to ask the test for
        // failures itself, or it would play on from a broken state.
        for (int action = 0; action < 3000 && !battleEnded_; ++action) {
            act();
            check();
            if (::testing::Test::HasFatalFailure() || ::testing::Test::HasNonfatalFailure()) return;
        }
    }
    int battlesEnded() const { return battlesEnded_; }

private:
    // Starts the program afresh with the same seed for its random numbers and clock. rng_ is not
    // seeded again, so the user's choices continue where they were instead of repeating the
    // actions that closed the window.
    void restart() {
        f_ = std::make_unique<GameFixture>();
        f_->random.fallback(seed_);
        f_->clock.set(1700000000 + seed_);
    }

    void act() {
        auto& w = f_->w;
        std::vector<ui::Control*> clickable, edits, groups;
        for (ui::Control* c : w.controls()) {
            if (!c->visible()) continue;
            switch (c->kind()) {
                case ui::Kind::Button:
                case ui::Kind::LinkText: clickable.push_back(c); break;
                case ui::Kind::Edit: edits.push_back(c); break;
                case ui::Kind::RadioGroup: groups.push_back(c); break;
                default: break;
            }
        }
        // These three must be taken before the action; check() uses them to see what a single
        // action did to the log and whether it began or ended a battle.
        logBefore_ = w.Memo1.text().size();
        entriesBefore_ = entries(w.Memo1.text());
        inBattleBefore_ = w.Golova.visible();
        // One draw from 0 to 999 picks the kind of action: below 10 Escape, 10 to 12 Button6, 13
        // to 119 typing, 120 to 179 a radio group, the rest a click. With no visible edit or
        // group, the draw falls through to the next kind that fits.
        const auto r = static_cast<unsigned>(rng_() % 1000);
        if (r < 10) {
            w.pressEscape();
        } else if (r < 13) {
            // Rare, so that most games get as far as the end of a battle.
            w.Button6.click();
        } else if (r < 120 && !edits.empty()) {
            static_cast<ui::Edit*>(edits[rng_() % edits.size()])->setText(randomName(rng_));
        } else if (r < 180 && !groups.empty()) {
            auto* g = static_cast<ui::RadioGroup*>(groups[rng_() % groups.size()]);
            // The index stays within the group's items. The group must have at least one, since
            // their number is the divisor.
            g->setIndex(static_cast<int>(rng_() % g->items().size()));
        } else if (!clickable.empty()) {
            ui::Control* c = clickable[rng_() % clickable.size()];
            if (c == &w.Button6) return;  // it has its own, rarer, turn above
            // Exit is only one of many buttons; let it end a game now and then, not every time.
            if (c == &w.Button1 && rng_() % 4 != 0) return;
            c->click();
        }
        // This has to come last: restart() destroys the fixture that w and the collected control
        // pointers belong to. check() then sees the new window.
        if (w.closed()) restart();
    }

    static std::size_t entries(const std::string& log) {
        // Every entry starts with a hero's name and ends with a blank; count the verbs instead.
        std::size_t n = 0;
        for (const char* verb : {" ударил(а) ", " сотворил магию "}) {
            for (std::size_t at = log.find(verb); at != std::string::npos; at = log.find(verb, at + 1)) ++n;
        }
        return n;
    }

    void check() {
        auto& w = f_->w;
        auto& s = f_->s;
        namespace sc = game::screens;
        // The visible names must equal one of the expected screens exactly, so a control left over
        // from another screen fails as surely as a missing one.
        Names shown;
        for (const ui::Control* c : w.controls())
            if (c->visible()) shown.insert(c->name());
        // Button6 must be visible after every action. It is then taken out of the set, so the
        // expected screens have to be listed without it.
        ASSERT_TRUE(shown.count("Button6")) << "seed " << seed_;
        shown.erase("Button6");

        const bool single = s.singleGame == 1;
        const bool victory = shown.count("Label5") > 0;
        Names menu = names(sc::mainMenu(w));
        Names menuWon = menu;
        menuWon.insert("Label5");

        // The order matters: the loop below adds the corner images by index, and 5, 6 and 7 must
        // remain tutorial, versions and credits.
        std::vector<Names> screens = {menu, menuWon, names(sc::gold(w)), names(sc::names(w, single)),
                                      names(sc::classChoice(w, single)), names(sc::tutorial(w)),
                                      names(sc::versions(w)), names(sc::credits(w)), names(sc::battle(w))};
        // The images at the top corners stay on the information screens.
        for (std::size_t i = 5; i <= 7; ++i) screens[i].insert({"Image3", "Image4"});
        Names training = names(sc::training(w, single));
        // The button that ends training is expected once no points are left. In a single game the
        // first hero's points decide; with two players both must be at 0.
        const bool trainingDone = single ? s.ochki1 == 0 : s.ochki1 == 0 && s.ochki2 == 0;
        if (trainingDone) training.insert("KonecProkachka");
        screens.push_back(training);
        const int shopper = s.shopPlayer == 2 ? 2 : 1;
        Names shop = names(sc::shop(w, shopper));
        for (const auto& n : columnButtons(w, s.hero(shopper).ispart)) shop.insert(n);
        screens.push_back(shop);

        const bool known = std::find(screens.begin(), screens.end(), shown) != screens.end();
        ASSERT_TRUE(known) << "seed " << seed_ << ": the visible controls are no screen";

        ASSERT_LE(s.hero1.artCount, 6);
        ASSERT_LE(s.hero2.artCount, 6);
        ASSERT_GE(s.hero1.dengi, 0);
        ASSERT_GE(s.hero2.dengi, 0);

        const bool inBattle = w.Golova.visible();
        // Looking at both sides of the action covers the move that opens a battle and the one that
        // ends it.
        if (inBattle || inBattleBefore_) {
            // One action makes at most two moves: the player's and the computer's reply.
            ASSERT_LE(entries(w.Memo1.text()), entriesBefore_ + 2) << "seed " << seed_;
            ASSERT_EQ(w.Memo1.text().size() >= logBefore_, true);
            for (const game::chel* h : {&s.hero1, &s.hero2}) {
                ASSERT_GE(h->hp, 0) << "seed " << seed_;
                ASSERT_LE(h->hp, h->hpMax) << "seed " << seed_;
                ASSERT_GE(h->mp, 0) << "seed " << seed_;
                ASSERT_LE(h->mp, h->mpMax) << "seed " << seed_;
            }
            ASSERT_TRUE(s.hod == 1 || s.hod == 2);
            if (single && inBattle) {
                ASSERT_EQ(s.hod, 1) << "seed " << seed_ << ": the computer did not move";
            }
        }
        if (inBattleBefore_ && !inBattle && victory) {
            // A hero counts as beaten when hp less hpreg is 0 or below, so hp 5 with hpreg 5 is
            // beaten. If both are, the second hero is the expected winner.
            const bool beaten1 = s.hero1.hp - s.hero1.hpreg <= 0;
            const bool beaten2 = s.hero2.hp - s.hero2.hpreg <= 0;
            ASSERT_TRUE(beaten1 || beaten2) << "seed " << seed_;
            const std::string& winner = beaten1 ? s.hero2.name : s.hero1.name;
            ASSERT_EQ(w.Label5.caption(), winner + " выиграл! Поздравляем его со славной победой!")
                << "seed " << seed_;
            // Stops the loop in playGame(), so a Player counts one ended battle at most.
            battleEnded_ = true;
            ++battlesEnded_;
        }
    }

    std::uint32_t seed_;
    std::mt19937 rng_;
    std::unique_ptr<GameFixture> f_;
    std::size_t logBefore_ = 0, entriesBefore_ = 0;
    bool inBattleBefore_ = false;
    bool battleEnded_ = false;
    int battlesEnded_ = 0;
};

TEST(RandomPlay, ManyGamesKeepEveryInvariant) {
    const long games = envNumber("QUILLOR_RANDOM_GAMES", 300);
    const long first = envNumber("QUILLOR_RANDOM_SEED", 1);
    int ended = 0;
    for (long seed = first; seed < first + games; ++seed) {
        // A new Player for each seed keeps the games independent, which is what lets a failing
        // seed be replayed alone.
        Player p(static_cast<std::uint32_t>(seed));
        p.playGame();
        if (HasFailure()) {
            ADD_FAILURE() << "replay with QUILLOR_RANDOM_GAMES=1 QUILLOR_RANDOM_SEED=" << seed;
            return;
        }
        ended += p.battlesEnded();
    }
    // Random clicking must reach the end of a battle often enough to mean something.
    EXPECT_GT(ended, games / 10);
}

}  // namespace
