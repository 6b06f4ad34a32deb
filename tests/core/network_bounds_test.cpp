// What a peer can make the other side hold, without sockets: the guest's actions
// refused once many steps wait for its confirmation, a guest that confirms nothing
// let go, the history sent a piece at a time with the steps taken meanwhile, a
// guest that may not play while it joins, and the opponent's text quoted without
// the characters that would act on a terminal or reorder a message.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "net/protocol.h"
#include "support/network_pair.h"

namespace {

using testing_support::Pair;
using A = ui::Action;

// The host alone, with a guest whose every line a test writes.
struct Host {
    Pair p;
    testing_support::Side& host = p.host;
    Host() {
        host.session.start(host.out);
        host.out.lines.clear();
    }
    void say(const std::string& line) { host.session.received(line); }
    std::size_t count(const std::string& line) const {
        std::size_t n = 0;
        for (const auto& l : host.out.lines) n += l == line;
        return n;
    }
};

TEST(NetworkBounds, AGuestThatConfirmsNothingIsRefusedThenLetGo) {
    Host h;
    h.say("hello 3 ru");
    ASSERT_EQ(h.host.out.lines.size(), 2u);  // the guest's seat and the history's digest, left unconfirmed
    EXPECT_EQ(h.host.out.lines.front().rfind("seat ", 0), 0u);
    // Its actions pile up unconfirmed steps until they are refused, as its own queue refuses.
    for (int i = 0; i < 1000; ++i) h.say(i % 2 == 0 ? "click Newgame" : "click Button6");
    EXPECT_TRUE(h.host.session.connected());
    EXPECT_EQ(h.host.session.history().size(), net::kMaxUnconfirmedForActions - 1);
    EXPECT_EQ(h.count("refused"), 1000 - (net::kMaxUnconfirmedForActions - 1));
    // The host's own steps go on, up to the hard bound, and the guest is let go there.
    for (int i = 0; i < 5000 && h.host.session.connected(); ++i)
        h.host.session.local(A::click(i % 2 == 0 ? "Newgame" : "Button6"));
    EXPECT_FALSE(h.host.session.connected());
    ASSERT_FALSE(h.host.endings.empty());
    EXPECT_EQ(h.host.endings.back().reason, net::reasons::kUnconfirmed);
    EXPECT_TRUE(h.host.endings.back().greeted);
    EXPECT_EQ(h.host.out.lines.back(), "bye " + std::string(net::reasons::kUnconfirmed));
}

TEST(NetworkBounds, TheHistoryGoesAPieceAtATimeAndStepsTakenMeanwhileFollowIt) {
    Pair p;
    std::size_t pumps = 0;
    p.host.session.setHistoryPump([&pumps] { ++pumps; });
    for (int i = 0; i < 50; ++i) p.host.act(A::click(i % 2 == 0 ? "Newgame" : "Button6"));
    ASSERT_EQ(p.host.session.history().size(), 50u);
    p.host.session.start(p.host.out);
    p.guest.session.start(p.guest.out);
    p.pump();
    EXPECT_EQ(pumps, 1u);
    EXPECT_TRUE(p.host.session.catchingUp());
    EXPECT_TRUE(p.guest.session.catchingUp());
    EXPECT_FALSE(p.guest.w.gold400.visible());
    // The guest's click on a state it has not reached yet is refused, not taken.
    EXPECT_TRUE(p.guest.act(A::click("Newgame")));
    EXPECT_EQ(p.host.session.history().size(), 50u);
    // Pieces of 7 lines; the host plays on between them.
    EXPECT_FALSE(p.host.session.sendHistory(7));
    p.pump();
    EXPECT_TRUE(p.host.act(A::click("Newgame")));
    int pieces = 1;
    for (bool done = false; !done; ++pieces) {
        done = p.host.session.sendHistory(7);
        p.pump();
        ASSERT_LT(pieces, 100);
    }
    EXPECT_EQ(pieces, 8);  // 51 lines, 7 a piece
    EXPECT_FALSE(p.host.session.catchingUp());
    EXPECT_FALSE(p.guest.session.catchingUp());
    EXPECT_TRUE(p.guest.w.gold400.visible());
    EXPECT_EQ(p.host.table.digest(), p.guest.table.digest());
    EXPECT_TRUE(p.host.session.idle() && p.guest.session.idle());
    EXPECT_TRUE(p.host.endings.empty() && p.guest.endings.empty());
    // Then one step at a time again, each sent as it happens.
    EXPECT_TRUE(p.act(p.guest, A::click("gold400")));
    EXPECT_TRUE(p.guest.w.EditName1.visible());
    EXPECT_EQ(p.host.table.digest(), p.guest.table.digest());
}

TEST(NetworkBounds, AJoiningGuestTakesNoGameInput) {
    Pair p;
    p.guest.session.setJoining(true);
    EXPECT_FALSE(p.guest.act(A::click("Newgame")));
    EXPECT_FALSE(p.guest.act(A::click("MulGame")));
    EXPECT_TRUE(p.guest.w.Newgame.visible());
    p.host.act(A::click("Newgame"));
    p.connect();
    p.guest.session.setJoining(false);  // as the window does once joined
    EXPECT_TRUE(p.guest.w.gold400.visible()) << "the guest starts where the host stands";
    EXPECT_EQ(p.host.table.digest(), p.guest.table.digest());
    EXPECT_TRUE(p.act(p.guest, A::click("gold400")));
    EXPECT_EQ(p.host.table.digest(), p.guest.table.digest());
    // Leaving tells the host, and reports nothing on the side that left.
    p.guest.session.leave();
    p.pump();
    EXPECT_TRUE(p.guest.endings.empty() || p.guest.endings.back().byUs);
    ASSERT_FALSE(p.host.endings.empty());
    EXPECT_TRUE(p.host.endings.back().opponentLeft);
}

TEST(NetworkBounds, QuotedTextLosesControlsAndMarksThatReorderIt) {
    struct Case {
        std::string sent, shown;
    };
    const std::vector<Case> cases = {
        {"a\x1B[2Jb", "a?[2Jb"},
        {"csi\xC2\x9B" "31m", "csi?31m"},                   // U+009B, a C1 control
        {"\xC2\x85next", "?next"},                          // U+0085
        {"abc\xE2\x80\xAE" "txt.exe", "abc?txt.exe"},      // U+202E, the right-to-left override
        {"\xE2\x81\xA6x\xE2\x81\xA9", "?x?"},              // U+2066 .. U+2069, isolates
        {"\xE2\x80\x8F\xD8\x9C", "??"},                    // U+200F, U+061C
        {"\xE2\x80\xA8line", "?line"},                     // U+2028
        {"Аня \xC2\xA0ok", "Аня \xC2\xA0ok"},              // a no-break space is a character
        {"\xFF\xFE", "??"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(net::reasons::theirFault(c.sent), net::reasons::theirFault("") + c.shown) << c.sent;
    }
}

// A clock the test moves by hand.
struct HandClock {
    net::Session::TimePoint now{};
    void attach(net::Session& s) {
        s.setHoldClock([this] { return now; });
    }
};

TEST(NetworkResume, ADroppedGameResumedWithinTheHoldGoesOnWithEqualDigests) {
    Pair p;
    HandClock clock;
    clock.attach(p.host.session);
    clock.attach(p.guest.session);
    p.connect();
    ASSERT_TRUE(p.act(p.guest, A::click("Newgame")));
    ASSERT_TRUE(p.act(p.host, A::click("gold400")));
    ASSERT_TRUE(p.act(p.host, A::type("EditName1", "Аня")));
    ASSERT_TRUE(p.act(p.guest, A::type("EditName2", "Боб")));
    ASSERT_TRUE(p.act(p.host, A::click("Savenames")));
    // Random classes: a clock reading and draws before the click. The link drops
    // after the first of those lines arrived: a step half gone.
    p.host.random.queue(3);
    p.host.random.queue(5);
    ASSERT_TRUE(p.host.session.local(A::click("Saveclases2")));
    ASSERT_GE(p.host.out.lines.size(), 3u);
    p.guest.session.received(p.host.out.lines.front());
    p.host.session.dropped("gone");
    p.guest.session.dropped("gone");
    p.host.out.lines.clear();
    p.guest.out.lines.clear();
    EXPECT_TRUE(p.host.session.holding() && p.guest.session.holding());
    EXPECT_TRUE(p.host.endings.empty() && p.guest.endings.empty());
    EXPECT_NE(p.host.table.digest(), p.guest.table.digest());
    // Meanwhile the host plays its own part only; the guest waits.
    EXPECT_FALSE(p.host.act(A::click("Saveclases2")));
    EXPECT_FALSE(p.guest.act(A::click("Button6")));
    clock.now += std::chrono::seconds(100);
    p.host.session.tick();
    p.guest.session.tick();
    EXPECT_EQ(p.host.session.holdSecondsLeft(), 20);
    // A stranger's hello does not take the place; the guest's own does.
    EXPECT_FALSE(p.host.session.resumes(*net::parse("hello 3 ru")));
    EXPECT_FALSE(p.host.session.resumes(*net::parse("hello 3 ru 00000000000000000000000000000000 0")));
    p.guest.session.start(p.guest.out);
    ASSERT_EQ(p.guest.out.lines.size(), 1u);
    const auto resume = net::parse(p.guest.out.lines.front());
    ASSERT_TRUE(resume && !resume->token.empty());
    EXPECT_TRUE(p.host.session.resumes(*resume));
    p.host.session.start(p.host.out);
    p.pump();
    EXPECT_FALSE(p.host.session.holding() || p.guest.session.holding());
    EXPECT_TRUE(p.host.session.connected() && p.guest.session.connected());
    EXPECT_EQ(p.host.table.digest(), p.guest.table.digest());
    EXPECT_EQ(p.guest.table.game().s.hero2.name, "Боб");
    EXPECT_EQ(p.guest.table.game().s.hero1.clas, p.host.table.game().s.hero1.clas) << "the half-gone step arrived whole";
    EXPECT_TRUE(p.host.endings.empty() && p.guest.endings.empty());
    // And the game goes on from both sides.
    EXPECT_TRUE(p.act(p.guest, A::click("Button6")));
    EXPECT_EQ(p.host.table.digest(), p.guest.table.digest());
}

TEST(NetworkResume, AHoldThatRunsOutEndsTheGameOnBothSides) {
    Pair p;
    HandClock clock;
    clock.attach(p.host.session);
    clock.attach(p.guest.session);
    p.connect();
    ASSERT_TRUE(p.act(p.guest, A::click("MulGame")));
    p.host.session.dropped("gone");
    p.guest.session.dropped(net::reasons::shown(net::reasons::kDropped, text::Language::Russian));
    clock.now += std::chrono::seconds(119);
    p.host.session.tick();
    p.guest.session.tick();
    EXPECT_TRUE(p.host.endings.empty() && p.guest.endings.empty());
    clock.now += std::chrono::seconds(1);
    p.host.session.tick();
    p.guest.session.tick();
    ASSERT_EQ(p.host.endings.size(), 1u);
    ASSERT_EQ(p.guest.endings.size(), 1u);
    EXPECT_EQ(p.host.endings.front().reason, net::reasons::notBack(120));
    EXPECT_EQ(p.guest.endings.front().reason, net::reasons::kDropped);
    EXPECT_TRUE(p.host.endings.front().greeted && p.guest.endings.front().greeted);
    EXPECT_FALSE(p.host.session.holding() || p.guest.session.holding());
    // A guest that gives up (Esc) ends at once, the same way; a try that meets a
    // host still busy with the old link is only a try.
    Pair q;
    q.connect();
    q.guest.session.dropped("gone");
    testing_support::Pipe early;
    q.guest.session.start(early);
    q.guest.session.received("bye " + std::string(net::reasons::kBusy));
    EXPECT_TRUE(early.hungUp);
    EXPECT_TRUE(q.guest.session.holding());
    EXPECT_TRUE(q.guest.endings.empty());
    q.guest.session.giveUp();
    ASSERT_EQ(q.guest.endings.size(), 1u);
    EXPECT_EQ(q.guest.endings.front().reason, "gone");
    // A link that drops before the hellos is simply lost.
    Pair r;
    r.host.session.start(r.host.out);
    r.host.session.dropped("gone");
    EXPECT_FALSE(r.host.session.holding());
    ASSERT_EQ(r.host.endings.size(), 1u);
    EXPECT_FALSE(r.host.endings.front().greeted);
}

TEST(NetworkResume, TheResumingHelloAndTheSeatReadBack) {
    for (const char* line : {"hello 3 ru 0123456789abcdef0123456789abcdef 17", "seat 0123456789abcdef0123456789abcdef"}) {
        const auto m = net::parse(line);
        ASSERT_TRUE(m) << line;
        EXPECT_EQ(net::format(*m), line);
    }
    for (const char* line : {"hello 3 ru 0123 17", "hello 3 ru 0123456789ABCDEF0123456789abcdef 1", "hello 3 ru x 1",
                             "hello 3 ru 0123456789abcdef0123456789abcdef -1", "seat", "seat zz"})
        EXPECT_FALSE(net::parse(line)) << line;
}

}  // namespace
