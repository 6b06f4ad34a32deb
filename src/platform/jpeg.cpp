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
constexpr long kMaxMemory = 1024L * 1024 * 1024;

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

// Reads the header only: nothing is set aside for the picture yet, so its size
// can be checked first.
bool readHeader(jpeg_decompress_struct* cinfo, ErrorManager* err, const std::uint8_t* data,
                unsigned long size, J_COLOR_SPACE space) {
    if (setjmp(err->jump)) return false;
    jpeg_mem_src(cinfo, data, size);
    jpeg_read_header(cinfo, TRUE);
    cinfo->out_color_space = space;
    jpeg_calc_output_dimensions(cinfo);
    return true;
}

// Sets up decompression, which for a progressive file allocates the whole picture's coefficients.
bool start(jpeg_decompress_struct* cinfo, ErrorManager* err) {
    if (setjmp(err->jump)) return false;
    jpeg_start_decompress(cinfo);
    return true;
}

// Sets *rows to the rows decoded: 1, or 0 where only a suspending source could stop.
bool readScanline(jpeg_decompress_struct* cinfo, ErrorManager* err, std::uint8_t* out,
                  unsigned* rows) {
    if (setjmp(err->jump)) return false;
    JSAMPROW row = out;
    *rows = jpeg_read_scanlines(cinfo, &row, 1);
    return true;
}

bool finishReading(jpeg_decompress_struct* cinfo, ErrorManager* err) {
    if (setjmp(err->jump)) return false;
    jpeg_finish_decompress(cinfo);
    return true;
}

}  // namespace

// Releases libjpeg's memory whichever way decoding ends (bad_alloc included).
struct JpegReader::Decompressor {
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

JpegReader::JpegReader(std::span<const std::uint8_t> bytes, PixelOrder order)
    : d_(std::make_unique<Decompressor>()) {
    d_->created = create(&d_->cinfo, &d_->err);
    d_->check(d_->created);
    // A bound on what libjpeg may set aside for one picture, beyond any picture
    // of the window: it refuses the rest instead of asking the system for it.
    d_->cinfo.mem->max_memory_to_use = kMaxMemory;
    const J_COLOR_SPACE space = order == PixelOrder::Bgra ? JCS_EXT_BGRA : JCS_EXT_RGBA;
    // An empty buffer is refused by jpeg_mem_src itself ("Empty input file").
    d_->check(readHeader(&d_->cinfo, &d_->err, bytes.data(), static_cast<unsigned long>(bytes.size()), space));
    if (d_->cinfo.output_components != 4) d_->fail("unexpected pixel layout");
    const std::uint64_t pixels =
        static_cast<std::uint64_t>(d_->cinfo.output_width) * d_->cinfo.output_height;
    if (pixels == 0 || pixels > kMaxPixels) d_->fail("picture size out of range");
    d_->check(start(&d_->cinfo, &d_->err));
}

JpegReader::~JpegReader() = default;

int JpegReader::width() const { return static_cast<int>(d_->cinfo.output_width); }
int JpegReader::height() const { return static_cast<int>(d_->cinfo.output_height); }
int JpegReader::rowsRead() const { return static_cast<int>(d_->cinfo.output_scanline); }

void JpegReader::readRow(std::uint8_t* out) {
    if (rowsRead() >= height()) d_->fail("no rows left");
    unsigned rows = 0;
    d_->check(readScanline(&d_->cinfo, &d_->err, out, &rows));
    if (rows != 1) d_->fail("no row decoded");
}

void JpegReader::finish() {
    if (rowsRead() < height()) d_->fail("rows left unread");
    d_->check(finishReading(&d_->cinfo, &d_->err));
}

Picture decodeJpeg(std::span<const std::uint8_t> bytes, PixelOrder order) {
    JpegReader reader(bytes, order);
    Picture picture;
    picture.width = reader.width();
    picture.height = reader.height();
    picture.pixels.resize(picture.stride() * static_cast<std::size_t>(picture.height));
    for (int y = 0; y < picture.height; ++y) reader.readRow(picture.pixels.data() + picture.stride() * static_cast<std::size_t>(y));
    reader.finish();
    return picture;
}

}  // namespace platform
