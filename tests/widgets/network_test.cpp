// Two windows on loopback, each with its own game, joined over TCP: whole games
// clicked from both windows, the guest watching a single-player game, refusals,
// and random actions from both sides with no digest difference. The faults of a
// fake peer, refused guests and ports, and what each side is told in its
// language: network_messages_test.cpp.
#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QImage>
#include <QMessageBox>
#include <QTimer>
#include <QTcpServer>
#include <QTcpSocket>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <netdb.h>
#include <memory>
#include <random>

#include "app/network_play.h"
#include "app/network_table.h"
#include "journal/state_report.h"
#include "network_windows.h"
#include "support.h"
#include "support/cyrillic.h"

namespace {

using namespace network_windows;
using A = ui::Action;

TEST(NetworkWindows, TwoPlayersClickFromBothWindowsToTheWinner) {
    Duel d;
    EXPECT_EQ(d.host.window.windowTitle(), QStringLiteral("Quillor-Torvel — сетевая игра с 127.0.0.1"));
    EXPECT_EQ(d.guest.window.windowTitle(), QStringLiteral("Quillor-Torvel — сетевая игра с 127.0.0.1"));
    Host& h = d.host;
    Player& g = d.guest;

    d.click(g, g.w.Newgame);
    d.click(h, h.w.gold400);
    widget_tests::typeInto(h.window, h.w.EditName1, QStringLiteral("Аня"));
    widget_tests::typeInto(g.window, g.w.EditName2, QStringLiteral("Борис"));
    d.settle();
    EXPECT_EQ(h.w.EditName2.text(), "Борис");
    EXPECT_EQ(g.w.EditName1.text(), "Аня");
    d.click(g, g.w.Savenames);
    widget_tests::chooseIn(h.window, h.w.ChooseHero1, 2);
    widget_tests::chooseIn(g.window, g.w.ChooseHero2, 5);
    d.settle();
    EXPECT_EQ(h.w.ChooseHero2.index(), 5);
    d.click(h, h.w.Saveclases);
    for (int i = 0; i < 20; ++i) {
        d.click(h, i % 2 ? h.w.SilaProkachka1 : h.w.KoncProkachka1);
        d.click(g, g.w.LovkProkachka2);
    }
    d.click(h, h.w.KonecProkachka);
    d.click(h, h.w.Art6);
    d.click(h, h.w.KonecShop1);
    d.click(g, g.w.Art7);
    d.click(g, g.w.KonecShop1);
    ASSERT_TRUE(g.w.Golova.visible());
    d.expectSamePicture(QStringLiteral("network_battle"));
    for (int move = 0; move < 2000 && h.w.Golova.visible(); ++move) {
        Player& mover = h.s().hod == 1 ? static_cast<Player&>(h) : g;
        d.click(mover, mover.w.Zivot);
    }
    EXPECT_TRUE(g.w.Label5.visible());
    EXPECT_TRUE(d.joined());
    d.expectSame();
    d.expectSamePicture(QStringLiteral("network_winner"));
    EXPECT_TRUE(h.endings.empty() && g.endings.empty());
}

TEST(NetworkWindows, TheGuestWatchesASinglePlayerGameAndItsClicksAreRefused) {
    Duel d;
    Host& h = d.host;
    Player& g = d.guest;
    d.click(h, h.w.MulGame);
    d.click(g, g.w.gold500);  // refused: the host plays
    EXPECT_TRUE(g.w.gold500.visible());
    d.click(h, h.w.gold500);
    widget_tests::typeInto(g.window, g.w.EditName1, QStringLiteral("чужой"));
    d.settle();
    EXPECT_EQ(qobject_cast<QLineEdit*>(g.window.widget(g.w.EditName1))->text(), QStringLiteral("Player1"))
        << "a refused edit shows the game's text again";
    EXPECT_EQ(h.w.EditName1.text(), "Player1");
    d.click(h, h.w.Savenames);
    d.click(h, h.w.Saveclases);
    for (int i = 0; i < 20; ++i) d.click(h, h.w.SilaProkachka1);
    d.click(h, h.w.KonecProkachka);
    d.click(h, h.w.KonecShop1);
    for (int move = 0; move < 500 && h.w.Golova.visible(); ++move) {
        d.click(g, g.w.Golova);  // refused
        d.click(h, h.w.Golova);
    }
    EXPECT_TRUE(g.w.Label5.visible());
    d.expectSame();
    EXPECT_TRUE(d.joined());
}

TEST(NetworkWindows, TheOtherSidesControlsAreRefusedInTheWindow) {
    Duel d;
    Host& h = d.host;
    Player& g = d.guest;
    d.click(h, h.w.Newgame);
    d.click(h, h.w.gold650);
    const auto before = h.everything();
    widget_tests::typeInto(h.window, h.w.EditName2, QStringLiteral("x"));
    widget_tests::typeInto(g.window, g.w.EditName1, QStringLiteral("y"));
    d.settle();
    EXPECT_EQ(h.everything(), before);
    EXPECT_EQ(qobject_cast<QLineEdit*>(h.window.widget(h.w.EditName2))->text(), QStringLiteral("Player2"));
    d.click(g, g.w.Savenames);
    widget_tests::chooseIn(h.window, h.w.ChooseHero2, 4);
    d.settle();
    EXPECT_EQ(h.w.ChooseHero2.index(), 0);
    EXPECT_TRUE(qobject_cast<qt::RadioGroupBox*>(h.window.widget(h.w.ChooseHero2))->item(0)->isChecked());
    d.expectSame();
}

// Both windows connected, a battle shown; keys strike for whoever's move it is, and only for them.
TEST(NetworkWindows, BattleKeysAnswerToTheSideWhoseMoveItIs) {
    Duel d;
    Host& h = d.host;
    Player& g = d.guest;
    for (const ui::Control* c : {&h.w.Newgame, &h.w.gold400, &h.w.Savenames, &h.w.Saveclases}) d.click(h, *c);
    for (int i = 0; i < 20; ++i) {
        d.click(h, h.w.SilaProkachka1);
        d.click(g, g.w.SilaProkachka2);
    }
    d.click(h, h.w.KonecProkachka);
    d.click(h, h.w.KonecShop1);
    d.click(g, g.w.KonecShop1);
    ASSERT_EQ(h.s().hod, 1);
    QTest::keyClick(&g.window, Qt::Key_1);
    d.settle();
    EXPECT_EQ(h.s().hod, 1) << "the guest struck on the host's move";
    QTest::keyClick(&h.window, Qt::Key_1);
    d.settle();
    EXPECT_EQ(h.s().hod, 2);
    QTest::keyClick(&g.window, Qt::Key_2);
    d.settle();
    EXPECT_EQ(g.s().hod, 1);
    d.expectSame();
}

TEST(NetworkWindows, WhenTheGuestLeavesTheHostPlaysOnWhereItStands) {
    auto d = std::make_unique<Duel>();
    d->click(d->host, d->host.w.Newgame);
    const std::size_t history = d->host.play.session().history().size();
    std::vector<QString> told;
    QObject::connect(&d->host.play, &app::NetworkPlay::gameEnded, [&told](const QString& r) { told.push_back(r); });
    d->guest.window.close();
    ASSERT_TRUE(waitUntil([&d] { return !d->host.endings.empty(); }, kWaitMs));
    EXPECT_EQ(d->host.endings.front(), QString::fromUtf8(net::reasons::kOpponentLeft));
    ASSERT_TRUE(waitUntil([&told] { return !told.empty(); }, kWaitMs));
    EXPECT_TRUE(d->host.w.gold400.visible()) << "the host's game is where it stood";
    EXPECT_EQ(told, std::vector<QString>{playsOn(net::reasons::kOpponentLeft)});
    EXPECT_EQ(d->host.play.session().history().size(), history) << "nothing added for the guest that left";
    EXPECT_EQ(d->host.window.windowTitle(), QStringLiteral("Quillor-Torvel"));
    EXPECT_TRUE(d->guest.w.closed());
    EXPECT_TRUE(d->guest.endings.empty()) << "the side that leaves is told nothing";
    // Both heroes are the host's now: it plays on.
    widget_tests::clickOn(d->host.window, d->host.w.gold400);
    EXPECT_TRUE(d->host.w.EditName1.visible());

    // The host, a local game again, takes the next guest, who starts where the host stands.
    Player next(net::Side::Guest, 33);
    next.play.join(QStringLiteral("127.0.0.1"), d->host.play.port(), d->host.play.joinCode());
    ASSERT_TRUE(waitUntil([&] { return caughtUp(d->host, next); }));
    EXPECT_EQ(differences(next.everything(), d->host.everything()), "");
}

TEST(NetworkWindows, KeepAlivesHoldAQuietConnection) {
    Duel d(quick());
    QTest::qWait(1000);  // more than twice the silence limit, with nothing played
    EXPECT_TRUE(d.joined());
    EXPECT_TRUE(d.host.endings.empty() && d.guest.endings.empty());
}


// Random actions through both windows' bindings, sometimes at once: never a digest
// difference. The windows stay unpainted: the pictures of the menu would cost more
// than all the rest.
TEST(NetworkWindows, TenThousandRandomActionsFromBothSides) {
    Duel d({}, false);
    std::mt19937 rng(424242);
    const auto act = [&rng](Player& p) {
        std::vector<const ui::Control*> shown;
        for (const ui::Control* c : p.w.controls())
            if (c->visible() && c->name() != "Button1" && c->name().rfind("StaticText", 0) != 0 &&
                (c->kind() == ui::Kind::Button || c->kind() == ui::Kind::Edit || c->kind() == ui::Kind::RadioGroup))
                shown.push_back(c);
        const ui::Control* c = shown[rng() % shown.size()];
        if (c->kind() == ui::Kind::Edit)
            p.window.binding().submit(A::type(c->name(), std::string(1 + rng() % 3, static_cast<char>('a' + rng() % 26))));
        else if (c->kind() == ui::Kind::RadioGroup)
            p.window.binding().submit(A::select(c->name(), static_cast<int>(rng() % 10)));
        else
            p.window.binding().submit(A::click(c->name()));
    };
    for (int i = 0; i < 10000; ++i) {
        Player& first = rng() % 2 ? static_cast<Player&>(d.host) : d.guest;
        act(first);
        if (rng() % 8 == 0) act(&first == &d.host ? d.guest : static_cast<Player&>(d.host));
        d.settle();
        ASSERT_TRUE(d.host.endings.empty()) << i << ": " << d.host.endings.front().toStdString();
        ASSERT_TRUE(d.guest.endings.empty()) << i << ": " << d.guest.endings.front().toStdString();
    }
    d.expectSame();
}

}  // namespace
