// The five pictures of the window (JPEG bytes, and decoded in the desktop program)
// and its icon (raw pixels).
#pragma once

#include <cstdint>
#include <span>

#include "ui/form.h"

namespace window {

struct Pictures {
    std::span<const std::uint8_t> title;        // Label2, 400 x 200
    std::span<const std::uint8_t> heroLeft;     // Image2, 250 x 350
    std::span<const std::uint8_t> heroRight;    // Image1, 250 x 350
    std::span<const std::uint8_t> cornerLeft;   // Image4, 200 x 200
    std::span<const std::uint8_t> cornerRight;  // Image3, 200 x 200
    ui::Icon icon;                              // the window's, raw pixels
    // The same at twice the width and height, for screens of two device pixels a pixel.
    std::span<const std::uint8_t> title2x;
    std::span<const std::uint8_t> heroLeft2x;
    std::span<const std::uint8_t> heroRight2x;
    std::span<const std::uint8_t> cornerLeft2x;
    std::span<const std::uint8_t> cornerRight2x;
    // Pictures decoded ahead (in the desktop program; none in the page), each
    // beside the JPEG bytes it was decoded from.
    struct Decoded {
        std::span<const std::uint8_t> jpeg;
        std::span<const std::uint32_t> pixels;  // rows of 0xFFRRGGBB words
    };
    std::span<const Decoded> decoded;

    // The rows decoded from exactly these bytes, or none: a picture replaced by
    // other bytes is decoded from its own.
    std::span<const std::uint32_t> pixelsOf(std::span<const std::uint8_t> jpeg) const {
        for (const Decoded& d : decoded)
            if (d.jpeg.data() == jpeg.data() && d.jpeg.size() == jpeg.size()) return d.pixels;
        return {};
    }
};

// The pictures stored in the executable.
Pictures embeddedPictures();

}  // namespace window
