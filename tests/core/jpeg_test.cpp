// Decoding the window's pictures, and refusing bytes that are not a whole JPEG.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include <cstdio>
#include <jpeglib.h>

#include "platform/jpeg.h"
#include "window/pictures.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes copyOf(std::span<const std::uint8_t> s) { return Bytes(s.begin(), s.end()); }

// Reads every row, keeping one at a time, as the window paints a picture.
void readAllRows(std::span<const std::uint8_t> bytes) {
    platform::JpegReader reader(bytes, platform::PixelOrder::Rgba);
    std::vector<std::uint8_t> row(reader.stride());
    while (reader.rowsRead() < reader.height()) reader.readRow(row.data());
    reader.finish();
}

TEST(Jpeg, EmbeddedPicturesDecodeToTheirSizes) {
    const window::Pictures p = window::embeddedPictures();
    struct Case {
        const char* name;
        std::span<const std::uint8_t> bytes;
        int width, height;
    };
    const Case cases[] = {{"title", p.title, 400, 200},
                          {"heroLeft", p.heroLeft, 250, 350},
                          {"heroRight", p.heroRight, 250, 350},
                          {"cornerLeft", p.cornerLeft, 200, 200},
                          {"cornerRight", p.cornerRight, 200, 200},
                          {"title2x", p.title2x, 800, 400},
                          {"heroLeft2x", p.heroLeft2x, 500, 700},
                          {"heroRight2x", p.heroRight2x, 500, 700},
                          {"cornerLeft2x", p.cornerLeft2x, 400, 400},
                          {"cornerRight2x", p.cornerRight2x, 400, 400}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const platform::Picture pic = platform::decodeJpeg(c.bytes);
        EXPECT_EQ(pic.width, c.width);
        EXPECT_EQ(pic.height, c.height);
        ASSERT_EQ(pic.pixels.size(), static_cast<std::size_t>(c.width) * c.height * 4);
        // Every pixel is opaque, and the picture is not one flat colour.
        bool opaque = true;
        bool varied = false;
        for (std::size_t i = 0; i < pic.pixels.size(); i += 4) {
            opaque = opaque && pic.pixels[i + 3] == 255;
            varied = varied || pic.pixels[i] != pic.pixels[0] || pic.pixels[i + 1] != pic.pixels[1] ||
                     pic.pixels[i + 2] != pic.pixels[2];
        }
        EXPECT_TRUE(opaque);
        EXPECT_TRUE(varied);
    }
}

// The program paints the pictures from rows decoded when it was built: they are
// the decoder's, pixel for pixel, and each belongs to its own picture's bytes.
TEST(Jpeg, PicturesDecodedAheadAreTheDecodersRows) {
    const window::Pictures p = window::embeddedPictures();
    const std::span<const std::uint8_t> pictures[] = {p.title, p.heroLeft, p.heroRight, p.cornerLeft, p.cornerRight};
    for (const auto bytes : pictures) {
        const platform::Picture pic = platform::decodeJpeg(bytes);
        const std::span<const std::uint32_t> rows = p.pixelsOf(bytes);
        ASSERT_EQ(rows.size(), static_cast<std::size_t>(pic.width) * pic.height);
        std::size_t off = 0;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const std::uint8_t* q = &pic.pixels[i * 4];
            off += rows[i] != (0xff000000u | std::uint32_t{q[0]} << 16 | std::uint32_t{q[1]} << 8 | q[2]);
        }
        EXPECT_EQ(off, 0u);
    }
    // Bytes of another picture, or a copy, have no rows decoded ahead.
    const Bytes copy = copyOf(p.title);
    EXPECT_TRUE(p.pixelsOf(copy).empty());
    EXPECT_TRUE(p.pixelsOf(p.title2x).empty());
    EXPECT_TRUE(p.pixelsOf(p.title.first(p.title.size() / 2)).empty());
}

TEST(Jpeg, BgraOrderHoldsTheSamePixelsWithRedAndBlueSwapped) {
    const window::Pictures p = window::embeddedPictures();
    const platform::Picture rgba = platform::decodeJpeg(p.heroLeft);
    const platform::Picture bgra = platform::decodeJpeg(p.heroLeft, platform::PixelOrder::Bgra);
    ASSERT_EQ(bgra.width, rgba.width);
    ASSERT_EQ(bgra.height, rgba.height);
    ASSERT_EQ(bgra.pixels.size(), rgba.pixels.size());
    std::size_t differ = 0;
    for (std::size_t i = 0; i < rgba.pixels.size(); i += 4)
        if (bgra.pixels[i] != rgba.pixels[i + 2] || bgra.pixels[i + 1] != rgba.pixels[i + 1] ||
            bgra.pixels[i + 2] != rgba.pixels[i] || bgra.pixels[i + 3] != 255)
            ++differ;
    EXPECT_EQ(differ, 0u);
    EXPECT_NE(bgra.pixels, rgba.pixels);  // the picture is not grey all over
}

