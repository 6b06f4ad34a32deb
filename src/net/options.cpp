// Checking --host, --listen and --join with its code.
#include "net/options.h"

#include <algorithm>

#include "net/protocol.h"

namespace net {

namespace {

// Turns the network arguments into settings or, failing that, a message for the user.
// networkOptions first rejects arguments that do not go together, then reads the port for a host
// or the address for a join. The readers fill their output parameters as they go and return false
// on bad text; the half-filled settings are then dropped in favour of the message.
bool digitsOnly(const std::string& s) {
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// A TCP port: 1 to 65535, or 0 where the system may pick one.
bool readPort(const std::string& text, std::uint16_t& port, bool anyAllowed) {
    // At most five digits, so std::stol cannot overflow; 99999 still converts and fails the range
    // test below.
    if (!digitsOnly(text) || text.size() > 5) return false;
    const long value = std::stol(text);
    if (value < (anyAllowed ? 0 : 1) || value > 65535) return false;
    port = static_cast<std::uint16_t>(value);
    return true;
}

// HOST, HOST:PORT, [IPV6] or [IPV6]:PORT; a bare IPv6 address has more than one colon.
bool readHostPort(const std::string& text, std::string& host, std::uint16_t& port) {
    // Set first, so the forms without a port keep the default.
    port = net::kDefaultPort;
    if (!text.empty() && text.front() == '[') {
        const auto close = text.find(']');
        // A closing bracket at position 1 means "[]", which has no address. "[::1]:80" gives the
        // host "::1" and leaves ":80" as the rest.
        if (close == std::string::npos || close == 1) return false;
        host = text.substr(1, close - 1);
        const std::string rest = text.substr(close + 1);
        if (rest.empty()) return true;
        return rest.front() == ':' && readPort(rest.substr(1), port, false);
    }
    const auto colon = text.find(':');
    // Exactly one colon separates a port; "::1" has more and is taken whole as the host.
    if (colon != std::string::npos && text.find(':', colon + 1) == std::string::npos) {
        host = text.substr(0, colon);
        return !host.empty() && readPort(text.substr(colon + 1), port, false);
    }
    host = text;
    return !host.empty() && host.front() != '-';
}

}  // namespace

std::variant<NetworkOptions, std::string> networkOptions(const NetworkArguments& given) {
    NetworkOptions o;
    if (given.host && given.join) return std::string("--host and --join exclude each other.");
    if (given.listen && !given.host) return std::string("--listen goes with --host.");
    if (given.port && !given.host) return "Unexpected argument '" + *given.port + "'.";
    if (given.code && !given.join) return "Unexpected argument '" + *given.code + "'.";
    if (given.host) {
        o.mode = NetworkOptions::Mode::Host;
        o.port = net::kDefaultPort;
        if (given.port && !readPort(*given.port, o.port, true))
            return "Bad port '" + *given.port + "' (1 to 65535, or 0 for any free one).";
        if (given.listen) {
            std::string address = *given.listen;
            // [::1] as well as ::1.
            if (address.size() > 2 && address.front() == '[' && address.back() == ']')
                address = address.substr(1, address.size() - 2);
            if (address.empty()) return std::string("--listen needs an address.");
            o.address = address;
        }
    } else if (given.join) {
        o.mode = NetworkOptions::Mode::Join;
        if (!readHostPort(*given.join, o.address, o.port))
            return "Bad address '" + *given.join + "' (HOST or HOST:PORT).";
        if (!given.code) return std::string("--join needs the host's join code: --join HOST[:PORT] CODE.");
        if (!joinCode(*given.code))
            return "Bad join code '" + *given.code + "' (the 6 digits the host shows).";
        o.code = *given.code;
    }
    return o;
}

}  // namespace net
