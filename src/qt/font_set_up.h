// The desktop's font configuration (fontconfig's files and the list of the
// fonts installed) read on a thread of its own, started before the application
// object and the game are made: about half of what any Qt window with text does
// before its first frame, done while the program does the rest. Qt's font list,
// filled when the window takes its first font, then finds the configuration read.
#pragma once

#include <thread>

namespace qt {

class FontSetUp {
public:
    FontSetUp();
    // Waits for the thread.
    ~FontSetUp();
    FontSetUp(const FontSetUp&) = delete;
    FontSetUp& operator=(const FontSetUp&) = delete;

    // Returns once the configuration is read; before the first font is used.
    void wait();

private:
    std::thread reader_;
};

}  // namespace qt
