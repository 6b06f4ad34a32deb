// fontconfig is safe to initialise from any thread: its current configuration,
// once loaded, is the one Qt's font database asks for.
#include "qt/font_set_up.h"

#include <fontconfig/fontconfig.h>

#include <system_error>

namespace qt {

FontSetUp::FontSetUp() {
    try {
        reader_ = std::thread([] { FcInit(); });
    } catch (const std::system_error&) {
        // No thread to be had: Qt reads the configuration itself, as it always can.
    }
}

FontSetUp::~FontSetUp() { wait(); }

void FontSetUp::wait() {
    if (reader_.joinable()) reader_.join();
}

}  // namespace qt
