// The baseline of the start-up figures: a bare Qt program that opens an empty
// 805 x 620 window the way the game opens its own, and exits after the first
// painted frame.
#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace {

class Window : public QWidget {
protected:
    bool event(QEvent* e) override {
        const bool r = QWidget::event(e);
        if (e->type() == QEvent::Paint && !painted_) {
            painted_ = true;
            QTimer::singleShot(0, qApp, &QApplication::quit);
        }
        return r;
    }

private:
    bool painted_ = false;
};

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    Window w;
    w.setWindowTitle("Quillor-Torvel");
    w.setFixedSize(805, 620);
    w.setWindowFlag(Qt::WindowStaysOnTopHint);
    w.show();
    return app.exec();
}
