// JPEG decoding with libjpeg. libjpeg reports errors by calling error_exit,
// which must not return; ours records the message and longjmps back into the
// stage that was running. The stages that set the jump point hold no objects
// with destructors, and no C++ exception ever passes through libjpeg's frames:
// the error is thrown only once control is back in plain C++ code.
#include "platform/jpeg.h"

#include <csetjmp>
#include <cstdio>
#include <cstring>

#include <jpeglib.h>

namespace platform {

namespace {

// Larger than any picture of the window by far; a damaged header that claims
// more is refused before memory is set aside for it.
constexpr std::uint64_t kMaxPixels = 64ull * 1024 * 1024;

struct ErrorManager {
    jpeg_error_mgr pub;  // first, so libjpeg's pointer to it is a pointer to the whole
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
    char warning[JMSG_LENGTH_MAX];
};

ErrorManager& manager(j_common_ptr cinfo) { return *reinterpret_cast<ErrorManager*>(cinfo->err); }

[[noreturn]] void onError(j_common_ptr cinfo) {
    ErrorManager& err = manager(cinfo);
    (*cinfo->err->format_message)(cinfo, err.message);
    std::longjmp(err.jump, 1);
}

// Level -1 is a warning (a truncated file, corrupt data); higher levels are
// trace messages, which are ignored. The first warning is kept for the error.
void onMessage(j_common_ptr cinfo, int level) {
    if (level >= 0) return;
    ErrorManager& err = manager(cinfo);
    if (cinfo->err->num_warnings == 0) (*cinfo->err->format_message)(cinfo, err.warning);
    ++cinfo->err->num_warnings;
}

// Each stage returns false when libjpeg gave up, with the reason in err.message.
bool create(jpeg_decompress_struct* cinfo, ErrorManager* err) {
    if (setjmp(err->jump)) return false;
    jpeg_create_decompress(cinfo);
    return true;
}

bool start(jpeg_decompress_struct* cinfo, ErrorManager* err, const std::uint8_t* data,
           unsigned long size, J_COLOR_SPACE space) {
    if (setjmp(err->jump)) return false;
    jpeg_mem_src(cinfo, data, size);
    jpeg_read_header(cinfo, TRUE);
    cinfo->out_color_space = space;
    jpeg_start_decompress(cinfo);
    return true;
}

bool readRows(jpeg_decompress_struct* cinfo, ErrorManager* err, std::uint8_t* out,
              std::size_t stride) {
    if (setjmp(err->jump)) return false;
    while (cinfo->output_scanline < cinfo->output_height) {
        JSAMPROW row = out + static_cast<std::size_t>(cinfo->output_scanline) * stride;
        jpeg_read_scanlines(cinfo, &row, 1);
    }
    jpeg_finish_decompress(cinfo);
    return true;
}

// Releases libjpeg's memory whichever way decoding ends (bad_alloc included).
struct Decompressor {
    jpeg_decompress_struct cinfo;
    ErrorManager err;
    bool created = false;

    Decompressor() {
        std::memset(&cinfo, 0, sizeof cinfo);
        std::memset(&err, 0, sizeof err);
        cinfo.err = jpeg_std_error(&err.pub);
        err.pub.error_exit = onError;
        err.pub.emit_message = onMessage;
    }
    ~Decompressor() {
        if (created) jpeg_destroy_decompress(&cinfo);
    }
    Decompressor(const Decompressor&) = delete;
    Decompressor& operator=(const Decompressor&) = delete;

    [[noreturn]] void fail(const char* reason) const {
        throw JpegError(std::string("cannot decode picture: ") + reason);
    }
    void check(bool ok) const {
        if (!ok) fail(err.message);
        if (err.pub.num_warnings > 0) fail(err.warning);
    }
};

}  // namespace

Picture decodeJpeg(std::span<const std::uint8_t> bytes, PixelOrder order) {
    Decompressor d;
    d.created = create(&d.cinfo, &d.err);
    d.check(d.created);
    // An empty buffer is refused by jpeg_mem_src itself ("Empty input file").
    const J_COLOR_SPACE space = order == PixelOrder::Rgb    ? JCS_RGB
                                : order == PixelOrder::Bgra ? JCS_EXT_BGRA
                                                            : JCS_EXT_RGBA;
    d.check(start(&d.cinfo, &d.err, bytes.data(), static_cast<unsigned long>(bytes.size()), space));
    const int bytesPerPixel = order == PixelOrder::Rgb ? 3 : 4;
    if (d.cinfo.output_components != bytesPerPixel) d.fail("unexpected pixel layout");
    const std::uint64_t pixels =
        static_cast<std::uint64_t>(d.cinfo.output_width) * d.cinfo.output_height;
    if (pixels == 0 || pixels > kMaxPixels) d.fail("picture size out of range");

    Picture picture;
    picture.width = static_cast<int>(d.cinfo.output_width);
    picture.height = static_cast<int>(d.cinfo.output_height);
    picture.bytesPerPixel = bytesPerPixel;
    picture.pixels.resize(picture.stride() * static_cast<std::size_t>(picture.height));
    d.check(readRows(&d.cinfo, &d.err, picture.pixels.data(), picture.stride()));
    return picture;
}

}  // namespace platform
