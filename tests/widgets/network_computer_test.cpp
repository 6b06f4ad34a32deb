// The computer's level in a network game, in two windows on loopback: a guest that
// joins a host playing against Hard in the middle of its set-up plays the same
// computer to the battle; and the command line that chooses the level for a host
// and refuses it to a guest.
#include <gtest/gtest.h>

#include "app/command_line.h"
#include "network_windows.h"
#include "support.h"

namespace {

using namespace network_windows;

TEST(NetworkComputerWindows, AGuestJoiningAHostAtHardMidwayPlaysTheSameComputer) {
    Host h;
    // As --host --computer hard starts it: the level before any action.
    ASSERT_TRUE(h.play.session().chooseComputer("expert 1"));
    widget_tests::clickOn(h.window, h.w.MulGame);
    widget_tests::clickOn(h.window, h.w.gold500);
    widget_tests::typeInto(h.window, h.w.EditName1, QStringLiteral("Аня"));
    widget_tests::clickOn(h.window, h.w.Savenames);
    widget_tests::chooseIn(h.window, h.w.ChooseHero1, 4);
    widget_tests::clickOn(h.window, h.w.Saveclases);

    Player g(net::Side::Guest, 22);
    g.play.join(QStringLiteral("127.0.0.1"), h.play.port(), h.play.joinCode());
    ASSERT_TRUE(waitUntil([&] { return caughtUp(h, g); }));
    EXPECT_EQ(g.table.game().level, game::Level::Expert);
    EXPECT_EQ(g.table.game().playing, game::Level::Expert);
    const auto settle = [&] { ASSERT_TRUE(waitUntil([&] { return caughtUp(h, g); })); };
    for (int i = 0; i < 20; ++i) {
        widget_tests::clickOn(h.window, i < 10 ? h.w.KoncProkachka1 : h.w.LovkProkachka1);
        settle();
    }
    widget_tests::clickOn(h.window, h.w.KonecProkachka);
    widget_tests::clickOn(h.window, h.w.Art15);
    widget_tests::clickOn(h.window, h.w.KonecShop1);
    settle();
    ASSERT_TRUE(g.w.Golova.visible());
    for (int move = 0; move < 4 && h.w.Golova.visible(); ++move) {
        widget_tests::clickOn(g.window, g.w.Golova);  // refused: the guest watches
        widget_tests::clickOn(h.window, h.w.Golova);
        settle();
        EXPECT_EQ(differences(h.everything(), g.everything()), "");
    }
    EXPECT_EQ(g.s().hero2.arts, h.s().hero2.arts);
    EXPECT_FALSE(g.w.Memo1.text().empty());
    EXPECT_TRUE(g.play.session().connected());
    EXPECT_TRUE(h.endings.empty() && g.endings.empty());
    EXPECT_TRUE(g.random.seeds().empty()) << "the guest's own generator was used";
}

// The host chooses the level for both; a guest's --computer would not be played.
TEST(NetworkComputerOption, TheHostTakesALevelAndTheGuestIsToldTheHostChooses) {
    const auto parsed = [](QStringList arguments) {
        return app::parseCommandLine(QStringList{QStringLiteral("quillor-torvel")} + arguments);
    };
    for (const QStringList& host : {QStringList{"--host", "--computer", "expert"},
                                    QStringList{"--computer", "easy", "--host", "0", "--listen", "127.0.0.1"}}) {
        const app::CommandLine line = parsed(host);
        EXPECT_TRUE(line.play) << line.standardError;
        EXPECT_EQ(line.network.mode, net::NetworkOptions::Mode::Host);
        ASSERT_TRUE(line.level.has_value());
        EXPECT_EQ(*line.level, host.contains("expert") ? game::Level::Expert : game::Level::Easy);
    }
    for (const QStringList& guest : {QStringList{"--join", "127.0.0.1", "123456", "--computer", "expert"},
                                     QStringList{"--computer", "classic", "--join", "[::1]:47400", "123456"}}) {
        const app::CommandLine line = parsed(guest);
        EXPECT_FALSE(line.play);
        EXPECT_EQ(line.exitStatus, 2);
        EXPECT_EQ(line.standardError.substr(0, line.standardError.find('\n')),
                  "quillor-torvel: --computer does not go with --join: the host chooses the computer's level.");
    }
}

}  // namespace
