// Painting decodes the picture from its top down to the last row asked for (a
// JPEG is read in order), and hands the rows to the painter in strips of a few
// rows, so no more than a strip is ever held. The first paint and a return to
// the screen decode a picture once each; the rest comes from the window's buffer.
// A picture handed over decoded is painted from its rows in the same strips.
// Damage in the picture's data (its header was read when the window was made) is
// found here: it ends the game with the error box, as a failing handler does.
#include "qt/picture_view.h"

#include <QImage>
#include <QPainter>
#include <QPaintEvent>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <new>

#include "platform/jpeg.h"
#include "qt/application.h"

namespace qt {

namespace {

constexpr int kStripRows = 16;

std::uintptr_t pageSize() {
    static const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    return page;
}

// The start of the memory page that holds this byte.
std::uintptr_t pageOf(const uchar* byte) { return reinterpret_cast<std::uintptr_t>(byte) / pageSize() * pageSize(); }

// The pages from begin up to the one that holds end leave the process's memory.
// Only for bytes never written (the pictures decoded into the executable): the
// pages are read from its file again when they are next read.
void givePagesBack(std::uintptr_t begin, std::uintptr_t end) {
    if (end > begin) madvise(reinterpret_cast<void*>(begin), end - begin, MADV_DONTNEED);
}

}  // namespace

PictureView::PictureView(std::span<const std::uint8_t> jpeg, QSize size,
                         std::span<const std::uint8_t> jpeg2x, std::span<const std::uint32_t> pixels,
                         QWidget* parent)
    : ClickableLabel(parent), jpeg_(jpeg), size_(size), jpeg2x_(jpeg2x),
      pixels_(pixels.size() == static_cast<std::size_t>(size.width()) * static_cast<std::size_t>(size.height())
                  ? pixels
                  : std::span<const std::uint32_t>()) {}

int PictureView::pictureScale() const { return devicePixelRatioF() * scale_ > 1 && !jpeg2x_.empty() ? 2 : 1; }

void PictureView::paintEvent(QPaintEvent* event) {
    const int scale = pictureScale();
    // The damaged part in the design's pixels, where the window is drawn larger.
    const QRect damaged = scale_ == 1 ? event->rect()
                                      : QRectF(QPointF(event->rect().topLeft()) / scale_,
                                               QSizeF(event->rect().size()) / scale_).toAlignedRect();
    // In the picture's own pixels.
    const QRect area(((damaged & QRect(QPoint(), size_)).topLeft()) * scale,
                     (damaged & QRect(QPoint(), size_)).size() * scale);
    if (area.isEmpty()) return;
    QPainter painter(this);
    if (scale_ != 1) {
        painter.scale(scale_, scale_);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
    }
    if (scale == 1 && !pixels_.empty()) {
        // The same strips as the decoding below draws, read in place; the pages a
        // strip has been painted from are given back (read-only pages of the
        // executable, read again from its file when painted again), so no more
        // than a strip of the picture is held here either.
        const auto* rows = reinterpret_cast<const uchar*>(pixels_.data());
        const qsizetype stride = static_cast<qsizetype>(size_.width()) * 4;
        // A page read brings its neighbours in too, those given back already among
        // them: each strip gives back all the area's pages above it again.
        const std::uintptr_t first = pageOf(rows + area.top() * stride);
        for (int top = area.top(); top <= area.bottom(); top += kStripRows) {
            const int filled = std::min(kStripRows, area.bottom() + 1 - top);
            const QImage strip(rows + top * stride, size_.width(), filled, stride, QImage::Format_RGB32);
            // Drawn at once: the window's buffer is an image the painter draws into as told.
            painter.drawImage(QPointF(area.left(), top), strip, QRect(area.left(), 0, area.width(), filled));
            givePagesBack(first, pageOf(rows + (top + filled) * stride));
        }
        // The last page too (the rest of it is read-only data as well).
        givePagesBack(first, pageOf(rows + (area.bottom() + 1) * stride - 1) + pageSize());
        return;
    }
    try {
        // In the layout of the window's own pixels, so the strips are copied as they are.
        constexpr bool little = Q_BYTE_ORDER == Q_LITTLE_ENDIAN;
        platform::JpegReader reader(scale == 2 ? jpeg2x_ : jpeg_,
                                    little ? platform::PixelOrder::Bgra : platform::PixelOrder::Rgba);
        QImage strip(reader.width(), kStripRows, little ? QImage::Format_RGB32 : QImage::Format_RGBX8888);
        if (strip.isNull()) throw std::bad_alloc();
        strip.setDevicePixelRatio(scale);
        int top = area.top();  // the picture's row in the strip's first line
        int filled = 0;
        const auto flush = [&] {
            painter.drawImage(QPointF(QPointF(area.left(), top) / scale), strip,
                              QRect(area.left(), 0, area.width(), filled));
            top += filled;
            filled = 0;
        };
        // The rows above the area are decoded into the strip's first line and left there.
        while (reader.rowsRead() < area.top()) reader.readRow(strip.scanLine(0));
        while (reader.rowsRead() <= area.bottom()) {
            reader.readRow(strip.scanLine(filled));
            if (++filled == kStripRows) flush();
        }
        if (filled > 0) flush();
    } catch (...) {
        deferException(std::current_exception());
    }
}

}  // namespace qt
