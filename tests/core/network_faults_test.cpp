// The faults a peer that is not ours can commit, without sockets: the lines a test
// writes to a real host or guest session, and the reason it ends the connection with
// (a timeout the host reports is read plainly).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "net/protocol.h"
#include "text/language.h"
#include "support/network_pair.h"

namespace {

using testing_support::Pair;
using testing_support::Side;

// A guest that is not ours: the lines a test writes, and the reason the host gives.
struct FakeGuest {
    Pair p;  // only the host is used
    Side& host = p.host;
    FakeGuest() {
        host.session.start(host.out);
        host.out.lines.clear();
    }
    void say(const std::string& line) { host.session.received(line); }
    // Says hello and confirms the history's digest, as a real guest would.
    void greet() {
        say("hello 3 ru");
        ASSERT_FALSE(host.out.lines.empty());
        say(host.out.lines.back());
        host.out.lines.clear();
    }
    std::string ending() const { return host.endings.empty() ? "" : host.endings.back().reason; }
};

TEST(NetworkFaults, WhatAGuestMayNotSendEndsTheConnectionWithItsReason) {
    const std::string huge(net::kMaxLineBytes + 1, 'x');
    struct Case {
        std::vector<std::string> lines;
        bool greeted;
        std::string reason;
    };
    const std::vector<Case> cases = {
        {{"garbage"}, false, net::reasons::badLine("garbage")},
        {{"click Newgame"}, false, net::reasons::badLine("click Newgame")},
        {{"hello 1"}, false, net::reasons::badVersion(1)},
        {{"hello 2 ru"}, false, net::reasons::badVersion(2)},
        {{"hello 3"}, false, net::reasons::badLine("hello 3")},
        {{"hello 3 de"}, false, net::reasons::badLine("hello 3 de")},
        {{"@#$%^"}, true, net::reasons::badLine("@#$%^")},
        {{huge}, true, net::reasons::kTooLong},
        {{"press Newgame"}, true, net::reasons::notAllowed("press")},
        {{"expect hod=1"}, true, net::reasons::notAllowed("expect")},
        {{"draws 5"}, true, net::reasons::notAllowed("draws")},
        {{"clock 5"}, true, net::reasons::notAllowed("clock")},
        {{"hello 3 ru"}, true, net::reasons::notAllowed("hello")},
        {{"digest 0000000000000000"}, true, net::reasons::badLine("digest 0000000000000000")},
        {{"click Button1"}, true, net::reasons::notAllowed("click Button1")},
        {{"click StaticText1"}, true, net::reasons::outOfTurn("click StaticText1")},
        {{"click Art1"}, true, net::reasons::outOfTurn("click Art1")},
        {{"click Newgame", "digest 0000000000000000"}, true, net::reasons::kDesync},
        {{"bye что-то не так"}, true, net::reasons::theirFault("что-то не так")},
        {{"bye"}, true, net::reasons::kOpponentLeft},
    };
    for (const auto& c : cases) {
        FakeGuest g;
        if (c.greeted) g.greet();
        for (const auto& line : c.lines) g.say(line);
        EXPECT_EQ(g.ending(), c.reason) << c.lines.front().substr(0, 40);
        EXPECT_FALSE(g.host.session.linked());
        EXPECT_TRUE(g.host.out.hungUp);
        // The host said why, unless the guest left.
        if (c.reason != net::reasons::kOpponentLeft && c.reason.rfind("соперник закрыл соединение, у него", 0) != 0) {
            ASSERT_FALSE(g.host.out.lines.empty());
            EXPECT_EQ(g.host.out.lines.back(), "bye " + c.reason);
        }
        // Nothing of it reached the game: still the main menu.
        EXPECT_TRUE(g.host.w.Newgame.visible() || c.lines.front() == "click Newgame");
    }
}

TEST(NetworkFaults, AGuestActionOutOfTurnEndsTheConnection) {
    FakeGuest g;
    g.greet();
    g.say("click Newgame");
    g.say(g.host.out.lines.back());  // the digest, confirmed
    g.host.out.lines.clear();
    g.say("click gold400");
    g.say(g.host.out.lines.back());
    EXPECT_TRUE(g.ending().empty()) << g.ending();
    g.say("type EditName1 чужое имя");
    EXPECT_EQ(g.ending(), net::reasons::outOfTurn("type EditName1 чужое имя"));
    EXPECT_EQ(g.host.w.EditName1.text(), "Player1");
}

TEST(NetworkFaults, AHelloWithoutTheHostsCodeIsAStrangersAndIsLetGoUnanswered) {
    struct Case {
        std::string hello;
        bool admitted;
        std::string reason;  // of a hello that is not admitted
    };
    const std::vector<Case> cases = {
        {"hello 3 ru", false, net::reasons::shown(net::reasons::kNoCode, text::Language::Russian)},
        {"hello 3 ru 000000", false, net::reasons::shown(net::reasons::kNoCode, text::Language::Russian)},
        {"hello 3 ru 000000 0123456789abcdef0123456789abcdef 0", false,
         net::reasons::shown(net::reasons::kNoCode, text::Language::Russian)},
        {"hello 3 ru 482913", true, ""},
        // An older guest has no code to give: it is told to update, as before any code.
        {"hello 2 ru", false, net::reasons::badVersion(2)},
    };
    for (const Case& c : cases) {
        FakeGuest g;
        g.host.session.setJoinCode("482913");
        ASSERT_TRUE(net::parse(c.hello)) << c.hello;
        EXPECT_EQ(g.host.session.admits(*net::parse(c.hello)), c.admitted || c.hello == "hello 2 ru") << c.hello;
        g.say(c.hello);
        EXPECT_EQ(g.host.session.connected(), c.admitted) << c.hello;
        if (c.admitted) {
            EXPECT_TRUE(g.host.endings.empty());
            continue;
        }
        ASSERT_EQ(g.host.endings.size(), 1u) << c.hello;
        EXPECT_EQ(g.host.endings.back().reason, c.reason);
        EXPECT_FALSE(g.host.endings.back().greeted);  // a stranger's end, no game's
        EXPECT_TRUE(g.host.out.hungUp);
        if (c.reason == net::reasons::badVersion(2)) {
            ASSERT_FALSE(g.host.out.lines.empty());
            EXPECT_EQ(g.host.out.lines.back(), "bye " + c.reason);
            EXPECT_NE(c.reason.find("обновить"), std::string::npos);
        } else {
            EXPECT_TRUE(g.host.out.lines.empty()) << g.host.out.lines.front();  // not a word to a stranger
        }
    }
    // The guest's hello carries the code it was given, and it reads back.
    Pair q;
    q.guest.session.setJoinCode("000042");
    q.guest.session.start(q.guest.out);
    ASSERT_FALSE(q.guest.out.lines.empty());
    EXPECT_EQ(q.guest.out.lines.front(), "hello 3 ru 000042");
    EXPECT_EQ(net::parse("hello 3 ru 000042")->code, "000042");
    for (int i = 0; i < 20; ++i) EXPECT_TRUE(net::joinCode(net::freshJoinCode()));
}

// A host that is not ours, toward a real guest.
struct FakeHost {
    Pair p;
    Side& guest = p.guest;
    FakeHost() {
        guest.session.start(guest.out);
        guest.out.lines.clear();
    }
    void say(const std::string& line) { guest.session.received(line); }
    std::string digestLine() const { return net::format(net::digestOf(guest.table.digest())); }
    std::string ending() const { return guest.endings.empty() ? "" : guest.endings.back().reason; }
};

TEST(NetworkFaults, WhatAHostMayNotSendEndsTheConnectionWithItsReason) {
    struct Case {
        std::vector<std::string> lines;
        std::string reason;
    };
    const std::vector<Case> cases = {
        {{"hello 0"}, net::reasons::badVersion(0)},
        {{"hello 3 ru", "nonsense"}, net::reasons::badLine("nonsense")},
        {{"hello 3 ru", "press Button1"}, net::reasons::notAllowed("press")},
        {{"hello 3 ru", "refused", "hello 3 ru"}, net::reasons::notAllowed("hello")},
        // Draws the action does not use, or an action that needs draws it was not given.
        {{"hello 3 ru", "draws 1 2 3", "click Button4"}, net::reasons::kDesync},
        {{"hello 3 ru", "click Golova"}, net::reasons::kDesync},
        {{"hello 3 ru", "digest 0000000000000000"}, net::reasons::kDesync},
    };
    for (const auto& c : cases) {
        FakeHost h;
        for (const auto& line : c.lines) h.say(line);
        EXPECT_EQ(h.ending(), c.reason) << c.lines.back();
        EXPECT_FALSE(h.guest.session.linked());
    }
    // A host can never make the guest open a link, whatever it sends.
    FakeHost h;
    for (const char* line : {"hello 3 ru", "click Button4", "click StaticText1", "click StaticText2"}) h.say(line);
    EXPECT_TRUE(h.guest.shell.requests().empty());
}

// The host's timeout, sent to the guest, speaks of the guest as the one who went
// quiet: the guest reads it plainly, in either language; any other reason of the
// opponent's is quoted as it came.
TEST(NetworkSession, TheHostsTimeoutIsToldToTheGuestPlainly) {
    using text::Language;
    EXPECT_EQ(net::reasons::theirFault(net::reasons::silent(30)),
              "связь прервалась: соперник не получал от вас ответа 30 с");
    EXPECT_EQ(net::reasons::theirFault(net::reasons::silent(30, Language::English), Language::English),
              "the connection broke: your opponent had no answer from you for 30 s");
    // Only the timeout itself: no number, or more than a number, is quoted.
    EXPECT_EQ(net::reasons::theirFault("соперник не отвечает уже  с"),
              "соперник закрыл соединение, у него: соперник не отвечает уже  с");
    EXPECT_EQ(net::reasons::theirFault("соперник не отвечает уже 3 0 с"),
              "соперник закрыл соединение, у него: соперник не отвечает уже 3 0 с");
    FakeGuest g;
    g.greet();
    g.say("bye " + net::reasons::silent(45));
    EXPECT_EQ(g.ending(), "связь прервалась: соперник не получал от вас ответа 45 с");
}

}  // namespace
