// The desktop's opener for web and mail addresses.
#pragma once

#include "platform/shell.h"

namespace qt {

class Shell final : public platform::Shell {
public:
    // The desktop decides how to show it; a failure to open is ignored, as the game wants.
    void open(const std::string& address, platform::ShowCommand show) override;
};

}  // namespace qt
