// The end-of-battle dialog: when the rules end a battle, who won, in how many moves,
// both heroes' last hit points and mana, the whole log to read and copy, and the
// way on (a rematch with the same heroes, a new game, or back to the main menu,
// which stays behind it with its winner's line as the game wrote it).
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <string>
#include <vector>

#include "app/game_menu.h"
#include "game/events.h"
#include "game/game.h"

#include <QDialog>

namespace app {

// What the dialog shows, read from the game when the battle ended.
struct BattleSummary {
    int winner = 0;  // 1 or 2; 0 for a draw
    std::int32_t moves = 0;
    std::string names[2];
    std::int32_t hp[2]{}, mp[2]{};
    std::string log;  // the battle log, newest entry first, one entry a line
};

// The dialog's lines above the log, in the game's language.
QStringList summaryLines(const BattleSummary& summary, text::Language language);

// The battle log with each entry on a line of its own, from the memo's marks of
// where each entry begins (entryTails: distances to the end of the text).
QString logByEntries(const std::string& log, const std::vector<std::size_t>& entryTails);

class BattleEndDialog final : public QObject, public game::Events {
    Q_OBJECT
public:
    BattleEndDialog(QWidget& window, game::Game& game, MenuHost& host);
    ~BattleEndDialog() override;
    BattleEndDialog(const BattleEndDialog&) = delete;
    BattleEndDialog& operator=(const BattleEndDialog&) = delete;

    void battleEnded(const game::BattleEnd& end) override;
    // The dialog shown now, if any (for tests).
    QDialog* dialog() const { return dialog_; }

private:
    void show(const BattleSummary& summary);

    QWidget& window_;
    game::Game& game_;
    MenuHost& host_;
    QPointer<QDialog> dialog_;
};

}  // namespace app
