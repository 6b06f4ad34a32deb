// Decoding the window's JPEG pictures from memory with libjpeg, without Qt.
#pragma once

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace platform {

// The bytes of a decoded pixel. Rgb is what a JPEG holds, three bytes and nothing
// lost; Bgra is the memory layout of 0xFFRRGGBB words on a little-endian machine,
// which some renderers take as is.
enum class PixelOrder { Rgba, Bgra, Rgb };

// A decoded picture: rows top to bottom, without padding; a pixel is (R, G, B, 255),
// (B, G, R, 255) or (R, G, B), as the order asked for.
struct Picture {
    int width = 0;
    int height = 0;
    int bytesPerPixel = 4;
    std::vector<std::uint8_t> pixels;

    std::size_t stride() const { return static_cast<std::size_t>(width) * bytesPerPixel; }
};

// Raised for bytes that are not a complete, valid JPEG picture.
struct JpegError : std::runtime_error {
    explicit JpegError(const std::string& what) : std::runtime_error(what) {}
};

// Decodes a whole JPEG file held in memory. A picture that libjpeg only warns
// about (a truncated or damaged file) is rejected too, so nothing half-drawn is shown.
Picture decodeJpeg(std::span<const std::uint8_t> bytes, PixelOrder order = PixelOrder::Rgba);

}  // namespace platform
