// What the battle's rules reach, and nothing of the window: the state, the
// generator, the language, the log and the events. A battle can be played on a
// plain copy of the state (the computer's trials, a benchmark); the window's
// battle screen is written from the state after each operation (battle/view.cpp).
#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "game/events.h"
#include "game/level.h"
#include "game/player.h"
#include "game/state.h"
#include "platform/random.h"
#include "text/catalogue.h"

namespace game {

// Where the battle's log entries go, one at a time in the order they happen;
// each ends with a blank, the only separator. The window's memo shows the newest first.
class Log {
public:
    virtual ~Log() = default;
    virtual void add(const std::string& entry) = 0;
    // Whether entries are kept at all: when not, the rules do not write them.
    virtual bool keeps() const { return true; }
};

// A log nobody reads: the computer's trial battles.
class NoLog final : public Log {
public:
    void add(const std::string&) override {}
    bool keeps() const override { return false; }
};

// What the operations of one action changed that the battle screen shows besides
// the log; the screen reads the values themselves from the state.
struct Shown {
    bool points = false;   // the heroes' hit and mana point texts
    bool gauges = false;   // a move ended: the four gauges
    bool moved = false;    // the move passed: the mover's chances, ranges and name
    std::optional<Player> cursed;  // whose attack text a curse rebuilt
    bool ended = false;    // the battle's end was found: the main menu and the winner
    bool drawn = false;    // it ended as a draw the players agreed on: no winner
};

struct Duel {
    GameState& s;
    platform::Random& random;
    text::Language lang;
    Level playing;  // the computer of a single-player game
    Events& events;
    Log& log;
    // The battle under way, for its end's report: a battle ends once, however
    // many strikes of its last move find both heroes beaten.
    bool& battleUnderWay;
    std::int32_t& battleMoves;
    Shown shown{};

    std::string say(text::Source t, std::initializer_list<text::Value> values) const {
        return text::say(lang, t, values);
    }
};

// A roll 0..100 from the battle's generator.
inline std::int32_t rollPercent(Duel& d) { return d.random.next() % 101; }

// A battle on a plain state, with no window: the state, its generator and what
// the rules need beside them. In a single-player state the computer of `playing` moves.
struct PlainBattle {
    explicit PlainBattle(platform::Random& r, text::Language language = text::Language::Russian)
        : random(r), lang(language) {}
    PlainBattle(const PlainBattle&) = delete;
    PlainBattle& operator=(const PlainBattle&) = delete;

    GameState s;
    platform::Random& random;
    text::Language lang;
    Level playing = Level::Classic;
    EventHub events;
    NoLog noLog;
    bool battleUnderWay = true;
    std::int32_t battleMoves = 0;

    // The rules' view of it, with the log going to the given sink.
    Duel duel(Log& log) { return {s, random, lang, playing, events, log, battleUnderWay, battleMoves}; }
    Duel duel() { return duel(noLog); }
};

}  // namespace game
