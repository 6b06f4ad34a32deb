// A build-time tool: decodes JPEG pictures with the program's own decoder and
// writes a C++ source holding each as rows of 0xFFRRGGBB words, so the desktop
// window paints its pictures at start without decoding them (the words are the
// layout of a 32-bit RGB image on any byte order). Each starts on a page of its own,
// so the window can give back the pages it has painted from.
//   torvel_decode_pictures OUTPUT NAMESPACE name=picture.jpg ...
// For each name the source defines  std::span<const std::uint32_t> name_pixels().
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <span>
#include <sstream>
#include <string>
#include <vector>

#include "platform/jpeg.h"

int main(int argc, char** argv) {
    if (argc < 3) {
        std::cerr << "usage: torvel_decode_pictures OUTPUT NAMESPACE name=picture.jpg ...\n";
        return 2;
    }
    std::ostringstream body;
    body << "// Generated from the pictures in assets/ by torvel_decode_pictures; do not edit.\n"
            "#include <cstdint>\n#include <span>\n\nnamespace "
         << argv[2] << " {\n";
    for (int i = 3; i < argc; ++i) {
        const std::string entry = argv[i];
        const auto eq = entry.find('=');
        if (eq == std::string::npos || eq == 0) {
            std::cerr << "torvel_decode_pictures: not name=file: " << entry << '\n';
            return 2;
        }
        const std::string name = entry.substr(0, eq);
        const std::string path = entry.substr(eq + 1);
        std::ifstream in(path, std::ios::binary);
        const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
        if (!in.eof() && !in) {
            std::cerr << "torvel_decode_pictures: cannot read " << path << '\n';
            return 1;
        }
        platform::Picture picture;
        try {
            picture = platform::decodeJpeg(bytes, platform::PixelOrder::Rgba);
        } catch (const platform::JpegError& e) {
            std::cerr << "torvel_decode_pictures: " << path << ": " << e.what() << '\n';
            return 1;
        }
        const std::size_t words = static_cast<std::size_t>(picture.width) * static_cast<std::size_t>(picture.height);
        body << "// " << picture.width << " x " << picture.height << "\nalignas(4096) static const std::uint32_t "
             << name << "_words[" << words << "] = {\n";
        char word[16];
        for (std::size_t w = 0; w < words; ++w) {
            const std::uint8_t* p = &picture.pixels[w * 4];
            std::snprintf(word, sizeof word, "0xff%02x%02x%02xu,", p[0], p[1], p[2]);
            body << word << ((w + 1) % 12 == 0 ? "\n" : "");
        }
        body << "};\nstd::span<const std::uint32_t> " << name << "_pixels() { return {" << name << "_words, "
             << words << "}; }\n\n";
    }
    body << "}  // namespace " << argv[2] << '\n';
    const std::string text = body.str();
    std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
    out << text;
    out.close();
    if (!out) {
        std::cerr << "torvel_decode_pictures: cannot write " << argv[1] << '\n';
        return 1;
    }
    return 0;
}
