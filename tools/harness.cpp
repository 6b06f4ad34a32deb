// Random builds and whole games through the rules, for the tools.
#include "tools/harness.h"

#include <algorithm>
#include <chrono>
#include <vector>

#include "app/session.h"
#include "battle/battle.h"
#include "computer/levels.h"
#include "game/classes_table.h"
#include "game/flow.h"
#include "game/game.h"
#include "platform/scripted.h"
#include "shop/catalogue.h"
#include "shop/shop.h"
#include "window/main_window.h"

namespace tools {

namespace {

std::int32_t openColumns(const game::chel& h) {
    return static_cast<std::int32_t>(std::count_if(shop::columnThresholds.begin(), shop::columnThresholds.end(),
                                                   [&h](std::int32_t t) { return h.ispart >= t; }));
}

double msSince(std::chrono::steady_clock::time_point t) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t).count();
}

// The clock reading whose seeding draws the plan first, the seed-th such reading.
std::int64_t clockFor(int plan, std::uint32_t seed) {
    // Counts the matching readings passed so far, so seed 0 returns the first match and seed 2 the
    // third. The plan must be 0 or 1, the only values the test below can yield, or the search
    // finds no match.
    std::uint32_t found = 0;
    for (std::int64_t t = 1;; ++t) {
        std::mt19937 e(static_cast<std::uint32_t>(t));
        // The second lowest bit of the first draw decides: a draw of 6 gives 3 after the shift,
        // hence plan 1, while 4 gives 2, hence plan 0.
        if (static_cast<int>((e() >> 1) % 2) != plan) continue;
        if (found++ == seed) return t;
    }
}

}  // namespace

void randomShop(std::mt19937& rng, computer::Build& b, std::int32_t gold) { randomShopFrom(rng, b, gold, 0); }

// The class must be in the table and the first from slots must hold known artifact ids, because
// both lookups are dereferenced unchecked. The gold is what remains after those purchases; they
// are not charged again.
void randomShopFrom(std::mt19937& rng, computer::Build& b, std::int32_t gold, std::size_t from) {
    const game::HeroClass& c = *game::findClass(b.clas);
    game::chel h;
    h.sila = c.sila + b.sila;
    h.konc = c.konc + b.konc;
    h.lovk = c.lovk + b.lovk;
    h.clas = b.clas;
    game::deriveCharacteristics(h);
    std::int32_t columns = openColumns(h);
    // Replays the kept purchases in slot order, so that the hero and the open columns stand as
    // they did when shopping stopped.
    for (std::size_t n = 0; n < from; ++n) {
        game::addIncrements(h, shop::findArtifact(b.arts[n])->effects);
        // Columns are recounted only after an artifact listed as an opener, and the maximum keeps
        // an open column from closing again.
        if (std::find(shop::columnOpeners.begin(), shop::columnOpeners.end(), b.arts[n]) != shop::columnOpeners.end())
            columns = std::max(columns, openColumns(h));
    }
    // Cleared up front, so that stopping early leaves zeros, which setUpPlayer1 skips as empty
    // slots.
    for (std::size_t n = from; n < b.arts.size(); ++n) b.arts[n] = 0;
    for (std::size_t n = from; n < b.arts.size(); ++n) {
        std::vector<const shop::Artifact*> shown;
        for (const auto& a : shop::catalogue)
            if (a.column <= columns && a.price <= gold) shown.push_back(&a);
        // Besides ending the shopping, this keeps shown.size() - 1 from wrapping round on an empty
        // list.
        if (shown.empty()) break;
        const shop::Artifact* a = shown[std::uniform_int_distribution<std::size_t>(0, shown.size() - 1)(rng)];
        b.arts[n] = a->id;
        gold -= a->price;
        game::addIncrements(h, a->effects);
        if (std::find(shop::columnOpeners.begin(), shop::columnOpeners.end(), a->id) != shop::columnOpeners.end())
            columns = std::max(columns, openColumns(h));
    }
}

computer::Build randomBuild(std::mt19937& rng, std::int32_t gold) {
    computer::Build b;
    b.clas = std::uniform_int_distribution<std::int32_t>(1, 10)(rng);
    std::array<int, 3> weights{};
    // Draws again when all three weights are zero, which would give no usable distribution.
    // Weights 0, 3, 1 send each point to konc with chance 3/4, to lovk with 1/4 and never to sila.
    while (weights[0] + weights[1] + weights[2] == 0)
        for (int& w : weights) w = std::uniform_int_distribution<int>(0, 4)(rng);
    std::discrete_distribution<int> stat(weights.begin(), weights.end());
    for (int i = 0; i < 20; ++i) {
        switch (stat(rng)) {
            case 0: ++b.sila; break;
            case 1: ++b.konc; break;
            default: ++b.lovk; break;
        }
    }
    randomShop(rng, b, gold);
    return b;
}

