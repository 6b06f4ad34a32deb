// A picture at the top left of its widget, clipped to the widget, that reports a
// click as a label does. It keeps only the JPEG bytes and decodes the rows it
// paints as it paints them, a strip at a time: the window shows its pictures
// without holding them. A picture made before its window is first shown is
// decoded whole on a thread meanwhile, so that the first frame does not wait for
// it; its pixels are dropped once painted.
#pragma once

#include <QImage>
#include <cstdint>
#include <exception>
#include <future>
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
    PictureView(std::span<const std::uint8_t> jpeg, QSize size, std::span<const std::uint8_t> jpeg2x = {},
                QWidget* parent = nullptr);

    QSize pictureSize() const { return size_; }
    // How many of the picture's pixels a pixel of the widget takes now: 2 where the
    // double-size picture is painted, else 1.
    int pictureScale() const;
    QSize sizeHint() const override { return size_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    // What the thread decoded: the rows above the first one it could not read,
    // and why it could not, if it stopped before the last.
    struct Decoded {
        QImage image;
        int rows = 0;
        std::exception_ptr error;
    };
    static Decoded decodeAhead(std::span<const std::uint8_t> jpeg, int scale);
    // Paints the area (in the picture's own pixels) from what was decoded ahead;
    // false when that is not at hand at this scale.
    bool paintDecoded(QPainter& painter, const QRect& area, int scale);

    std::future<Decoded> ahead_;
    int aheadScale_ = 1;
    std::span<const std::uint8_t> jpeg_;
    QSize size_;
    std::span<const std::uint8_t> jpeg2x_;
};

}  // namespace qt
