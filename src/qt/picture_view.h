// A picture at the top left of its widget, clipped to the widget, that reports a
// click. It keeps only the JPEG bytes and decodes the rows it paints as it paints
// them, a strip at a time: the window shows its pictures without holding them.
#pragma once

#include <QWidget>
#include <cstdint>
#include <span>

namespace qt {

class PictureView : public QWidget {
    Q_OBJECT
public:
    // The bytes are a JPEG picture of the given size (its header says so) and
    // outlive the widget.
    PictureView(std::span<const std::uint8_t> jpeg, QSize size, QWidget* parent = nullptr);

    QSize pictureSize() const { return size_; }
    QSize sizeHint() const override { return size_; }

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    std::span<const std::uint8_t> jpeg_;
    QSize size_;
};

}  // namespace qt
