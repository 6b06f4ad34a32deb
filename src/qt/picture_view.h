// A picture at the top left of its widget, clipped to the widget, that reports a
// click as a label does. It keeps only the JPEG bytes and decodes the rows it
// paints as it paints them, a strip at a time: the window shows its pictures
// without holding them. A picture handed over decoded as well (stored so in the
// program) is painted from those rows, with no decoding at all.
#pragma once

#include <cstdint>
#include <span>

#include "qt/clickable_label.h"

namespace qt {

// A label without text that paints its picture itself.
class PictureView : public ClickableLabel {
    Q_OBJECT
public:
    // The bytes are a JPEG picture of the given size (its header says so) and
    // outlive the widget; jpeg2x, when not empty, the same picture at twice the
    // width and height, painted where a pixel has more than one device pixel.
    // pixels, when not empty, is the picture decoded (rows of 0xFFRRGGBB words, as
    // many as its size says, outliving the widget too): painted as it is, where
    // the picture is painted at its own size.
    PictureView(std::span<const std::uint8_t> jpeg, QSize size, std::span<const std::uint8_t> jpeg2x = {},
                std::span<const std::uint32_t> pixels = {}, QWidget* parent = nullptr);

    QSize pictureSize() const { return size_; }
    // The picture drawn larger by this factor (a window scaled for large text); 1 by default.
    void setScale(qreal scale) { scale_ = scale; }
    // How many of the picture's pixels a pixel of the widget takes now: 2 where the
    // double-size picture is painted, else 1.
    int pictureScale() const;
    QSize sizeHint() const override { return scale_ == 1 ? size_ : (QSizeF(size_) * scale_).toSize(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::span<const std::uint8_t> jpeg_;
    QSize size_;
    std::span<const std::uint8_t> jpeg2x_;
    std::span<const std::uint32_t> pixels_;
    qreal scale_ = 1;
};

}  // namespace qt
