// The game's window for a player with a screen reader or the keyboard alone:
// names and descriptions for the reader, an announcement after every action, the
// shop opening on its first artifact, and a question before a game in progress
// is left by the keyboard. All of it on the Qt side: the actions the window
// submits are the same, so the journal, the runner and a network game see no change.
#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <string>

#include "app/screen_reader.h"
#include "game/game.h"
#include "qt/announcer.h"
#include "qt/window.h"
#include "window/form1.h"

namespace app {

class AccessibleWindow : public QObject {
    Q_OBJECT
public:
    // Listens to g's events (a battle's end is announced with its winner) until destroyed.
    AccessibleWindow(qt::Window& window, const window::MainWindow& w, game::Game& g);
    ~AccessibleWindow() override;
    AccessibleWindow(const AccessibleWindow&) = delete;
    AccessibleWindow& operator=(const AccessibleWindow&) = delete;

    const qt::Announcer& announcer() const { return announcer_; }

    // The question before "В главное меню" leaves a battle or a shop: true to leave.
    // Tests replace it; by default a box in the window asks.
    using Question = std::function<bool(const QString& text, const QString& leave, const QString& stay)>;
    void setQuestion(Question ask) { ask_ = std::move(ask); }
    // Whether the game menu's draw can end a battle here (not in a network game):
    // the stall's notice says so only then.
    void setDrawOffered(bool offered) { drawOffered_ = offered; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void afterAction();
    bool confirm(const ui::Action& action);
    // The shop's first artifact button, while the shop is shown.
    const ui::Control* firstArtifact() const;
    void labelNameFields();
    bool ask(const QString& text, const QString& leave, const QString& stay);

    // Whether a battle ended since the last announcement: told by the rules, not
    // guessed from what the window shows.
    struct BattleEnds final : game::Events {
        void battleEnded(const game::BattleEnd&) override { ended = true; }
        bool ended = false;
    };

    qt::Window& window_;
    const window::MainWindow& w_;
    const game::Game& g_;
    game::EventHub& events_;
    BattleEnds battleEnds_;
    qt::Announcer announcer_;
    Moment last_;
    StallWatch stall_;  // the battle's stall, said once a battle
    bool drawOffered_ = true;
    Question ask_;
    bool pointer_ = false;  // the input being taken up is the mouse's
    std::string refusal_;   // why the action being taken up is refused, if it is
};

}  // namespace app
