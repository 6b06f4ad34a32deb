// The network game's part of the command line: --host [PORT], --listen ADDRESS,
// --join HOST[:PORT] CODE, checked without Qt.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>

namespace net {

struct NetworkOptions {
    enum class Mode { Local, Host, Join };
    Mode mode = Mode::Local;
    std::string address;  // Host: the address to listen on (empty: all); Join: the host's name
    std::uint16_t port = 0;
    std::string code;     // Join: the host's join code
};

// What was given: --host (with the PORT after it, if any), --listen's and --join's
// values, and the join code after --join's address. The options, or the reason they are wrong, in one line.
struct NetworkArguments {
    bool host = false;
    std::optional<std::string> port;
    std::optional<std::string> listen;
    std::optional<std::string> join;
    std::optional<std::string> code;  // the word after --join's address
};
std::variant<NetworkOptions, std::string> networkOptions(const NetworkArguments& given);

}  // namespace net
