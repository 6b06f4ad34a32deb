// What the player has won and lost, counted from the rules' events: battles,
// wins and agreed draws per kind of game, per computer level, per class and per name in
// two-player games, and the longest and shortest battle. Kept in the state folder;
// a count that reaches the largest number stays there; a damaged file is set aside under another name, never overwritten.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "game/events.h"
#include "game/game.h"
#include "platform/storage.h"

namespace app {

inline constexpr std::string_view kStatisticsFile = "statistics.txt";

struct Tally {
    std::int64_t games = 0;
    std::int64_t wins = 0;
    // Of the games, those that ended in a draw the players agreed on (kept for the
    // kinds of game and the levels; a class or a name counts a draw as a game not won).
    std::int64_t draws = 0;
    bool operator==(const Tally&) const = default;
};

struct Statistics {
    Tally twoPlayers;                       // wins: of the hero on the left
    Tally onePlayer;                        // wins: of the player, not the computer
    std::map<game::Level, Tally> levels;    // one-player battles by the computer's level
    std::map<std::int32_t, Tally> classes;  // every hero that fought, by class id
    std::map<std::string, Tally> names;     // two-player battles by the hero's name
    std::optional<std::int32_t> longest;    // in moves
    std::optional<std::int32_t> shortest;

    bool operator==(const Statistics&) const = default;
    bool empty() const { return twoPlayers.games == 0 && onePlayer.games == 0; }
};

// The file's text; nothing for a damaged one.
std::optional<Statistics> parseStatistics(std::string_view text);
std::string formatStatistics(const Statistics& statistics);

// Adds one finished battle of the game as it stands at its end.
void count(Statistics& statistics, const game::Game& g, game::Mode mode, game::Level level,
           const game::BattleEnd& end);

// Listens to one game and keeps the file up to date after every battle: each
// battle is added to the file as it is then (read again under the storage's lock),
// so that two windows counting at once lose neither's battles.
class StatisticsKeeper final : public game::Events {
public:
    StatisticsKeeper(platform::Storage& storage, std::ostream& err);

    // Starts counting the battles of this game (and stops at destruction).
    void watch(game::Game& g);
    void unwatch();
    ~StatisticsKeeper() override;
    StatisticsKeeper(const StatisticsKeeper&) = delete;
    StatisticsKeeper& operator=(const StatisticsKeeper&) = delete;

    const Statistics& get() const { return statistics_; }
    // Everything back to zero, and the file with it.
    void reset();

    void gameStarted(game::Mode mode) override;
    void battleEnded(const game::BattleEnd& end) override;

private:
    // The file's statistics for a change (reading it under the lock); a damaged
    // file set aside gives zero, and nothing when it must not be written over.
    std::optional<Statistics> load();
    void save();

    platform::Storage& storage_;
    std::ostream& err_;
    Statistics statistics_;
    game::Game* game_ = nullptr;
    game::Mode mode_ = game::Mode::TwoPlayers;
    game::Level level_ = game::Level::Classic;
};

}  // namespace app
