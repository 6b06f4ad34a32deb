// The top-level window of a form.
#include "qt/window.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QKeyEvent>
#include <QPixmap>
#include <QScreen>
#include <QStyle>
#include <string>

#include "assets/embedded.h"
#include "qt/convert.h"

namespace qt {

namespace {

// The texts have fixed colours (black, navy, red, link blue) and the pictures a light
// ground: they are made for a light window. A dark desktop palette would hide them, so
// the window keeps its style's own light palette. Set before the widgets exist, as they
// take theirs from the window when they are created.
QWidget* withLightPalette(QWidget* window) {
    window->setPalette(window->style()->standardPalette());
    return window;
}

}  // namespace

Window::Window(ui::Form& form, QWidget* parent)
    : QWidget(parent), form_(form), binding_(form, withLightPalette(this)) {
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                            Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                            Qt::WindowCloseButtonHint;
    if (form.stayOnTop()) flags |= Qt::WindowStaysOnTopHint;
    setWindowFlags(flags);
    setFixedSize(form.clientWidth(), form.clientHeight());
    caption_ = form.caption();
    setWindowTitle(toQString(caption_));

    // Raw pixels: decoding a PNG would load Qt's image plugins at every start.
    // The icon is decoration: a window without one still plays.
    const auto icon = assets::icon();
    constexpr int n = assets::kIconSize;
    if (icon.size() == static_cast<std::size_t>(n) * n * 4)
        setWindowIcon(QIcon(QPixmap::fromImage(QImage(icon.data(), n, n, n * 4, QImage::Format_RGBA8888))));

    connect(&binding_, &Binding::actionDone, this, &Window::sync);
    centre();
}

void Window::centre() {
    const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    if (screen == nullptr) return;
    const QRect area = screen->availableGeometry();
    const QSize size = frameGeometry().size();
    move(area.left() + (area.width() - size.width()) / 2,
         area.top() + (area.height() - size.height()) / 2);
}

void Window::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Once the platform window exists its frame may have grown: centre the frame, not the client.
    if (!shownOnce_) {
        shownOnce_ = true;
        centre();
    }
}

// Keys reach the window only when the widget with the focus did not use them,
// so a digit typed into a name field never gets here.
void Window::keyPressEvent(QKeyEvent* event) {
    const auto modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        event->accept();
        binding_.submit(ui::Action::escape());
        return;
    }
    std::string name;
    if (event->key() >= Qt::Key_1 && event->key() <= Qt::Key_9)
        name = std::string(1, static_cast<char>('1' + (event->key() - Qt::Key_1)));
    else if (event->key() >= Qt::Key_F1 && event->key() <= Qt::Key_F12)
        name = QStringLiteral("F%1").arg(1 + event->key() - Qt::Key_F1).toStdString();
    // A battle key is the click it stands for.
    if (!name.empty() && modifiers == Qt::NoModifier && !event->isAutoRepeat()) {
        if (const ui::Control* target = form_.keyTarget(name)) {
            event->accept();
            binding_.submit(ui::Action::click(target->name()));
            return;
        }
    }
    QWidget::keyPressEvent(event);
}

void Window::closeEvent(QCloseEvent* event) {
    // The close box closes the game as Exit does; it is a user's action like any
    // other, so that a network game can say goodbye.
    closing_ = true;
    if (!form_.closed()) binding_.submit(ui::Action::close());
    form_.close();
    closing_ = false;
    event->accept();
}

void Window::sync() {
    if (form_.caption() != caption_) {
        caption_ = form_.caption();
        setWindowTitle(toQString(caption_));
    }
    if (form_.closed() && isVisible() && !closing_) close();
}

}  // namespace qt
