// The computer's level in a network game, without sockets: the host's level plays
// on both sides (its line in the history, for a guest who joins or comes back
// later too), the digest covers it, and a level the guest may not take or send
// ends the connection with its reason.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "net/protocol.h"
#include "support/network_pair.h"

namespace {

using testing_support::Pair;
using testing_support::Side;
using A = ui::Action;

void expectSame(const Side& host, const Side& guest) {
    EXPECT_EQ(host.everything(), guest.everything());
    EXPECT_EQ(host.table.digest(), guest.table.digest());
}

void expectConnected(const Pair& p) {
    ASSERT_TRUE(p.host.session.connected() && p.guest.session.connected());
    ASSERT_TRUE(p.host.endings.empty()) << p.host.endings.front().reason;
    ASSERT_TRUE(p.guest.endings.empty()) << p.guest.endings.front().reason;
}

bool hasComputerLine(const std::vector<std::string>& lines) {
    return std::any_of(lines.begin(), lines.end(), [](const std::string& l) { return l.rfind("computer", 0) == 0; });
}

// The host's set-up of a single-player game up to its battle (a wind mage of 500
// gold against the computer), each step checked on both sides once connected.
void setUpTheBattle(Pair& p, bool connected) {
    const auto act = [&](const A& a) {
        ASSERT_TRUE(connected ? p.act(p.host, a) : p.host.act(a)) << net::format(net::actionOf(a));
        if (connected) expectSame(p.host, p.guest);
    };
    act(A::click("MulGame"));
    act(A::click("gold500"));
    act(A::type("EditName1", "Аня"));
    act(A::click("Savenames"));
    act(A::select("ChooseHero1", 4));
    act(A::click("Saveclases"));
    for (int i = 0; i < 20; ++i) act(A::click(i < 5 ? "SilaProkachka1" : i < 10 ? "KoncProkachka1" : "LovkProkachka1"));
    act(A::click("KonecProkachka"));
    for (const char* art : {"Art15", "Art14", "Art16"}) act(A::click(art));
    act(A::click("KonecShop1"));
    ASSERT_TRUE(p.host.w.Golova.visible());
}

// What a game against the computer came to: its hero and the battle's log.
struct Played {
    std::int32_t clas = 0;
    std::string arts;
    std::string log;
    std::vector<std::string> sent;  // the host's history: every line of the game it sent
};

// The host at a level (nothing: the original) plays the set-up and a few moves
// with a guest watching from the start; both sides stay equal throughout.
Played playWatched(const std::string& level) {
    Pair p;
    if (!level.empty()) {
        EXPECT_TRUE(p.host.session.chooseComputer(level));
    }
    p.connect();
    Played out;
    expectConnected(p);
    setUpTheBattle(p, true);
    for (int move = 0; move < 6 && p.host.w.Golova.visible(); ++move) {
        EXPECT_FALSE(p.act(p.guest, A::click("Golova"))) << "the guest only watches";
        EXPECT_TRUE(p.act(p.host, A::click(move % 2 ? "Golova" : "Grud")));
        expectSame(p.host, p.guest);
    }
    expectConnected(p);
    const game::GameState& s = p.guest.table.game().s;
    out.clas = s.hero2.clas;
    for (const auto a : s.hero2.arts) out.arts += std::to_string(a) + ",";
    out.log = p.guest.w.Memo1.text();
    out.sent = p.host.session.history();
    EXPECT_EQ(p.guest.table.game().playing, level.empty() ? game::Level::Classic : *game::chooseLevel(level).level);
    EXPECT_TRUE(p.guest.random.seeds().empty()) << "the guest's own generator was used";
    return out;
}

TEST(NetworkComputer, TheHostsHardComputerPlaysOnBothSidesInStepAndUnlikeTheOriginal) {
    const Played classic = playWatched("");
    const Played hard = playWatched("expert 1");
    // The original's death knight and its purchases, against Hard's counter-pick.
    EXPECT_NE(std::to_string(hard.clas) + ":" + hard.arts, std::to_string(classic.clas) + ":" + classic.arts);
    EXPECT_NE(hard.log, classic.log);
    // The original's game sends what it always has; the level is one line before the game.
    EXPECT_FALSE(hasComputerLine(classic.sent));
    EXPECT_TRUE(hasComputerLine(hard.sent));
    // A game against Hard is a function of the state: the same again.
    const Played again = playWatched("expert 1");
    EXPECT_EQ(again.arts, hard.arts);
    EXPECT_EQ(again.log, hard.log);
}

TEST(NetworkComputer, TheLevelChangedOnTheMainMenuReachesTheGuestAtOnceAndIsInTheDigest) {
    Pair p;
    p.connect();
    const auto before = p.host.table.digest();
    ASSERT_TRUE(p.host.session.chooseComputer("easy 2"));
    ASSERT_EQ(p.host.out.lines.size(), 2u);
    EXPECT_EQ(p.host.out.lines.front(), "computer easy 2");
    EXPECT_NE(p.host.table.digest(), before) << "the digest does not cover the level";
    p.pump();
    expectConnected(p);
    EXPECT_EQ(p.guest.table.game().level, game::Level::Easy);
    expectSame(p.host, p.guest);
    // Back to the original: said as well, and the digest is the original's again.
    ASSERT_TRUE(p.host.session.chooseComputer("classic"));
    p.pump();
    EXPECT_EQ(p.guest.table.game().level, game::Level::Classic);
    EXPECT_EQ(p.host.table.digest(), before);
    expectSame(p.host, p.guest);
    // The guest chooses nothing: the level is the host's, and nothing goes out.
    EXPECT_FALSE(p.guest.session.chooseComputer("expert 1"));
    EXPECT_TRUE(p.guest.out.lines.empty());
    EXPECT_EQ(p.guest.table.game().level, game::Level::Classic);
    // Off the main menu the host cannot change it either: the game under way keeps its own.
    ASSERT_TRUE(p.act(p.host, A::click("MulGame")));
    EXPECT_FALSE(p.host.session.chooseComputer("expert 1"));
    EXPECT_FALSE(p.host.session.chooseComputer("expert"));
    EXPECT_TRUE(p.host.out.lines.empty());
    EXPECT_EQ(p.host.table.game().level, game::Level::Classic);
    expectConnected(p);
}

TEST(NetworkComputer, AGuestThatJoinsLateOrComesBackPlaysTheHostsLevel) {
    // The host chose Hard before any guest, and plays alone to the battle.
    Pair p;
    ASSERT_TRUE(p.host.session.chooseComputer("expert 1"));
    setUpTheBattle(p, false);
    p.connect();
    expectConnected(p);
    expectSame(p.host, p.guest);
    EXPECT_EQ(p.guest.table.game().playing, game::Level::Expert);
    ASSERT_TRUE(p.act(p.host, A::click("Golova")));
    expectSame(p.host, p.guest);

    // A dropped link on the main menu: the host changes the level while the guest is
    // away, and the guest that comes back to its place has it too.
    Pair q;
    auto now = std::chrono::steady_clock::time_point{} + std::chrono::hours(1);
    for (Side* s : {&q.host, &q.guest}) {
        s->session.setHoldClock([&now] { return now; });
        s->session.setHoldTime(std::chrono::seconds(120));
    }
    q.connect();
    ASSERT_TRUE(q.host.session.chooseComputer("normal 2"));
    // A game begun after it, the guest's first move made (its place is held only
    // then), the link dropping there: the guest's count of the lines it holds takes
    // the level's in, so the host goes on from the line after them.
    ASSERT_TRUE(q.act(q.host, A::click("Newgame")));
    ASSERT_TRUE(q.act(q.guest, A::click("gold400")));
    q.host.session.dropped("gone");
    q.guest.session.dropped("gone");
    q.host.out.lines.clear();
    q.guest.out.lines.clear();
    ASSERT_TRUE(q.host.session.holding() && q.guest.session.holding());
    ASSERT_TRUE(q.host.act(A::click("Button6")));
    ASSERT_TRUE(q.host.session.chooseComputer("expert 1"));
    EXPECT_TRUE(q.host.out.lines.empty()) << "sent while nobody listens";
    now += std::chrono::seconds(30);
    q.guest.session.start(q.guest.out);
    q.host.session.start(q.host.out);
    q.pump();
    expectConnected(q);
    EXPECT_EQ(q.guest.table.game().level, game::Level::Expert);
    expectSame(q.host, q.guest);
    setUpTheBattle(q, true);
    EXPECT_EQ(q.guest.table.game().s.hero2.arts, p.guest.table.game().s.hero2.arts) << "not Hard's build";
}

TEST(NetworkComputer, TheLevelsLineReadsBackAndWhatMayNotBeSentEndsTheConnection) {
    for (const char* line : {"computer hard", "computer classic", "computer easy"}) {
        const auto m = net::parse(line);
        ASSERT_TRUE(m && m->type == net::Message::Type::Computer) << line;
        EXPECT_EQ(net::format(*m), line);
    }
    for (const char* line : {"computer", "computer ", "computer Hard", "computer hard x", "computer тяжёлый",
                             "computer  hard"})
        EXPECT_FALSE(net::parse(line)) << '"' << line << '"';

    // A guest does not send the level: the host's to choose.
    {
        Pair p;
        p.host.session.start(p.host.out);
        p.host.session.received("hello 3 ru");
        p.host.session.received(p.host.out.lines.back());
        p.host.session.received("computer hard");
        ASSERT_EQ(p.host.endings.size(), 1u);
        EXPECT_EQ(p.host.endings[0].reason, net::reasons::notAllowed("computer"));
        EXPECT_EQ(p.host.table.game().level, game::Level::Classic);
    }
    // What a host may not send the guest: a level the game has not, one off the main
    // menu, one inside a step, a level the digest then contradicts.
    struct Case {
        std::vector<std::string> lines;
        std::string reason;
    };
    const std::vector<Case> cases = {
        {{"computer master"}, net::reasons::badLine("computer master")},
        {{"computer easy 1"}, net::reasons::badLine("computer easy 1")},
        {{"computer Hard"}, net::reasons::badLine("computer Hard")},
        {{"click MulGame", "computer hard"}, net::reasons::badLine("computer hard")},
        {{"clock 5", "computer hard"}, net::reasons::badLine("computer hard")},
        {{"computer hard", "digest MAIN"}, net::reasons::kDesync},
    };
    for (const Case& c : cases) {
        Pair p;
        const std::string mainMenu = net::format(net::digestOf(p.guest.table.digest()));
        p.guest.session.start(p.guest.out);
        p.guest.session.received("hello 3 ru");
        for (const std::string& line : c.lines) p.guest.session.received(line == "digest MAIN" ? mainMenu : line);
        ASSERT_EQ(p.guest.endings.size(), 1u) << c.lines.back();
        EXPECT_EQ(p.guest.endings[0].reason, c.reason) << c.lines.back();
        EXPECT_FALSE(p.guest.session.linked());
    }
}

}  // namespace
