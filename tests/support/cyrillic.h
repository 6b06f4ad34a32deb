// Whether a UTF-8 text holds a Cyrillic letter: what an English game must not show.
#pragma once

#include <cstdint>
#include <string_view>

namespace testing_support {

inline bool hasCyrillic(std::string_view utf8) {
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const auto b = static_cast<unsigned char>(utf8[i]);
        // U+0400..U+052F (Cyrillic and its supplement) begin with the lead bytes D0..D4.
        if (b >= 0xD0 && b <= 0xD4) return true;
    }
    return false;
}

}  // namespace testing_support