TEST(Jpeg, BadInputThrowsWithTheReason) {
    const Bytes good = copyOf(window::embeddedPictures().title);
    const std::string prefix = "cannot decode picture: ";

    Bytes truncated(good.begin(), good.begin() + static_cast<long>(good.size() / 2));
    Bytes badHeader = good;
    // The start-of-frame marker's precision byte: 8 is the only one libjpeg accepts here.
    for (std::size_t i = 0; i + 4 < badHeader.size(); ++i)
        if (badHeader[i] == 0xFF && badHeader[i + 1] == 0xC0) {
            badHeader[i + 4] = 3;
            break;
        }
    ASSERT_NE(badHeader, good);
    Bytes garbage(500);
    for (std::size_t i = 0; i < garbage.size(); ++i) garbage[i] = static_cast<std::uint8_t>(i * 37 + 11);
    Bytes noMarkers(good.begin(), good.begin() + 2);  // only the start-of-image marker

    struct Case {
        const char* name;
        Bytes bytes;
        const char* reason;  // a part of libjpeg's message
    };
    const Case cases[] = {{"empty", {}, "Empty input file"},
                          {"garbage", garbage, "Not a JPEG file"},
                          {"truncated", truncated, "Premature end of JPEG file"},
                          {"start of image only", noMarkers, "contains no image"},
                          {"corrupted header", badHeader, "precision"}};
    // The whole decode and a reading row by row refuse alike.
    for (const Case& c : cases)
        for (const bool whole : {true, false}) {
            SCOPED_TRACE(std::string(c.name) + (whole ? ", whole" : ", checked"));
            try {
                if (whole) platform::decodeJpeg(c.bytes);
                else readAllRows(c.bytes);
                ADD_FAILURE() << "decoded without an error";
            } catch (const platform::JpegError& e) {
                const std::string what = e.what();
                EXPECT_EQ(what.rfind(prefix, 0), 0u) << what;
                EXPECT_GT(what.size(), prefix.size()) << what;
                EXPECT_NE(what.find(c.reason), std::string::npos) << what;
            }
        }
}

namespace {

// A small grey progressive JPEG, made with libjpeg.
Bytes progressiveJpeg(int size) {
    jpeg_compress_struct cinfo{};
    jpeg_error_mgr err{};
    cinfo.err = jpeg_std_error(&err);
    jpeg_create_compress(&cinfo);
    unsigned char* buffer = nullptr;
    unsigned long length = 0;
    jpeg_mem_dest(&cinfo, &buffer, &length);
    cinfo.image_width = static_cast<JDIMENSION>(size);
    cinfo.image_height = static_cast<JDIMENSION>(size);
    cinfo.input_components = 3;
    cinfo.in_color_space = JCS_RGB;
    jpeg_set_defaults(&cinfo);
    jpeg_simple_progression(&cinfo);
    jpeg_start_compress(&cinfo, TRUE);
    std::vector<JSAMPLE> row(static_cast<std::size_t>(size) * 3, 128);
    while (cinfo.next_scanline < cinfo.image_height) {
        JSAMPROW r = row.data();
        jpeg_write_scanlines(&cinfo, &r, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    Bytes bytes(buffer, buffer + length);
    std::free(buffer);
    return bytes;
}

}  // namespace

// A progressive file sets aside its whole picture when decompression starts, so a
// header claiming 30000 x 30000 must be refused as soon as it is read, before that.
TEST(Jpeg, AHugeProgressivePictureIsRefusedBeforeDecompressionStarts) {
    const Bytes small = progressiveJpeg(16);
    EXPECT_EQ(platform::decodeJpeg(small).width, 16);

    Bytes huge = small;
    bool patched = false;
    for (std::size_t i = 0; i + 8 < huge.size() && !patched; ++i)
        if (huge[i] == 0xFF && huge[i + 1] == 0xC2) {  // start of a progressive frame
            for (const std::size_t at : {i + 5, i + 7}) {  // height, then width
                huge[at] = 30000 >> 8;
                huge[at + 1] = 30000 & 0xFF;
            }
            patched = true;
        }
    ASSERT_TRUE(patched);
    try {
        const platform::JpegReader reader(huge, platform::PixelOrder::Rgba);
        ADD_FAILURE() << "a 30000 x 30000 header was accepted";
    } catch (const platform::JpegError& e) {
        EXPECT_STREQ(e.what(), "cannot decode picture: picture size out of range");
    }
}

// Row by row, as the window paints: the same rows as a whole decode, in order, and
// no reading past the last row or finishing before it.
TEST(Jpeg, TheReaderGivesTheRowsInOrder) {
    const window::Pictures p = window::embeddedPictures();
    const platform::Picture whole = platform::decodeJpeg(p.title, platform::PixelOrder::Bgra);
    platform::JpegReader reader(p.title, platform::PixelOrder::Bgra);
    EXPECT_EQ(reader.width(), whole.width);
    EXPECT_EQ(reader.height(), whole.height);
    ASSERT_EQ(reader.stride(), whole.stride());
    std::vector<std::uint8_t> row(reader.stride());
    EXPECT_THROW(reader.finish(), platform::JpegError);
    int differ = 0;
    for (int y = 0; y < whole.height; ++y) {
        ASSERT_EQ(reader.rowsRead(), y);
        reader.readRow(row.data());
        differ += !std::equal(row.begin(), row.end(), whole.pixels.begin() + static_cast<long>(whole.stride() * y));
    }
    EXPECT_EQ(differ, 0);
    EXPECT_THROW(reader.readRow(row.data()), platform::JpegError);
    EXPECT_NO_THROW(reader.finish());

    // A reader left halfway releases what it holds (the sanitizer build would tell).
    platform::JpegReader halfway(p.heroLeft, platform::PixelOrder::Rgba);
    std::vector<std::uint8_t> wide(halfway.stride());
    for (int y = 0; y < halfway.height() / 2; ++y) halfway.readRow(wide.data());
}

TEST(Jpeg, DecodesAgainAfterAFailure) {
    // A failure must leave nothing behind that spoils the next decode.
    EXPECT_THROW(platform::decodeJpeg(Bytes{0xFF, 0xD8, 0xFF}), platform::JpegError);
    EXPECT_EQ(platform::decodeJpeg(window::embeddedPictures().cornerLeft).width, 200);
}

}  // namespace
