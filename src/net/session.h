// One side of a network game, without the sockets: the host orders the actions and
// draws the numbers, the guest applies what the host sends. Each checks what the
// other sends and ends the connection, with a one-line reason, on anything amiss.
#pragma once

#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "net/protocol.h"
#include "text/language.h"
#include "ui/action.h"

namespace net {

enum class Side { Host = 1, Guest = 2 };

// What was used to apply one action: the clock reading (when the action read the
// clock) and the values drawn from the generator, in order.
struct Step {
    std::optional<std::int64_t> clock;
    std::vector<std::int32_t> draws;
};

// The game as a session sees it; the program fills it in.
class Table {
public:
    virtual ~Table() = default;

    enum class Reach {
        Shared,     // applied by the host and mirrored
        LocalOnly,  // applied where it was done only (a link)
        Leaves,     // ends the program where it was done (exit, the close box)
        Nothing,    // does nothing now (Esc where it means nothing)
    };
    // What the action does, with a key turned into the click it stands for.
    virtual ui::Action normalize(const ui::Action& action) const = 0;
    virtual Reach reach(const ui::Action& action) const = 0;
    // Whether the side may do it now, while connected: its control, and one a user can reach.
    virtual bool permits(Side side, const ui::Action& action) const = 0;

    // Applies it with the live generator and clock; nothing when it could not be applied.
    virtual std::optional<Step> applyLive(const ui::Action& action) = 0;
    // Applies it with exactly these draws and this clock; false when it does not fit
    // (a control that cannot be used, draws left over or missing), changing nothing visible.
    virtual bool applyExact(const Step& step, const ui::Action& action) = 0;
    // Applies it on this side alone (a link, leaving).
    virtual void applyLocal(const ui::Action& action) = 0;
    // Takes the host's level for the computer of the next single-player game (its
    // word); false when it cannot be taken now (an unknown word, off the main menu).
    virtual bool useComputer(const std::string& level) = 0;

    // The digest of the whole state and the visible controls.
    virtual std::uint64_t digest() const = 0;
};

// What a session drives: the connection to the other side.
class Link {
public:
    virtual ~Link() = default;
    virtual void send(const std::string& line) = 0;
    // Closes the connection once what was sent has gone out.
    virtual void hangUp() = 0;
};

// How a connection ended.
struct Ending {
    std::string reason;         // one line, for the message box and standard error
    bool opponentLeft = false;  // the other side ended its program
    bool byUs = false;          // this side left (the program is closing)
    bool greeted = false;       // the hellos had been exchanged: a network game ended, not a stranger's try
};

// The reasons, as the player reads them. The constants are the Russian texts, the
// catalogue's keys; a session shows them in its game's language.
namespace reasons {
using text::Language;
inline constexpr const char* kOpponentLeft = "соперник вышел из игры";
inline constexpr const char* kDropped = "соединение с соперником прервано";
inline constexpr const char* kDesync = "рассинхронизация: игры у соперников разошлись";
inline constexpr const char* kTooLong = "от соперника пришла слишком длинная строка (больше 64 КиБ)";
inline constexpr const char* kBusy = "хозяин уже играет с другим соперником";
inline constexpr const char* kNotReading = "соперник не читает, что ему посылают";
inline constexpr const char* kUnconfirmed = "соперник не подтверждает ходы";
inline constexpr const char* kHeldForAnother = "хозяин ждёт возвращения другого соперника";
inline constexpr const char* kNoCode = "в приветствии нет кода приглашения этой игры";
std::string notBack(int seconds, Language language = Language::Russian);
std::string shown(const char* reason, Language language);
std::string silent(int seconds, Language language = Language::Russian);
std::string badVersion(int theirs, Language language = Language::Russian);
std::string badLine(std::string_view line, Language language = Language::Russian);
std::string notAllowed(std::string_view command, Language language = Language::Russian);
std::string outOfTurn(std::string_view line, Language language = Language::Russian);
std::string theirFault(std::string_view reason, Language language = Language::Russian);
// Both sides must show the same texts, and the computer's name is in the digest.
std::string otherLanguage(Language host, Language guest, Language language = Language::Russian);
}  // namespace reasons

class Session {
public:
    using Ended = std::function<void(const Ending&)>;
    // The language is the game's: the hello names it, and the reasons are shown in it.
    Session(Side side, Table& table, Ended ended, text::Language language = text::Language::Russian)
        : side_(side), table_(table), ended_(std::move(ended)), language_(language) {}
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    Side side() const { return side_; }
    text::Language language() const { return language_; }
    // Called once the hellos were exchanged: the two windows play as one from now on.
    void setOnJoined(std::function<void()> joined) { joined_ = std::move(joined); }
    // True from the exchange of hellos to the end of the connection.
    bool connected() const { return link_ != nullptr && greeted_; }
    bool linked() const { return link_ != nullptr; }
    // Nothing in flight: no step of the host's unconfirmed, no action of the guest's unanswered.
    bool idle() const { return expected_.empty() && !awaiting_ && waiting_.empty(); }

