// Fontconfig's start: reading its configuration and the font caches takes a few
// milliseconds, the first time anything asks for a font. A thread does it while
// the application object and the game are made; the window waits for it before
// its first font.
#pragma once

#include <thread>

namespace qt {

class FontWarmUp {
public:
    FontWarmUp();
    ~FontWarmUp();
    FontWarmUp(const FontWarmUp&) = delete;
    FontWarmUp& operator=(const FontWarmUp&) = delete;

    // Returns once fontconfig is ready; at once when it already is.
    void wait();

private:
    std::thread thread_;
};

}  // namespace qt
