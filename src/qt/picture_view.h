// A picture at the top left of its widget, clipped to the widget, that reports a
// click. It paints the image as it is held, so a picture can stay in the three
// bytes a pixel it was decoded to instead of a pixmap's four.
#pragma once

#include <QImage>
#include <QWidget>

namespace qt {

class PictureView : public QWidget {
    Q_OBJECT
public:
    explicit PictureView(QWidget* parent = nullptr);

    void setImage(QImage image);
    const QImage& image() const { return image_; }
    QSize sizeHint() const override { return image_.size(); }

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QImage image_;
};

}  // namespace qt
