// Hands an address (a web page, a mailto: link) to the desktop; the result is ignored.
#pragma once

#include <string>

namespace platform {

enum class ShowCommand { Show, ShowNormal };

inline const char* showCommandName(ShowCommand c) {
    return c == ShowCommand::Show ? "SW_SHOW" : "SW_SHOWNORMAL";
}

class Shell {
public:
    virtual ~Shell() = default;
    // Performs the verb "open" on the address. Never reports a failure.
    virtual void open(const std::string& address, ShowCommand show) = 0;
};

}  // namespace platform
