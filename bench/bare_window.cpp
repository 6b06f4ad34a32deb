// The baselines of the start-up figures: a bare Qt program that opens an empty
// 805 x 620 window the way the game opens its own, and exits after the first
// painted frame. With --label the window holds one label: the floor of any
// window with text (the font list, the first font, the first layout).
//   torvel_bench_bare_window [--label]
#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QTimer>
#include <QWidget>
#include <cstring>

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
    if (argc > 1 && std::strcmp(argv[1], "--label") == 0) {
        auto* label = new QLabel(QStringLiteral("Мултиплеерная игра"), &w);
        label->move(304, 232);
    }
    w.show();
    return app.exec();
}
