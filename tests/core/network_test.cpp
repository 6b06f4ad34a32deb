// The network game without sockets: the lines, and two sessions with their own
// games joined in memory — whole games from both sides, every refusal, and
// thousands of random actions with no digest difference. The faults a peer can
// commit: network_faults_test.cpp.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "net/options.h"
#include "net/protocol.h"
#include "support/cyrillic.h"
#include "support/network_pair.h"

namespace {

using testing_support::Pair;
using testing_support::Side;
using A = ui::Action;

TEST(NetworkLines, EveryMessageReadsBackAsItWasWritten) {
    const std::vector<std::string> lines = {
        "hello 3 ru", "hello 3 en", "hello 1", "clock 1700000000", "draws 0 5 2147483647", "click Golova", "type EditName1 Аня  <b>& ",
        "type EditName2 ", "select ChooseHero2 9", "key Escape", "digest 0123456789abcdef", "refused", "ping",
        "bye", "bye соперник не отвечает"};
    for (const auto& line : lines) {
        const auto m = net::parse(line);
        ASSERT_TRUE(m) << line;
        EXPECT_EQ(net::format(*m), line);
    }
    EXPECT_EQ(net::format(*net::parse("click Golova\r")), "click Golova");
}

TEST(NetworkLines, MalformedLinesAreRefused) {
    for (const char* line :
         {"", " ", "hello", "hello x", "hello 1 2", "hello 2 EN", "hello 3 ru x", "hello 2 r-u", "clock -1", "clock 99999999999999999999", "draws",
          "draws 2147483648", "draws 1  2", "draws 1 x", "click", "click Go lova", "click Golova ", "click Гол",
          "type EditName1", "select ChooseHero1", "select ChooseHero1 -1", "key F1", "key", "digest 12",
          "digest 0123456789abcdeg", "refused now", "ping 1", "press Golova", "expect hod=1", "state",
          "CLICK Golova"}) {
        EXPECT_FALSE(net::parse(line)) << '"' << line << '"';
    }
    EXPECT_FALSE(net::sendable(A::type("EditName1", "two\nlines")));
    EXPECT_FALSE(net::sendable(A::close()));
}

TEST(NetworkOptions, TheCommandLineOfANetworkGame) {
    using Mode = net::NetworkOptions::Mode;
    using Given = net::NetworkArguments;
    const auto some = [](const char* s) { return std::optional<std::string>(s); };
    struct Case {
        Given given;
        Mode mode;
        std::string address;
        int port;
    };
    for (const auto& c : std::vector<Case>{
             {{}, Mode::Local, "", 0},
             {{true, {}, {}, {}, {}}, Mode::Host, "", 47400},
             {{true, some("5000"), {}, {}, {}}, Mode::Host, "", 5000},
             {{true, some("0"), {}, {}, {}}, Mode::Host, "", 0},
             {{true, {}, some("127.0.0.1"), {}, {}}, Mode::Host, "127.0.0.1", 47400},
             {{true, some("65535"), some("[::1]"), {}, {}}, Mode::Host, "::1", 65535},
             {{false, {}, {}, some("example.org"), some("123456")}, Mode::Join, "example.org", 47400},
             {{false, {}, {}, some("192.0.2.7:5000"), some("123456")}, Mode::Join, "192.0.2.7", 5000},
             {{false, {}, {}, some("[2001:db8::1]:6000"), some("123456")}, Mode::Join, "2001:db8::1", 6000},
             {{false, {}, {}, some("2001:db8::1"), some("123456")}, Mode::Join, "2001:db8::1", 47400},
         }) {
        const auto parsed = net::networkOptions(c.given);
        ASSERT_TRUE(std::holds_alternative<net::NetworkOptions>(parsed)) << std::get<std::string>(parsed);
        const auto& o = std::get<net::NetworkOptions>(parsed);
        EXPECT_EQ(o.mode, c.mode);
        EXPECT_EQ(o.address, c.address);
        EXPECT_EQ(o.port, c.port);
        EXPECT_EQ(o.code, c.mode == Mode::Join ? "123456" : "");
    }
    for (const Given& given : std::vector<Given>{
             {true, some("65536"), {}, {}, {}}, {true, some("x"), {}, {}, {}}, {false, {}, {}, some("x:0"), some("123456")},
             {false, {}, {}, some("x:port"), some("123456")}, {false, {}, {}, some(":5"), some("123456")}, {false, {}, {}, some("[::1"), some("123456")},
             {false, {}, {}, some(""), some("123456")}, {true, {}, {}, some("x"), some("123456")}, {false, {}, some("127.0.0.1"), {}, {}},
             {true, {}, some(""), {}, {}}, {false, some("5"), {}, {}, {}},
             // The join code: none, too short, not digits, without --join.
             {false, {}, {}, some("example.org"), {}}, {false, {}, {}, some("example.org"), some("12345")},
             {false, {}, {}, some("example.org"), some("12345x")}, {true, {}, {}, {}, some("123456")}}) {
        EXPECT_TRUE(std::holds_alternative<std::string>(net::networkOptions(given)));
    }
}

// The host's draws and clock readings reach the guest with the action: the
// guest's own generator and clock are never used while connected.
void expectSame(const Side& host, const Side& guest) {
    // The pairs of key and value let a failure show what differs; a differing digest alone would
    // only say that something does.
    EXPECT_EQ(host.everything(), guest.everything());
    EXPECT_EQ(host.table.digest(), guest.table.digest());
}

// The reason is read from front() only after a check has failed, that is, when the list has an
// entry; on an empty list front() would be undefined.
void expectConnected(const Pair& p) {
    EXPECT_TRUE(p.host.session.connected());
    EXPECT_TRUE(p.guest.session.connected());
    EXPECT_TRUE(p.host.endings.empty()) << p.host.endings.front().reason;
    EXPECT_TRUE(p.guest.endings.empty()) << p.guest.endings.front().reason;
}

// Plays the battle to its end: whoever's move it is strikes the chest.
void fightToTheEnd(Pair& p) {
    // The limit of 2000 moves keeps a battle that does not end from hanging the test. Golova
    // serves as the sign that the battle screen is still up.
    for (int move = 0; move < 2000 && p.host.w.Golova.visible(); ++move) {
        // The host plays player 1 and the guest player 2, so hod names the side that may strike.
        Side& mover = p.host.table.game().s.hod == 1 ? p.host : p.guest;
        Side& other = &mover == &p.host ? p.guest : p.host;
        // The other side's strike and slot are refused and go nowhere.
        EXPECT_FALSE(other.act(A::click("Grud")));
        // This holds only because Pair::act() has already carried the previous move across;
        // Side::act() alone leaves its line in out until a pump.
        EXPECT_TRUE(other.out.lines.empty());
        // A fatal failure here returns from this helper only, and the calling test goes on to its
        // own checks.
        ASSERT_TRUE(p.act(mover, A::click("Grud")));
    }
    EXPECT_FALSE(p.host.w.Golova.visible()) << "the battle did not end";
}

// Walks every screen of a two-player game. Each side uses its own fields and buttons, while the
// shared steps, such as Savenames and Saveclases, are pressed by one side for both.
TEST(NetworkGame, TwoPlayersFromBothSidesToTheWinner) {
    Pair p;
    // The host plays on its own until the guest comes; the guest starts where the host stands.
    ASSERT_TRUE(p.host.act(A::click("Newgame")));
    ASSERT_TRUE(p.host.act(A::click("gold500")));
    // Connecting comes after the host's two clicks, so the guest has to receive a game already at
    // the names screen and not a fresh one.
    p.connect();
    expectConnected(p);
    expectSame(p.host, p.guest);

    ASSERT_TRUE(p.act(p.host, A::type("EditName1", "Аня")));
    ASSERT_TRUE(p.act(p.guest, A::type("EditName2", "Борис")));
    ASSERT_TRUE(p.act(p.guest, A::click("Savenames")));
    ASSERT_TRUE(p.act(p.host, A::select("ChooseHero1", 0)));
    ASSERT_TRUE(p.act(p.guest, A::select("ChooseHero2", 9)));
    ASSERT_TRUE(p.act(p.host, A::click("Saveclases")));
    // Twenty clicks a side: the host puts ten into each of its two buttons, starting with
    // KoncProkachka1 at i = 0, and the guest puts all twenty into one.
    for (int i = 0; i < 20; ++i) {
        ASSERT_TRUE(p.act(p.host, A::click(i % 2 ? "SilaProkachka1" : "KoncProkachka1")));
        ASSERT_TRUE(p.act(p.guest, A::click("LovkProkachka2")));
    }
    ASSERT_TRUE(p.act(p.guest, A::click("KonecProkachka")));
    // Both players leave the shop by the same button, KonecShop1; shopPlayer decides whose press
    // counts. It is asserted before the host buys and again, on the guest's copy, before the guest
    // does.
    ASSERT_EQ(p.host.table.game().s.shopPlayer, 1);
    ASSERT_TRUE(p.act(p.host, A::click("Art6")));
    ASSERT_TRUE(p.act(p.host, A::click("KonecShop1")));
    ASSERT_EQ(p.guest.table.game().s.shopPlayer, 2);
    ASSERT_TRUE(p.act(p.guest, A::click("Art7")));
    ASSERT_TRUE(p.act(p.guest, A::click("KonecShop1")));
    ASSERT_TRUE(p.guest.w.Golova.visible());
    fightToTheEnd(p);

    expectConnected(p);
    expectSame(p.host, p.guest);
    EXPECT_TRUE(p.guest.w.Label5.visible());
    EXPECT_EQ(p.host.table.game().s.hero1.name, "Аня");
    EXPECT_EQ(p.guest.table.game().s.hero2.name, "Борис");
    EXPECT_TRUE(p.guest.random.seeds().empty()) << "the guest's own generator was used";
}

// In a one-player game the host is the only one who plays: the guest's presses are refused on each
// screen, even the steps that either side may take in a two-player game, and the guest's game
// still follows along.
TEST(NetworkGame, TheGuestWatchesASinglePlayerGame) {
    Pair p;
    p.connect();
    // Either side may start it; the host plays, the computer answers.
    ASSERT_TRUE(p.act(p.guest, A::click("MulGame")));
    EXPECT_FALSE(p.act(p.guest, A::click("gold400")));
    ASSERT_TRUE(p.act(p.host, A::click("gold400")));
    EXPECT_FALSE(p.act(p.guest, A::type("EditName1", "x")));
    ASSERT_TRUE(p.act(p.host, A::click("Savenames")));
    EXPECT_FALSE(p.act(p.guest, A::click("Saveclases")));
    ASSERT_TRUE(p.act(p.host, A::click("Saveclases")));
    for (int i = 0; i < 20; ++i) ASSERT_TRUE(p.act(p.host, A::click("SilaProkachka1")));
    EXPECT_FALSE(p.act(p.guest, A::click("KonecProkachka")));
    ASSERT_TRUE(p.act(p.host, A::click("KonecProkachka")));
    // A single press leads straight to the battle, as there is no shop turn for a second person.
    ASSERT_TRUE(p.act(p.host, A::click("KonecShop1")));
    ASSERT_TRUE(p.host.w.Golova.visible());
    // The computer's answer is part of the host's action, so the host is on the move again at each
    // turn of the loop and its strike must be taken.
    for (int move = 0; move < 2000 && p.host.w.Golova.visible(); ++move) {
        EXPECT_FALSE(p.act(p.guest, A::click("Golova")));
        ASSERT_TRUE(p.act(p.host, A::click("Golova")));
    }
    EXPECT_TRUE(p.host.w.Label5.visible());
    expectConnected(p);
    expectSame(p.host, p.guest);
    // Back on the main menu the guest may start the next game.
    EXPECT_TRUE(p.act(p.guest, A::click("Newgame")));
    expectSame(p.host, p.guest);
}

// A refused action must leave no trace: nothing sent, nothing shown differently, no change of the
// digest. The actions between the groups move the game on, since each group of cases holds only
// for the screen it names.
TEST(NetworkGame, TheOtherSidesControlsAndHiddenOnesAreRefusedAndGoNowhere) {
    Pair p;
    p.connect();
    // Each case pairs an action with the side that tries it, true for the host. The cases use
    // Side::act(), so a line sent by mistake would still be lying in out when it is checked.
    const auto refusedOn = [&p](const char* screen, const std::vector<std::pair<bool, A>>& cases) {
        for (const auto& [byHost, action] : cases) {
            Side& side = byHost ? p.host : p.guest;
            const auto digest = side.table.digest();
            const auto before = side.everything();
            EXPECT_FALSE(side.act(action)) << screen << ": " << net::format(net::actionOf(action));
            EXPECT_TRUE(side.out.lines.empty()) << screen << ": " << side.out.lines.front();
            EXPECT_EQ(side.everything(), before);
            EXPECT_EQ(side.table.digest(), digest);
        }
        // Any stray effect would cross here and show in the comparison of both games at the end of
        // the test.
        p.pump();
    };
    // These controls belong to later screens, so here they are refused even to a side that could
    // use them there.
    refusedOn("main menu", {{true, A::click("gold400")}, {false, A::click("Art1")}, {false, A::type("EditName2", "x")}});
    ASSERT_TRUE(p.act(p.host, A::click("Newgame")));
    ASSERT_TRUE(p.act(p.guest, A::click("gold400")));
    refusedOn("names", {{false, A::type("EditName1", "x")}, {true, A::type("EditName2", "x")}});
    ASSERT_TRUE(p.act(p.guest, A::click("Savenames")));
    // The last case is the guest's own control with a bad value: the ten classes have indexes 0 to
    // 9, so 10 is out of range.
    refusedOn("classes", {{false, A::select("ChooseHero1", 3)}, {true, A::select("ChooseHero2", 3)},
                          {false, A::select("ChooseHero2", 10)}});
    ASSERT_TRUE(p.act(p.guest, A::click("Saveclases")));
    // The host's KonecProkachka is tried before any point is spent. The guest's press of it is
    // taken once both players have made their twenty clicks.
    refusedOn("training", {{false, A::click("SilaProkachka1")}, {true, A::click("KoncProkachka2")},
                           {true, A::click("KonecProkachka")}});
    for (int i = 0; i < 20; ++i) {
        ASSERT_TRUE(p.act(p.host, A::click("LovkProkachka1")));
        ASSERT_TRUE(p.act(p.guest, A::click("LovkProkachka2")));
    }
    ASSERT_TRUE(p.act(p.guest, A::click("KonecProkachka")));
    refusedOn("shop of player 1", {{false, A::click("Art1")}, {false, A::click("KonecShop1")}});
    ASSERT_TRUE(p.act(p.host, A::click("KonecShop1")));
    refusedOn("shop of player 2", {{true, A::click("Art1")}, {true, A::click("KonecShop1")}});
    ASSERT_TRUE(p.act(p.guest, A::click("KonecShop1")));
    // The cases below depend on whose move it is, so the test stops here if player 2 were to
    // begin.
    ASSERT_EQ(p.host.table.game().s.hod, 1);
    refusedOn("battle, player 1's move",
              {{false, A::click("Golova")}, {false, A::click("A7")}, {true, A::click("B7")}});
    expectConnected(p);
    expectSame(p.host, p.guest);
}

TEST(NetworkGame, TypingWhileTheHostAnswersArrivesWhole) {
    Pair p;
    p.connect();
    ASSERT_TRUE(p.act(p.host, A::click("Newgame")));
    ASSERT_TRUE(p.act(p.host, A::click("gold400")));
    // Keystrokes faster than the answers: the first goes, the latest text follows it.
    for (const char* text : {"Б", "Бо", "Бор", "Бори", "Борис"}) ASSERT_TRUE(p.guest.act(A::type("EditName2", text)));
    // One action at a time is under way. The other four texts have shrunk to the latest, which
    // loses nothing because a type action carries the whole text and not a single letter.
    EXPECT_EQ(p.guest.out.lines.size(), 1u);
    // Meanwhile the host types too: the guest's typing meets a state it had not seen.
    ASSERT_TRUE(p.host.act(A::type("EditName1", "Аня")));
    p.pump();
    EXPECT_EQ(p.host.w.EditName2.text(), "Борис");
    EXPECT_EQ(p.guest.w.EditName1.text(), "Аня");
    expectConnected(p);
    expectSame(p.host, p.guest);
}

// Unlike typed texts, waiting clicks must not be merged, as each of them counts. They keep their
// order and go out one by one as the answers come.
TEST(NetworkGame, ClicksFasterThanTheAnswersAllArriveInTurn) {
    Pair p;
    p.connect();
    for (const char* c : {"Newgame", "gold400", "Savenames", "Saveclases"}) ASSERT_TRUE(p.act(p.host, A::click(c)));
    // Twenty clicks before any answer: one goes, the others wait and follow one an answer.
    for (int i = 0; i < 20; ++i) ASSERT_TRUE(p.guest.act(A::click("SilaProkachka2")));
    EXPECT_EQ(p.guest.out.lines.size(), 1u);
    p.pump();
    // The points come down to 0 only if the clicks held back arrived too; a lost one would leave a
    // point over.
    EXPECT_EQ(p.host.table.game().s.ochki2, 0);
    expectSame(p.host, p.guest);
    // A click that waits for a state where it is no longer the guest's is dropped there.
    for (int i = 0; i < 20; ++i) ASSERT_TRUE(p.act(p.host, A::click("SilaProkachka1")));
    // Button6 leads back to the main menu. KonecProkachka is taken up while the guest still sees
    // the training, and by its turn that screen is gone. So true from act() means sent or put in
    // line, not carried out.
    ASSERT_TRUE(p.guest.act(A::click("Button6")));
    ASSERT_TRUE(p.guest.act(A::click("KonecProkachka")));
    p.pump();
    EXPECT_TRUE(p.host.w.Newgame.visible());
    expectConnected(p);
    expectSame(p.host, p.guest);
    // The waiting line is bounded.
    ASSERT_TRUE(p.guest.act(A::click("Button4")));
    int taken = 0;
    // act() returns a bool, which adds 1 for a click put in line and 0 for one turned away because
    // the line is full.
    for (int i = 0; i < 100; ++i) taken += p.guest.act(A::click("Button2"));
    EXPECT_EQ(taken, static_cast<int>(net::kMaxWaitingActions));
    p.pump();
    expectConnected(p);
    expectSame(p.host, p.guest);
}

// Both games take the click, but the request to open a link is made only in the shell of the side
// that clicked.
TEST(NetworkGame, LinksOpenOnTheSideThatClickedOnly) {
    Pair p;
    p.connect();
    ASSERT_TRUE(p.act(p.guest, A::click("Button4")));
    ASSERT_TRUE(p.act(p.guest, A::click("StaticText1")));
    EXPECT_EQ(p.guest.shell.requests().size(), 1u);
    EXPECT_TRUE(p.host.shell.requests().empty());
    ASSERT_TRUE(p.act(p.host, A::click("StaticText2")));
    EXPECT_EQ(p.host.shell.requests().size(), 1u);
    // Checked again after the host's click, to show that it did not open a second link on the
    // guest's side.
    EXPECT_EQ(p.guest.shell.requests().size(), 1u);
    expectConnected(p);
}

TEST(NetworkGame, LeavingEndsTheOtherSidesConnectionAndItPlaysOnLocally) {
    // Three ways to leave, the Button1 click, the Escape key and closing the window, must look the
    // same to the side that stays. Each gets a fresh pair because the guest's window is closed
    // afterwards.
    for (const A& leave : {A::click("Button1"), A::escape(), A::close()}) {
        Pair p;
        p.connect();
        ASSERT_TRUE(p.act(p.host, A::click("Newgame")));
        // Brings both games back to the main menu, where the host must be able to start again once
        // it is alone.
        ASSERT_TRUE(p.act(p.host, A::click("Button6")));
        ASSERT_TRUE(p.act(p.guest, leave));
        EXPECT_TRUE(p.guest.w.closed());
        EXPECT_FALSE(p.host.w.closed());
        // Asserted before the entry is read by index; it also shows that one departure is reported
        // once and not twice.
        ASSERT_EQ(p.host.endings.size(), 1u);
        EXPECT_TRUE(p.host.endings[0].opponentLeft);
        EXPECT_EQ(p.host.endings[0].reason, net::reasons::kOpponentLeft);
        EXPECT_FALSE(p.host.session.linked());
        // The host is a local game again: both players' controls answer to it.
        ASSERT_TRUE(p.host.act(A::click("Newgame")));
        ASSERT_TRUE(p.host.act(A::click("gold400")));
        // The host was refused this field while connected, as it is player 2's. That it now takes
        // the text shows the split of controls has ended with the connection.
        EXPECT_TRUE(p.host.act(A::type("EditName2", "Сам")));
        EXPECT_EQ(p.host.w.EditName2.text(), "Сам");
    }
}

TEST(NetworkFaults, AnActionOnAStateTheGuestHadNotSeenIsRefusedNotAFault) {
    Pair p;
    p.connect();
    // Both click at once: the host's goes first, the guest's meets another screen.
    ASSERT_TRUE(p.host.act(A::click("Newgame")));
    // Taken up because the guest's own screen is still the main menu; the host's click has not
    // been carried across yet.
    ASSERT_TRUE(p.guest.act(A::click("Button4")));
    p.pump();
    expectConnected(p);
    expectSame(p.host, p.guest);
    // The host's click won: its names screen is up, and Memo3, which would belong to the guest's
    // choice, is not.
    EXPECT_TRUE(p.host.w.gold400.visible());
    EXPECT_FALSE(p.host.w.Memo3.visible());
    // The guest may act again once refused.
    EXPECT_TRUE(p.act(p.guest, A::click("gold400")));
    expectSame(p.host, p.guest);
}

// Two games in different languages would show different texts and names, and their
// digests would differ: they part at hello, each side saying why in its own language.
TEST(NetworkLanguage, AHostAndAGuestOfDifferentLanguagesPartAtHelloSayingWhich) {
    using text::Language;
    const std::string enRu =
        "the host plays in English and the guest in Russian; both must play in one language (--language)";
    const std::string ruEn =
        "хозяин играет на русском, гость — на английском: играть можно только на одном языке (--language)";
    struct Case {
        Language host, guest;
        std::string hostReason, guestReason;
    };
    for (const Case& c : std::vector<Case>{
             {Language::English, Language::Russian, enRu,
              "хозяин играет на английском, гость — на русском: играть можно только на одном языке (--language)"},
             {Language::Russian, Language::English, ruEn,
              "the host plays in Russian and the guest in English; both must play in one language (--language)"}}) {
        Pair p(c.host, c.guest);
        // Moves the host off the main menu before the meeting, so that the checks below can tell
        // an untouched host from a guest that received nothing.
        ASSERT_TRUE(p.host.act(A::click("Newgame")));
        p.connect();
        ASSERT_EQ(p.host.endings.size(), 1u);
        ASSERT_EQ(p.guest.endings.size(), 1u);
        EXPECT_EQ(p.host.endings[0].reason, c.hostReason);
        EXPECT_EQ(p.guest.endings[0].reason, c.guestReason);
        EXPECT_FALSE(p.host.session.linked());
        EXPECT_FALSE(p.guest.session.linked());
        EXPECT_TRUE(p.host.out.hungUp && p.guest.out.hungUp);
        EXPECT_TRUE(p.host.w.gold400.visible()) << "the host's game went on untouched";
        EXPECT_TRUE(p.guest.w.Newgame.visible()) << "the guest saw nothing of the host's game";

        // The host takes the next guest, one of its language, who starts where it stands.
        Side next(net::Side::Guest, 33, c.host);
        // Clears the hung-up mark and whatever lines the first guest left, before the session
        // starts again on the same output. Without it the new connection would begin as one
        // already closed.
        p.host.out = {};
        p.host.session.start(p.host.out);
        next.session.start(next.out);
        testing_support::pump(p.host, next);
        EXPECT_TRUE(p.host.session.connected() && next.session.connected());
        // Still the one ending from the first guest; the second meeting has added none.
        EXPECT_EQ(p.host.endings.size(), 1u);
        EXPECT_TRUE(next.endings.empty()) << next.endings.front().reason;
        EXPECT_EQ(p.host.everything(), next.everything());
    }
}

// An English game across the network: every text and the computer's name are
// English on both sides, and the two stay in step to the winner.
TEST(NetworkLanguage, AnEnglishHostAndGuestPlayInStepInEnglish) {
    Pair p(text::Language::English, text::Language::English);
    p.connect();
    expectConnected(p);
    ASSERT_TRUE(p.act(p.guest, A::click("MulGame")));
    ASSERT_TRUE(p.act(p.host, A::click("gold400")));
    // A Cyrillic name in an English game: what a player types is kept as it is, and the check of
    // the texts below has to allow for it.
    ASSERT_TRUE(p.act(p.host, A::type("EditName1", "Аня")));
    ASSERT_TRUE(p.act(p.host, A::click("Savenames")));
    ASSERT_TRUE(p.act(p.host, A::select("ChooseHero1", 3)));
    ASSERT_TRUE(p.act(p.host, A::click("Saveclases")));
    for (int i = 0; i < 20; ++i) ASSERT_TRUE(p.act(p.host, A::click("KoncProkachka1")));
    ASSERT_TRUE(p.act(p.host, A::click("KonecProkachka")));
    ASSERT_TRUE(p.act(p.host, A::click("KonecShop1")));
    ASSERT_TRUE(p.guest.w.Golova.visible());
    EXPECT_EQ(p.guest.table.game().s.hero2.name, "Computer");
    for (int move = 0; move < 2000 && p.host.w.Golova.visible(); ++move) {
        ASSERT_TRUE(p.act(p.host, A::click("Golova")));
        // Compared after every move, so a difference is caught at the move that made it and not
        // only at the end.
        expectSame(p.host, p.guest);
    }
    EXPECT_TRUE(p.guest.w.Label5.visible());
    expectConnected(p);
    expectSame(p.host, p.guest);
    for (const auto& [key, value] : p.guest.everything()) {
        std::string shown = value;
        // Erases each "Аня" in turn until find() gives npos. The length comes from a string
        // because the name takes six bytes in UTF-8, not three; what is left must hold no Cyrillic
        // letter.
        for (std::size_t at; (at = shown.find("Аня")) != std::string::npos;) shown.erase(at, std::string("Аня").size());
        EXPECT_FALSE(testing_support::hasCyrillic(shown)) << key << "=" << value;
    }
}

// Random actions of both sides, sometimes at the same moment: the digests never differ.
TEST(NetworkGame, TenThousandRandomActionsFromBothSidesKeepTheGamesEqual) {
    Pair p;
    p.connect();
    // A fixed seed, so a failure can be met again by running the test once more.
    std::mt19937 rng(20261224);
    int taken = 0;
    // Picks from what the side sees, which may include controls that are the other player's; those
    // are refused and simply not counted. Button1 is left out because it would leave the game and
    // end the connection.
    const auto randomAction = [&rng](const Side& side) -> std::optional<A> {
        std::vector<const ui::Control*> shown;
        for (const ui::Control* c : side.w.controls())
            if (c->visible() && c->name() != "Button1" &&
                (c->kind() == ui::Kind::Button || c->kind() == ui::Kind::Edit || c->kind() == ui::Kind::RadioGroup))
                shown.push_back(c);
        if (shown.empty()) return std::nullopt;
        const ui::Control* c = shown[rng() % shown.size()];
        // A text of 0 to 3 copies of one small letter, for example "bbb", so clearing a field is
        // tried too.
        if (c->kind() == ui::Kind::Edit) return A::type(c->name(), std::string(rng() % 4, static_cast<char>('a' + rng() % 26)));
        if (c->kind() == ui::Kind::RadioGroup) return A::select(c->name(), static_cast<int>(rng() % 10));
        return A::click(c->name());
    };
    for (int i = 0; i < 10000; ++i) {
        // In about one round of eight both sides act before the pump, so their actions cross and
        // one meets a state its sender had not seen.
        const bool both = rng() % 8 == 0;
        Side& first = rng() % 2 ? p.host : p.guest;
        Side& second = &first == &p.host ? p.guest : p.host;
        if (const auto a = randomAction(first)) taken += first.act(*a);
        if (both)
            if (const auto a = randomAction(second)) taken += second.act(*a);
        p.pump();
        ASSERT_TRUE(p.host.endings.empty()) << "action " << i << ": " << p.host.endings.front().reason;
        ASSERT_TRUE(p.guest.endings.empty()) << "action " << i << ": " << p.guest.endings.front().reason;
    }
    expectSame(p.host, p.guest);
    // Guards against passing for nothing: if nearly all the actions were refused, equal games
    // would prove little.
    EXPECT_GT(taken, 3000) << "too few actions were taken up to mean anything";
}

}  // namespace
