// The command-line options of a network game: --host [PORT], --listen ADDRESS,
// --join HOST[:PORT].
#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace app {

struct NetworkOptions {
    enum class Mode { Local, Host, Join };
    Mode mode = Mode::Local;
    std::string address;  // Host: the address to listen on (empty: all); Join: the host's name
    std::uint16_t port = 0;
};

inline constexpr const char* kNetworkUsage =
    "usage: quillor-torvel [--host [PORT] [--listen ADDRESS] | --join HOST[:PORT]]";

// The options from the arguments after the program's name; the reason when they are wrong.
std::variant<NetworkOptions, std::string> parseNetworkOptions(const std::vector<std::string>& args);

}  // namespace app
