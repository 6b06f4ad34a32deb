// Painting decodes the picture from its top down to the last row asked for (a
// JPEG is read in order), and hands the rows to the painter in strips of a few
// rows, so no more than a strip is ever held. The first paint and a return to
// the screen decode a picture once each; the rest comes from the window's buffer.
// Damage in the picture's data (its header was read when the window was made) is
// found here: it ends the game with the error box, as a failing handler does.
// A picture decoded ahead fails at the same rows as one decoded here.
#include "qt/picture_view.h"

#include <QPainter>
#include <QPaintEvent>
#include <new>
#include <system_error>

#include "platform/jpeg.h"
#include "qt/application.h"

namespace qt {

namespace {

constexpr int kStripRows = 16;
// In the layout of the window's own pixels, so the rows are copied as they are.
constexpr bool kLittle = Q_BYTE_ORDER == Q_LITTLE_ENDIAN;
constexpr platform::PixelOrder kOrder = kLittle ? platform::PixelOrder::Bgra : platform::PixelOrder::Rgba;
constexpr QImage::Format kFormat = kLittle ? QImage::Format_RGB32 : QImage::Format_RGBX8888;

}  // namespace

PictureView::PictureView(std::span<const std::uint8_t> jpeg, QSize size,
                         std::span<const std::uint8_t> jpeg2x, QWidget* parent)
    : ClickableLabel(parent), jpeg_(jpeg), size_(size), jpeg2x_(jpeg2x) {
    if (parent == nullptr || parent->window()->isVisible()) return;
    aheadScale_ = pictureScale();
    try {
        ahead_ = std::async(std::launch::async, &PictureView::decodeAhead,
                            aheadScale_ == 2 ? jpeg2x_ : jpeg_, aheadScale_);
    } catch (const std::system_error&) {
        // No thread to spare: the first paint decodes it.
    }
}

PictureView::Decoded PictureView::decodeAhead(std::span<const std::uint8_t> jpeg, int scale) {
    Decoded d;
    try {
        platform::JpegReader reader(jpeg, kOrder);
        d.image = QImage(reader.width(), reader.height(), kFormat);
        if (d.image.isNull()) throw std::bad_alloc();
        d.image.setDevicePixelRatio(scale);
        while (d.rows < reader.height()) {
            reader.readRow(d.image.scanLine(d.rows));
            ++d.rows;
        }
    } catch (...) {
        d.error = std::current_exception();
    }
    return d;
}

bool PictureView::paintDecoded(QPainter& painter, const QRect& area, int scale) {
    if (!ahead_.valid()) return false;
    Decoded d = ahead_.get();  // and the pixels go with this paint
    if (scale != aheadScale_) return false;
    if (area.bottom() >= d.rows) {
        if (d.error) std::rethrow_exception(d.error);
        return false;
    }
    painter.drawImage(QPointF(QPointF(area.topLeft()) / scale), d.image, area);
    return true;
}

void PictureView::hideEvent(QHideEvent* event) {
    // Not painted before it was hidden: a later paint decodes it again.
    if (ahead_.valid()) ahead_.get();
    ClickableLabel::hideEvent(event);
}

int PictureView::pictureScale() const { return devicePixelRatioF() > 1 && !jpeg2x_.empty() ? 2 : 1; }

void PictureView::paintEvent(QPaintEvent* event) {
    const int scale = pictureScale();
    // In the picture's own pixels.
    const QRect area(((event->rect() & QRect(QPoint(), size_)).topLeft()) * scale,
                     (event->rect() & QRect(QPoint(), size_)).size() * scale);
    if (area.isEmpty()) return;
    QPainter painter(this);
    try {
        if (paintDecoded(painter, area, scale)) return;
        platform::JpegReader reader(scale == 2 ? jpeg2x_ : jpeg_, kOrder);
        QImage strip(reader.width(), kStripRows, kFormat);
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