namespace {

// The game's screens up to player 1's finished shop.
void setUpPlayer1(game::Game& g, const Setup& setup) {
    window::MainWindow& w = g.w;
    game::startGame(g, game::Mode::OnePlayer);
    game::chooseGold(g, setup.gold);
    w.EditName1.setText("Игрок");
    game::saveNames(g);
    // Classes count from 1 and the list from 0, so class 1 is index 0.
    w.ChooseHero1.setIndex(setup.hero1.clas - 1);
    game::saveClasses(g);
    for (int i = 0; i < setup.hero1.sila; ++i) game::train(g, game::Player::One, game::Stat::Sila);
    for (int i = 0; i < setup.hero1.konc; ++i) game::train(g, game::Player::One, game::Stat::Konc);
    for (int i = 0; i < setup.hero1.lovk; ++i) game::train(g, game::Player::One, game::Stat::Lovk);
    shop::endTraining(g);
    // Bought in slot order, as an earlier artifact may open the column of a later one.
    for (std::int32_t id : setup.hero1.arts)
        if (id != 0) shop::buyArtifact(g, id);
}

}  // namespace

// Only the gold and hero1 of the set-up matter here; plan and seed are not read.
game::GameState shopState(const Setup& setup) {
    platform::StdRandom random;
    platform::FixedClock clock;
    platform::RecordingShell shell;
    app::Session session(random, clock, shell);
    setUpPlayer1(session.game, setup);
    return session.game.s;
}

Result playGame(const Setup& setup, game::Level level, Policy policy, int maxMoves) {
    platform::StdRandom random;
    platform::FixedClock clock;
    platform::RecordingShell shell;
    // The session binds the window's buttons: the original's plan presses them.
    app::Session session(random, clock, shell);
    game::Game& g = session.game;
    g.level = level;
    clock.set(clockFor(setup.plan, setup.seed));
    setUpPlayer1(g, setup);

    Result r;
    auto t = std::chrono::steady_clock::now();
    shop::konecShop1Click(g);
    r.setupMs = msSince(t);

    std::mt19937 choices(computer::mix(setup.seed, 77u));
    const int forever = std::uniform_int_distribution<int>(0, 4)(choices);
    const auto chance = [&choices](double p) { return std::uniform_real_distribution<double>(0, 1)(choices) < p; };
    for (int n = 0; n < maxMoves && g.battleUnderWay; ++n) {
        if (g.s.hod == 2) {
            // The original left the move with its hero (no option of its plan
            // applies): the player makes it for him, striking the legs.
            battle::physicalAttack(g, game::BodyPart::Legs);
            continue;
        }
        computer::Move m;
        switch (policy) {
            case Policy::Random: {
                const auto moves = computer::legalMoves(g.s, 1);
                m = moves[std::uniform_int_distribution<std::size_t>(0, moves.size() - 1)(choices)];
                break;
            }
            case Policy::Casual: {
                std::vector<computer::Move> spells;
                for (const computer::Move& legal : computer::legalMoves(g.s, 1))
                    if (legal.spell) spells.push_back(legal);
                if (!spells.empty() && chance(0.7))
                    m = spells[std::uniform_int_distribution<std::size_t>(0, spells.size() - 1)(choices)];
                else if (chance(0.8))
                    m = {false, std::uniform_int_distribution<int>(0, 1)(choices)};
                else
                    m = {false, std::uniform_int_distribution<int>(2, 4)(choices)};
                break;
            }
            case Policy::OnePart: m = {false, forever}; break;
            case Policy::Greedy: m = computer::greedyMove(g.s, 1); break;
            case Policy::Search: m = computer::searchMove(g.s, 1); break;
        }
        t = std::chrono::steady_clock::now();
        computer::makeMove(g, game::Player::One, m);
        r.computerMs += msSince(t);
        ++r.decisions;
    }
    if (!g.battleUnderWay) r.winner = computer::beaten(g.s.hero2) ? 1 : 2;
    return r;
}

}  // namespace tools
