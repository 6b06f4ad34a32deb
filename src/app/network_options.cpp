// Reading --host, --listen and --join.
#include "app/network_options.h"

#include <algorithm>

#include "net/protocol.h"

namespace app {

namespace {

// Turns the network arguments into one NetworkOptions, or into a message at the first argument
// that does not fit. The loop takes an option together with its value, and the helpers check ports
// and split a host from its port. As --listen may come before --host, the two are matched only
// after the loop.
bool digitsOnly(const std::string& s) {
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// A TCP port: 1 to 65535, or 0 where the system may pick one.
bool readPort(const std::string& text, std::uint16_t& port, bool anyAllowed = false) {
    // At most five digits keeps stol from overflowing; 99999 still gets through here and falls to
    // the range check below.
    if (!digitsOnly(text) || text.size() > 5) return false;
    const long value = std::stol(text);
    if (value < (anyAllowed ? 0 : 1) || value > 65535) return false;
    port = static_cast<std::uint16_t>(value);
    return true;
}

// HOST, HOST:PORT, [IPV6] or [IPV6]:PORT; a bare IPv6 address has more than one colon.
bool readHostPort(const std::string& text, std::string& host, std::uint16_t& port) {
    port = net::kDefaultPort;
    if (!text.empty() && text.front() == '[') {
        const auto close = text.find(']');
        // For [::1]:7000 close is 4, so host becomes ::1 and rest :7000; a close of 1 means empty
        // brackets, which name no host.
        if (close == std::string::npos || close == 1) return false;
        host = text.substr(1, close - 1);
        const std::string rest = text.substr(close + 1);
        if (rest.empty()) return true;
        return rest.front() == ':' && readPort(rest.substr(1), port);
    }
    const auto colon = text.find(':');
    // Exactly one colon splits host from port: myhost:7000 gives myhost and 7000, while ::1 has
    // two and is taken whole, with the default port.
    if (colon != std::string::npos && text.find(':', colon + 1) == std::string::npos) {
        host = text.substr(0, colon);
        return !host.empty() && readPort(text.substr(colon + 1), port);
    }
    host = text;
    // A leading dash is refused, so --join followed by another option does not take that option as
    // its host.
    return !host.empty() && host.front() != '-';
}

}  // namespace

std::variant<NetworkOptions, std::string> parseNetworkOptions(const std::vector<std::string>& args) {
    NetworkOptions o;
    bool listen = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        const bool hasNext = i + 1 < args.size();
        if (a == "--host") {
            if (o.mode != NetworkOptions::Mode::Local) return std::string("--host and --join go alone, once");
            o.mode = NetworkOptions::Mode::Host;
            o.port = net::kDefaultPort;
            // The port is optional: a next argument that is not all digits stays for the loop to
            // read on its own.
            if (hasNext && digitsOnly(args[i + 1])) {
                if (!readPort(args[++i], o.port, true))
                    return "bad port: " + args[i] + " (1 to 65535, or 0 for any free one)";
            }
        } else if (a == "--listen") {
            if (!hasNext || args[i + 1].empty() || args[i + 1].front() == '-')
                return std::string("--listen needs an address");
            if (listen) return std::string("--listen goes once");
            listen = true;
            std::string address = args[++i];
            // [::1] as well as ::1.
            if (address.size() > 2 && address.front() == '[' && address.back() == ']')
                address = address.substr(1, address.size() - 2);
            o.address = address;
        } else if (a == "--join") {
            if (o.mode != NetworkOptions::Mode::Local) return std::string("--host and --join go alone, once");
            if (!hasNext) return std::string("--join needs HOST[:PORT]");
            o.mode = NetworkOptions::Mode::Join;
            if (!readHostPort(args[++i], o.address, o.port)) return "bad address: " + args[i] + " (HOST[:PORT])";
        } else {
            return "unknown argument: " + a;
        }
    }
    if (listen && o.mode != NetworkOptions::Mode::Host) return std::string("--listen goes with --host");
    if (o.mode == NetworkOptions::Mode::Join && listen) return std::string("--listen goes with --host");
    return o;
}

}  // namespace app
