// Decoding the window's pictures, and refusing bytes that are not a whole JPEG.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "app/pictures.h"
#include "platform/jpeg.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes copyOf(std::span<const std::uint8_t> s) { return Bytes(s.begin(), s.end()); }

TEST(Jpeg, EmbeddedPicturesDecodeToTheirSizes) {
    const app::Pictures p = app::embeddedPictures();
    struct Case {
        const char* name;
        std::span<const std::uint8_t> bytes;
        int width, height;
    };
    const Case cases[] = {{"title", p.title, 400, 200},
                          {"heroLeft", p.heroLeft, 250, 350},
                          {"heroRight", p.heroRight, 250, 350},
                          {"cornerLeft", p.cornerLeft, 200, 200},
                          {"cornerRight", p.cornerRight, 200, 200}};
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

TEST(Jpeg, EveryPixelOrderHoldsTheSamePixels) {
    const app::Pictures p = app::embeddedPictures();
    const platform::Picture rgba = platform::decodeJpeg(p.heroLeft);
    const platform::Picture bgra = platform::decodeJpeg(p.heroLeft, platform::PixelOrder::Bgra);
    const platform::Picture rgb = platform::decodeJpeg(p.heroLeft, platform::PixelOrder::Rgb);
    for (const platform::Picture* other : {&bgra, &rgb}) {
        ASSERT_EQ(other->width, rgba.width);
        ASSERT_EQ(other->height, rgba.height);
    }
    ASSERT_EQ(bgra.bytesPerPixel, 4);
    ASSERT_EQ(rgb.bytesPerPixel, 3);
    const std::size_t count = static_cast<std::size_t>(rgba.width) * rgba.height;
    ASSERT_EQ(bgra.pixels.size(), count * 4);
    ASSERT_EQ(rgb.pixels.size(), count * 3);
    std::size_t differ = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint8_t* a = &rgba.pixels[i * 4];
        const std::uint8_t* b = &bgra.pixels[i * 4];
        const std::uint8_t* c = &rgb.pixels[i * 3];
        if (b[0] != a[2] || b[1] != a[1] || b[2] != a[0] || b[3] != 255 || c[0] != a[0] ||
            c[1] != a[1] || c[2] != a[2])
            ++differ;
    }
    EXPECT_EQ(differ, 0u);
    EXPECT_NE(bgra.pixels, rgba.pixels);  // the picture is not grey all over
}

TEST(Jpeg, BadInputThrowsWithTheReason) {
    const Bytes good = copyOf(app::embeddedPictures().title);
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
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            platform::decodeJpeg(c.bytes);
            ADD_FAILURE() << "decoded without an error";
        } catch (const platform::JpegError& e) {
            const std::string what = e.what();
            EXPECT_EQ(what.rfind(prefix, 0), 0u) << what;
            EXPECT_GT(what.size(), prefix.size()) << what;
            EXPECT_NE(what.find(c.reason), std::string::npos) << what;
        }
    }
}

TEST(Jpeg, DecodesAgainAfterAFailure) {
    // A failure must leave nothing behind that spoils the next decode.
    EXPECT_THROW(platform::decodeJpeg(Bytes{0xFF, 0xD8, 0xFF}), platform::JpegError);
    EXPECT_EQ(platform::decodeJpeg(app::embeddedPictures().cornerLeft).width, 200);
}

}  // namespace
