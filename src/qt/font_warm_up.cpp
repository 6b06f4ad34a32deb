#include "qt/font_warm_up.h"

#include <fontconfig/fontconfig.h>

#include <system_error>

namespace qt {

FontWarmUp::FontWarmUp() {
    try {
        // FcInit may run in two threads at once: fontconfig keeps the first
        // configuration made and drops the other.
        thread_ = std::thread([] { FcInit(); });
    } catch (const std::system_error&) {
        // No thread to spare: the first font starts fontconfig itself.
    }
}

FontWarmUp::~FontWarmUp() { wait(); }

void FontWarmUp::wait() {
    if (thread_.joinable()) thread_.join();
}

}  // namespace qt