    // A connection is up: greet the other side (unless our hello went out already,
    // as the host's does to every newcomer). The host has one guest at a time.
    void start(Link& link, bool helloSent = false);
    // The user's action on this side. Returns whether it was taken up (applied or
    // sent); a refused action changed nothing and went nowhere.
    bool local(const ui::Action& action);
    // A line from the other side.
    void received(std::string_view line);
    // The transport gave up: the connection dropped, a line too long, silence.
    void lost(const std::string& reason);
    // This side gives up the connection (the opponent is told it left); nothing is reported.
    void leave();
    // A link that was playing dropped or fell silent. The game is held rather than
    // lost: the host keeps the place of a guest that made a move for the hold time
    // (one that made none has nothing to come back to), the guest tries to
    // come back (the program reconnects; start() then asks to resume). Anything
    // else (no game yet) ends as lost() does.
    void dropped(const std::string& reason);
    // The host holds a dropped guest's place, or the guest is coming back.
    bool holding() const { return holding_; }
    // Whole seconds of the hold left (0 when not holding).
    int holdSecondsLeft() const;
    // Ends a hold whose time is up, with its reason; the program calls it now and then.
    void tick();
    // Guest: gives up coming back (Esc): the game ends as a dropped link did before.
    void giveUp();
    // Host: whether a hello resumes the held place (its token, a history it has).
    bool resumes(const Message& hello) const;

    using TimePoint = std::chrono::steady_clock::time_point;
    // The clock of the hold, and how long it lasts; tests set their own.
    void setHoldClock(std::function<TimePoint()> now) { now_ = std::move(now); }
    void setHoldTime(std::chrono::seconds hold) { holdTime_ = hold; }
    std::chrono::seconds holdTime() const { return holdTime_; }
    // Host: where each new guest's token comes from (a fresh random one by default).
    void setTokenSource(std::function<std::string()> source) { tokenSource_ = std::move(source); }

    // The join code: the host's, which a guest's hello must carry (a hello without
    // it is a stranger's, let go unanswered), and the one a guest sends. Empty on
    // a host: any hello of this version is taken.
    void setJoinCode(std::string code) { code_ = std::move(code); }
    const std::string& joinCode() const { return code_; }
    // Host: whether a hello may take the guest's place: one of this version with the
    // code (one of another version is let in to be told why it cannot play).
    bool admits(const Message& hello) const;

    // Guest: while it connects the game takes no input but leaving; the user's
    // clicks would make a game the host's history does not start from.
    void setJoining(bool joining) { joining_ = joining; }
    bool joining() const { return joining_; }

    // Host: the computer of the next single-player game plays at this level (its
    // word). It is part of the game: a line of the history, so a guest who joins or
    // comes back later plays it too. The guest's level is the host's: false there,
    // and where the table cannot take it now.
    bool chooseComputer(const std::string& level);

    // Host: every step applied since the program began, as lines, so a guest who
    // joins late starts where the host stands.
    const std::vector<std::string>& history() const { return history_; }

    // Host: a guest who joins is sent the history by pump's calls to sendHistory,
    // from the event loop, instead of all at once. Without a pump it goes at once.
    void setHistoryPump(std::function<void()> pump) { pump_ = std::move(pump); }
    // Sends up to that many more lines of the history, and the digest after the
    // last; true once all of it went.
    bool sendHistory(std::size_t lines);
    // Host: the history is still going to the guest. Guest: the host's catch-up
    // is still coming (joined, the first digest not yet here).
    bool catchingUp() const;

private:
    void receivedByHost(const Message& m, std::string_view line);
    void receivedByGuest(const Message& m, std::string_view line);
    bool applyOnHost(const ui::Action& action);
    // Host: lines of the history, sent at once unless the history is still going out.
    void record(const std::vector<Message>& lines);
    void send(const Message& m);
    void sendDigest();
    void sendWaiting();
    void fail(const std::string& reason);
    void finish(const Ending& ending);

    Side side_;
    Table& table_;
    Ended ended_;
    text::Language language_;
    std::function<void()> joined_;
    Link* link_ = nullptr;
    bool greeted_ = false;  // the other side's hello came
    bool joining_ = false;
    bool holding_ = false;
    std::string holdReason_;                  // the reason the link dropped, for when the hold ends
    TimePoint holdUntil_{};
    std::function<TimePoint()> now_ = [] { return std::chrono::steady_clock::now(); };
    std::chrono::seconds holdTime_{120};
    std::function<std::string()> tokenSource_;
    std::string token_;                       // the guest's place: the host's for it, the guest's own
    std::string code_;                        // the join code
    std::size_t received_ = 0;                // guest: lines of the host's history applied

    // Host
    std::vector<std::string> history_;
    std::optional<std::int64_t> lastClock_;   // the clock reading the history last set
    std::deque<std::uint64_t> expected_;      // digests the guest has still to confirm
    std::function<void()> pump_;
    std::size_t sentHistory_ = 0;             // lines of the history the guest has been sent
    bool sendingHistory_ = false;
    bool guestMoved_ = false;                 // the guest made a move of the game: its place is held

    // Guest
    Step step_;                               // what the next action of the host uses
    bool awaiting_ = false;                   // an action of ours waits for the host
    std::deque<ui::Action> waiting_;          // the user's actions while one waits for the host
    ui::Action lastSent_;
    bool confirmedOnce_ = false;              // a digest of the host's came since the hellos
};

// FNV-1a, 64 bits: the digest of the state's text.
class Digest {
public:
    void add(std::string_view text);
    std::uint64_t value() const { return value_; }

private:
    std::uint64_t value_ = 14695981039346656037ull;
};

}  // namespace net
