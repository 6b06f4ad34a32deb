// The computer opponent's moves.
#include <algorithm>
#include <span>

#include "battle/battle.h"
#include "battle/spells_table.h"

namespace battle {

using game::chel;

namespace {

// No slot: the computer strikes instead, and always at the chest.
constexpr int kStrike = 0;
constexpr game::BodyPart kStrikeAt = game::BodyPart::Chest;

// One option of a plan: the slot of B2..B4 it presses, or a strike, and when
// it applies (read from the computer's hero at the moment it is looked at).
struct Option {
    int press;
    bool (*applies)(const chel& c);
};

// clang-format off
constexpr Option plan0[] = {
    {2, [](const chel& c) { return c.mp >= 400 && c.lastMagic != 2; }},
    {3, [](const chel& c) { return c.mp >= 400 && c.lastMagic == 2 && c.arts[2] == 16; }},
    {kStrike, [](const chel& c) { return c.mp < 400; }},
};
constexpr Option plan1[] = {
    {2, [](const chel& c) { return c.mp >= 400 && c.lastMagic != 2; }},
    {4, [](const chel& c) { return c.mp >= 300 && c.lastMagic != 4; }},
    {kStrike, [](const chel& c) { return c.mp < 300; }},
};
// clang-format on

}  // namespace

void computerMove(game::Duel& d) {
    const game::GameState& s = d.s;
    const std::span<const Option> plan = s.compVariant == 0 ? std::span<const Option>(plan0)
                                                            : std::span<const Option>(plan1);
    const auto option = std::find_if(plan.begin(), plan.end(),
                                     [&s](const Option& o) { return o.applies(s.hero2); });
    // The computer always moves: when no option applies, or the cast it picks
    // would be refused (B4 holding an artifact without a spell), it strikes the
    // chest instead. A refused press would leave it on its turn, and that
    // press's own endOfMove would ask it again without end.
    int press = option == plan.end() ? kStrike : option->press;
    if (press != kStrike && !canCast(s, game::Player::Two, press)) press = kStrike;

    // The button's operation makes the whole move, with its own endOfMove; nothing more here.
    if (press == kStrike)
        physicalAttack(d, kStrikeAt);
    else
        castFromSlot(d, game::Player::Two, press);
}

}  // namespace battle
