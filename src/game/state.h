// The hero record and the game-wide values: all the state of one run, in memory only.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "game/mode.h"
#include "game/player.h"

namespace game {

// A hero. Each characteristic is held as the integer the rules use and as the
// decimal text the labels show; a text keeps the value it was last refreshed with.
struct chel {
    std::string name;
    std::int32_t dengi = 0;
    std::string dengiText;
    std::int32_t clas = 0;
    std::array<std::int32_t, 6> arts{};
    std::int32_t lastMagic = 0;
    std::int32_t artCount = 0;
    std::int32_t sila = 0;
    std::string silaText;
    std::int32_t lovk = 0;
    std::string lovkText;
    std::int32_t konc = 0;
    std::string koncText;
    std::int32_t hp = 0;
    std::string hpText;
    std::int32_t mp = 0;
    std::string mpText;
    std::int32_t hpreg = 0;
    std::string hpregText;
    std::int32_t mpreg = 0;
    std::string mpregText;
    std::int32_t toch = 0;
    std::string tochText;
    std::int32_t uclon = 0;
    std::string uclonText;
    std::int32_t ispart = 0;
    std::string ispartText;
    std::int32_t atak = 0;
    std::string atakText;
    std::int32_t bron = 0;
    std::string bronText;
    std::int32_t hpMax = 0;
    std::int32_t mpMax = 0;

    // The attack that strikes and damage spells multiply: a curse may take atak
    // below zero, and a hero with no attack left deals nothing rather than healing.
    std::int32_t strikingAttack() const { return atak > 0 ? atak : 0; }
};

// Fixed increments of a hero's characteristics, added once: an artifact's at its
// purchase, a class's passive spells when training ends. The derived values are
// never recomputed, so a base increment comes with the derived ones beside it.
struct Increments {
    std::int32_t sila = 0, konc = 0, lovk = 0, hp = 0, hpreg = 0, atak = 0, mp = 0, mpreg = 0,
                 bron = 0, uclon = 0, toch = 0, ispart = 0;
};

inline void addIncrements(chel& h, const Increments& e) {
    h.sila += e.sila;
    h.konc += e.konc;
    h.lovk += e.lovk;
    h.hp += e.hp;
    h.hpreg += e.hpreg;
    h.atak += e.atak;
    h.mp += e.mp;
    h.mpreg += e.mpreg;
    h.bron += e.bron;
    h.uclon += e.uclon;
    h.toch += e.toch;
    h.ispart += e.ispart;
}

struct GameState {
    chel hero1;
    chel hero2;
    std::int32_t ochki1 = 20;
    std::int32_t ochki2 = 20;
    std::string ochki1Text;
    std::string ochki2Text;
    std::string clasText1;
    std::string clasText2;
    std::int32_t shopPlayer = 1;
    std::string artCountText;
    std::int32_t singleGame = 0;
    std::int32_t compVariant = 0;
    std::int32_t hod = 1;
    std::int32_t uron = 0;
    std::string uronText;
    std::int32_t roll = 0;
    std::int32_t mpBurn = 0;
    // Per body part and attacker, at chanceIndex(part, attacker) (game/body_parts.h).
    std::array<std::int32_t, 10> hitChance{};
    std::array<std::string, 10> procentText{};
    std::array<std::string, 10> atakaText{};
    std::int32_t tutorStep = 0;

    chel& hero(Player p) { return p == Player::Two ? hero2 : hero1; }
    const chel& hero(Player p) const { return p == Player::Two ? hero2 : hero1; }
    chel& hero(int player) { return hero(playerOf(player)); }
    const chel& hero(int player) const { return hero(playerOf(player)); }

    // The kind of game: singleGame holds it as the 0 or 1 the state report prints.
    Mode mode() const { return singleGame == 1 ? Mode::OnePlayer : Mode::TwoPlayers; }
    void setMode(Mode m) { singleGame = m == Mode::OnePlayer ? 1 : 0; }
    // Whose move it is (hod), whose turn in the shop (shopPlayer).
    Player mover() const { return playerOf(hod); }
    Player shopper() const { return playerOf(shopPlayer); }
};

// Decimal text of a whole number, as every display text holds it.
inline std::string dec(std::int32_t v) { return std::to_string(v); }

// The texts of the nine derived characteristics, from their values.
inline void refreshDerivedTexts(chel& h) {
    h.hpText = dec(h.hp);
    h.hpregText = dec(h.hpreg);
    h.atakText = dec(h.atak);
    h.mpText = dec(h.mp);
    h.mpregText = dec(h.mpreg);
    h.bronText = dec(h.bron);
    h.uclonText = dec(h.uclon);
    h.ispartText = dec(h.ispart);
    h.tochText = dec(h.toch);
}

}  // namespace game
