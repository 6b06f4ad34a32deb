// What a screen reader hears of the game beside what the window shows: names
// that tell the two players' controls apart, the text boxes' purpose, each class
// in full, and after every action one short sentence (the new log entries and
// whose move it is, the winner, the shop's player, a newly opened screen). Plain
// text from the game's state and window, in the game's language; the Qt side
// hands it to the accessibility layer.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "game/game.h"
#include "ui/control.h"
#include "window/form1.h"

namespace app {

struct ControlTexts {
    std::string name;         // empty: the caption, as Qt says it
    std::string description;  // empty: the hint
    std::vector<std::string> items;  // a radio group's, one per item
};

// What the reader says of a control of the window.
ControlTexts controlTexts(const window::MainWindow& w, const game::Game& g, const ui::Control& c);

// The screen shown now, by name; empty for none the reader names.
std::string screenName(const window::MainWindow& w, const game::Game& g);

// What an announcement compares: the game as an action found and left it. The
// sentences are made from the rules' state (gold, points, characteristics, the
// log's entries as the rules wrote them), not from the captions that show them.
struct Moment {
    std::string screen;
    game::GameState state;
    std::size_t logSize = 0;
    std::size_t logEntries = 0;
    std::uint64_t logSet = 0;  // the log's last replacement
    std::string tutorial;      // the tutorial page shown, empty when none is
    bool trainingDone = false; // training's "Готово" shown
    // The winner's message, for the action that ended a battle (the rules' battleEnded
    // says when; the window shows the message in Label5); else empty.
    std::string winner;
    // Why the action was refused, when it was; else empty.
    std::string refusal;
    std::int32_t shopPlayer = 0;  // while the shop is shown
};
Moment moment(const window::MainWindow& w, const game::Game& g);

// What a new screen is named with, beside its name: the shop's gold, the
// heroes' points in battle.
std::string screenSummary(const window::MainWindow& w, const game::Game& g);

// The sentences to announce after an action that took the game from before to
// now, oldest first; empty when nothing worth saying changed.
std::string announcement(const Moment& before, const Moment& now, const window::MainWindow& w,
                         const game::Game& g);

// Whether the battle has stalled: neither hero's hit points are lower than they
// were kStallMoves player moves before (a player's move is an action that counted a
// move of the battle; against the computer its answer is part of it). It keeps the
// hit points after each such move itself, from what the actions leave, so the
// rules' state holds nothing of it, and it draws nothing.
class StallWatch {
public:
    static constexpr std::size_t kStallMoves = 50;
    // After every action: true once a battle, after the move that finds it stalled.
    bool stalledNow(const game::Game& g);

private:
    std::vector<std::pair<std::int32_t, std::int32_t>> hp_;  // after the battle's start and each move since
    std::int32_t moves_ = 0;  // the battle's moves when last seen
    bool said_ = false;
};

// What the game says when the battle has stalled; drawOffered: the game menu's draw
// can end it here (a local game).
std::string stallNotice(text::Language language, bool drawOffered = true);

}  // namespace app
