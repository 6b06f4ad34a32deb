// The scratch game of the computer's trials, the greedy estimate and the digest.
#include "computer/arena.h"

#include <algorithm>

#include "battle/battle.h"
#include "battle/spells_table.h"
#include "game/arithmetic.h"
#include "game/body_parts.h"
#include "game/classes_table.h"
#include "game/flow.h"
#include "shop/shop.h"
#include "window/main_window.h"

namespace computer {

using game::chel;
using game::GameState;

namespace {

// What a move is worth to the mover, in hit points: the damage it does, the
// healing it gives up to the cap, and a little for the mana it burns or costs.
constexpr double kBurnWeight = 0.25;
// Multiplied by the caster's change in mana, which is negative after paying, so a cost of 20 mana
// takes 1 point off the gain.
constexpr double kOwnManaWeight = 0.05;
constexpr double kCurseWeight = 8.0;  // each point of the foe's attack, over the rest of a battle
// Far above what damage, healing or mana normally add up to, so a move that can end the battle
// comes first.
constexpr double kWin = 100000.0;

void hashIn(std::uint32_t& h, std::int32_t v) {
    // FNV-1a over the four bytes of each value.
    for (int i = 0; i < 4; ++i) {
        h ^= static_cast<std::uint32_t>(v >> (8 * i)) & 0xFFu;
        h *= 16777619u;
    }
}

void hashHero(std::uint32_t& h, const chel& c) {
    for (std::int32_t v : {c.dengi, c.clas, c.lastMagic, c.artCount, c.sila, c.lovk, c.konc, c.hp,
                           c.mp, c.hpreg, c.mpreg, c.toch, c.uclon, c.ispart, c.atak, c.bron,
                           c.hpMax, c.mpMax})
        hashIn(h, v);
    for (std::int32_t a : c.arts) hashIn(h, a);
}

// A loss is returned whole, as a negative number; a gain counts only up to the room left under the
// cap. With a cap of 100, going from 90 to 120 is worth 10, and a hero already above the cap gains
// 0.
double healed(std::int32_t before, std::int32_t after, std::int32_t cap) {
    const std::int32_t change = after - before;
    if (change <= 0) return change;
    return std::min(change, std::max(0, cap - before));
}

}  // namespace

// The strikes are added without a test, so the list is never empty, and they come first, which
// decides ties in greedy.
std::vector<Move> legalMoves(const GameState& s, int p) {
    std::vector<Move> moves;
    moves.reserve(13);
    for (int k = 0; k < static_cast<int>(game::bodyParts.size()); ++k) moves.push_back({false, k});
    for (int k = 1; k <= 8; ++k)
        if (battle::canCast(s, game::playerOf(p), k)) moves.push_back({true, k});
    return moves;
}

std::uint32_t digest(const GameState& s) {
    std::uint32_t h = 2166136261u;
    hashHero(h, s.hero1);
    hashHero(h, s.hero2);
    for (std::int32_t v : {s.singleGame, s.compVariant, s.hod, s.shopPlayer, s.uron, s.roll, s.mpBurn})
        hashIn(h, v);
    for (std::int32_t v : s.hitChance) hashIn(h, v);
    return h;
}

// Player 2's other fields stay out, since applyBuild replaces the class, training and artifacts
// for each build tried.
std::uint32_t setupDigest(const GameState& s) {
    std::uint32_t h = 2166136261u;
    hashHero(h, s.hero1);
    hashIn(h, s.hero2.dengi);
    return h;
}

std::uint32_t mix(std::uint32_t a, std::uint32_t b) {
    // splitmix32-like finaliser of the pair.
    std::uint32_t x = a ^ (b + 0x9E3779B9u + (a << 6) + (a >> 2));
    x ^= x >> 16;
    x *= 0x7FEB352Du;
    x ^= x >> 15;
    x *= 0x846CA68Bu;
    x ^= x >> 16;
    return x;
}

// Hit points below zero count as none. With 30 of 60 against 20 of 80 the parts are 0.5 and 0.25,
// so the share is 2/3; when both are 0 it is 0.5, which avoids dividing by zero.
double hpShare(const GameState& s, int p) {
    const auto part = [](const chel& h) {
        return h.hpMax > 0 ? std::max(0.0, static_cast<double>(h.hp) / h.hpMax) : 0.0;
    };
    const double mine = part(s.hero(p));
    const double theirs = part(s.hero(game::other(game::playerOf(p))));
    return mine + theirs > 0 ? mine / (mine + theirs) : 0.5;
}

// Members are built in the order the header declares them, so duel_ and estimate_ must stay
// declared after the states, generators and hubs they are bound to. Moves made through duel_
// change game_.s, which over() and playOut read.
Arena::Arena()
    : window_(std::make_unique<window::MainWindow>()),
      game_(*window_, random_, clock_, shell_, {}),
      duel_{game_.s, random_, game_.lang, game::Level::Classic, game_.events, noLog_, game_.battleUnderWay,
            game_.battleMoves},
      estimate_{estimateState_, mean_, game_.lang, game::Level::Classic, estimateEvents_, noLog_, estimateUnderWay_,
                estimateMoves_} {}

Arena::~Arena() = default;

// The generator is left as it was, so a repeatable run needs seed() as well, as chooseBuild and
// searchMove do before each trial.
void Arena::load(const GameState& s) {
    game_.s = s;
    // The scratch game plays both sides: the original's plan never runs in it.
    game_.s.setMode(game::Mode::TwoPlayers);
}

namespace {

template <typename Target>
void playMove(Target& t, game::Player p, const Move& m) {
    if (m.spell)
        battle::castFromSlot(t, p, m.k);
    else
        battle::physicalAttack(t, game::kBodyParts[static_cast<std::size_t>(m.k)]);
}

}  // namespace

void makeMove(game::Duel& d, game::Player p, const Move& m) { playMove(d, p, m); }
void makeMove(game::Game& g, game::Player p, const Move& m) { playMove(g, p, m); }

void Arena::play(const Move& m) { makeMove(duel_, game_.s.mover(), m); }

namespace {

// The strike at part k: its chance times its damage at the mean roll.
double strikeMean(const GameState& s, int p, int k) {
    const chel& me = s.hero(p);
    const chel& foe = s.hero(game::other(game::playerOf(p)));
    const auto& part = game::bodyParts[static_cast<std::size_t>(k)];
    const std::int32_t chance =
        s.hitChance[game::chanceIndex(game::kBodyParts[static_cast<std::size_t>(k)], game::playerOf(p))];
    const double hit = std::clamp((chance + 1) / 101.0, 0.0, 1.0);
    const std::int32_t raw = k == game::kArms ? me.strikingAttack()
                                              : game::truncatedDamage(me.strikingAttack(), part.damageFactor, 100);
    return hit * ((100 - foe.bron) * raw / 100);
}

}  // namespace

double expectedStrike(const GameState& s, int p) {
    double best = 0;
    for (int k = 0; k < static_cast<int>(game::bodyParts.size()); ++k) best = std::max(best, strikeMean(s, p, k));
    return best;
}

int weakestStrike(const GameState& s, int p) {
    int weakest = 0;
    for (int k = 1; k < static_cast<int>(game::bodyParts.size()); ++k)
        if (strikeMean(s, p, k) < strikeMean(s, p, weakest)) weakest = k;
    return weakest;
}

Move Arena::greedy(const GameState& s, int p, bool finishing) {
    const chel& me = s.hero(p);
    const chel& foe = s.hero(game::other(game::playerOf(p)));
    Move best{false, 1};
    double bestGain = -1e300;
    for (const Move& m : legalMoves(s, p)) {
        double gain = 0;
        if (!m.spell) {
            const auto& part = game::bodyParts[static_cast<std::size_t>(m.k)];
            const std::int32_t chance =
                s.hitChance[game::chanceIndex(game::kBodyParts[static_cast<std::size_t>(m.k)], game::playerOf(p))];
            const double hit = std::clamp((chance + 1) / 101.0, 0.0, 1.0);
            const std::int32_t raw = m.k == game::kArms
                                         ? me.strikingAttack()
                                         : game::truncatedDamage(me.strikingAttack(), part.damageFactor, 100);
            const std::int32_t dealt = (100 - foe.bron) * raw / 100;
            const std::int32_t burn = game::truncatedProduct(dealt, part.burnFactor);
            gain = hit * (finishing ? dealt : dealt + kBurnWeight * burn);
            if (foe.hp - dealt - foe.hpreg <= 0) gain += hit * kWin;
        } else {
            const battle::Spell& spell = *battle::spellInSlot(s, game::playerOf(p), m.k);
            chel caster = me;
            chel target = foe;
            battle::Cast cast{estimate_, game::playerOf(p), caster, target};
            if (spell.amount != nullptr) estimate_.s.uron = spell.amount(cast);
            caster.*spell.pool -= spell.cost;
            for (const battle::Effect& e : spell.effects) {
                if (e.change == nullptr) continue;
                chel& hero = e.who == battle::Who::Caster ? caster : target;
                hero.*e.field += e.change(cast);
            }
            gain = finishing ? foe.hp - target.hp
                             : (foe.hp - target.hp) + healed(me.hp, caster.hp, me.hpMax) +
                                   kBurnWeight * (foe.mp - target.mp) + kOwnManaWeight * (caster.mp - me.mp) +
                                   kCurseWeight * (foe.atak - target.atak);
            if (target.hp - target.hpreg <= 0) gain += kWin;
        }
        if (gain > bestGain) {
            bestGain = gain;
            best = m;
        }
    }
    return best;
}

double Arena::playOut(int p, int maxMoves) {
    // The limit counts the moves of both sides, and the mover is read afresh from the state each
    // time.
    for (int i = 0; i < maxMoves && !over(); ++i) play(greedy(game_.s, game_.s.hod));
    const GameState& s = game_.s;
    // Both beaten: the window names player 1's foe the winner last, as endBattle does.
    if (beaten(s.hero2)) return p == 1 ? 1.0 : 0.0;
    if (beaten(s.hero1)) return p == 2 ? 1.0 : 0.0;
    return hpShare(s, p);
}

double Arena::playOutCasual(int p, int maxMoves, int stallMoves, double careless) {
    const auto percent = [this] { return random_.next() % 100; };
    for (int i = 0; i < maxMoves && !over(); ++i) {
        const GameState& s = game_.s;
        if (s.hod == 2) {
            if (i < stallMoves && percent() < 100 * careless)
                play({false, weakestStrike(s, 2)});
            else
                play(greedy(s, 2, i >= stallMoves));
            continue;
        }
        std::vector<Move> spells;
        for (const Move& m : legalMoves(s, 1))
            if (m.spell) spells.push_back(m);
        if (!spells.empty() && percent() < 70)
            play(spells[static_cast<std::size_t>(random_.next()) % spells.size()]);
        else if (percent() < 80)
            play({false, random_.next() % 2});
        else
            play({false, 2 + random_.next() % 3});
    }
    const GameState& s = game_.s;
    if (beaten(s.hero2)) return p == 1 ? 1.0 : 0.0;
    if (beaten(s.hero1)) return p == 2 ? 1.0 : 0.0;
    return hpShare(s, p);
}

// Returns a copy, so chooseBuild can reload the same start for every trial of a build.
GameState Arena::prepared(const GameState& shop, const Build& b) {
    load(shop);
    applyBuild(game_, 2, b);
    shop::startBattle(game_);
    return game_.s;
}

// The class must exist, as the lookup is used unchecked. Training is set from the class's base
// values, not added to the hero's present ones.
void applyBuild(game::Game& g, int p, const Build& b) {
    GameState& s = g.s;
    chel& h = s.hero(p);
    const game::HeroClass& c = *game::findClass(b.clas);
    h.clas = b.clas;
    h.sila = c.sila + b.sila;
    h.konc = c.konc + b.konc;
    h.lovk = c.lovk + b.lovk;
    h.silaText = game::dec(h.sila);
    h.koncText = game::dec(h.konc);
    h.lovkText = game::dec(h.lovk);
    (p == 2 ? s.ochki2 : s.ochki1) = 0;
    (p == 2 ? s.ochki2Text : s.ochki1Text) = "0";
    (p == 2 ? s.clasText2 : s.clasText1) = std::string(text::translate(g.lang, c.name));
    h.lastMagic = 0;
    h.artCount = 0;
    h.arts.fill(0);
    // Must precede the purchases, whose increments go on top of the derived values; possible()
    // checks a build in the same order.
    game::deriveCharacteristics(h);
    game::refreshDerivedTexts(h);
    // buyArtifact is given no player, so shopPlayer names the buyer during the purchases and is
    // put back afterwards.
    const std::int32_t shopPlayer = s.shopPlayer;
    s.shopPlayer = p;
    for (std::int32_t id : b.arts)
        if (id != 0) shop::buyArtifact(g, id);
    s.shopPlayer = shopPlayer;
}

}  // namespace computer
