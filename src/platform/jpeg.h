// Decoding the window's JPEG pictures from memory with libjpeg, without Qt.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace platform {

// The order of the four bytes of a decoded pixel. Bgra is the memory layout of
// 0xFFRRGGBB words on a little-endian machine, which some renderers take as is.
enum class PixelOrder { Rgba, Bgra };

// Raised for bytes that are not a complete, valid JPEG picture.
struct JpegError : std::runtime_error {
    explicit JpegError(const std::string& what) : std::runtime_error(what) {}
};

// Reads a JPEG file held in memory row by row from the top, so a caller can use
// each row as it comes and keep none. A picture that libjpeg only warns about (a
// truncated or damaged file) is refused too: JpegError at the row where the damage
// is found, or at finish().
class JpegReader {
public:
    // Reads the header; throws JpegError for anything that is not a JPEG picture
    // of a sensible size. The bytes must outlive the reader.
    JpegReader(std::span<const std::uint8_t> bytes, PixelOrder order);
    ~JpegReader();
    JpegReader(const JpegReader&) = delete;
    JpegReader& operator=(const JpegReader&) = delete;

    int width() const;
    int height() const;
    std::size_t stride() const { return static_cast<std::size_t>(width()) * 4; }
    int rowsRead() const;

    // Decodes the next row into out, stride() bytes; only while rowsRead() < height().
    void readRow(std::uint8_t* out);
    // After the last row: reads the file to its end, where a truncated file is found.
    void finish();

private:
    struct Decompressor;
    std::unique_ptr<Decompressor> d_;
};

// A decoded picture: rows top to bottom, four bytes a pixel (R, G, B, 255), or
// (B, G, R, 255) when decoded in PixelOrder::Bgra.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;

    std::size_t stride() const { return static_cast<std::size_t>(width) * 4; }
};

// Decodes a whole picture.
Picture decodeJpeg(std::span<const std::uint8_t> bytes, PixelOrder order = PixelOrder::Rgba);

}  // namespace platform
