// The lines two programs exchange in a network game: the journal's lines of
// actions, draws, clock readings and the computer's level (read and written by
// the journal), plus the connection's own (hello, digest, refused, ping, bye).
// One line a message, UTF-8.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "text/language.h"
#include "ui/action.h"

namespace net {

// 2: the hello line names the game's language too. 3: the guest's hello carries
// the host's join code.
inline constexpr int kProtocolVersion = 3;
// A join code: this many decimal digits, made by the host from the system's entropy.
inline constexpr std::size_t kJoinCodeDigits = 6;
inline constexpr std::uint16_t kDefaultPort = 47400;
// A longer line is a fault: nothing the game sends comes near it.
inline constexpr std::size_t kMaxLineBytes = 64 * 1024;
// How many of the guest's actions may wait for the host's answers; more are refused.
inline constexpr std::size_t kMaxWaitingActions = 64;
// How many steps the guest may leave unconfirmed before its own actions are refused
// (an honest guest confirms each before it acts again), and before it is let go.
inline constexpr std::size_t kMaxUnconfirmedForActions = 64;
inline constexpr std::size_t kMaxUnconfirmed = 4096;
// An action draws a few numbers; a host that sends more for one is not ours.
inline constexpr std::size_t kMaxDrawsPerAction = 4096;

struct Message {
    enum class Type {
        Hello,    // hello VERSION LANGUAGE [CODE]: the first line each side sends, the guest's with the code
        Clock,    // clock S: the clock reading the next actions use
        Draws,    // draws N ...: what the next action draws from the generator
        Action,   // click NAME, type NAME TEXT, select NAME INDEX, key Escape
        Digest,   // digest HEX: the state after the last action
        Refused,  // refused: the guest's action came after the state it saw had changed
        Ping,     // ping: keeps a quiet connection alive
        Bye,      // bye [REASON]: the sender leaves; a reason names the fault
        Seat,     // seat TOKEN: the host's name for the guest's place, for coming back after a dropped link
        Computer, // computer LEVEL: the host's level of the next single-player game (a word, as the journal's)
    };
    Type type = Type::Ping;
    int version = 0;
    std::string language;  // the hello's language code as sent ("ru", "en"); empty in an older hello
    std::int64_t clock = 0;
    std::vector<std::int32_t> draws;
    ui::Action action;
    std::uint64_t digest = 0;
    std::string reason;
    std::string level;  // Computer: the level's word
    // A guest's hello after a dropped link: "hello VERSION LANGUAGE CODE TOKEN N" names its
    // place and how many lines of the host's history it has applied. Seat: the token.
    std::string token;
    std::optional<std::size_t> resumeFrom;
    std::string code;  // the guest's hello: the host's join code
};

// The first word of a line: what a refusal names.
std::string_view commandOf(std::string_view line);

// Reads one line (without its '\n'; a trailing '\r' is dropped). Nothing for a
// line that is not a well-formed message.
std::optional<Message> parse(std::string_view line);

// The line of a message, without its '\n'. An action's words are those of the
// runner: a control name has no blank, a typed text no line break.
std::string format(const Message& message);
// Whether an action can travel in one line at all.
bool sendable(const ui::Action& action);

Message hello(text::Language language = text::Language::Russian);
Message clockAt(std::int64_t seconds);
Message drawsOf(std::vector<std::int32_t> values);
Message actionOf(ui::Action action);
Message digestOf(std::uint64_t value);
Message refused();
Message ping();
Message bye(std::string reason = {});
Message seat(std::string token);
Message computerLevel(std::string level);
// A join code as the hello writes it, and a fresh one from the system's entropy.
bool joinCode(std::string_view code);
std::string freshJoinCode();
// A token of a place: a few hex digits, as the seat line writes it.
bool seatToken(std::string_view token);

}  // namespace net
