// The top-level window of a form.
#include "qt/window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPixmap>
#include <QScreen>
#include <algorithm>
#include <string>

#include "qt/contrast.h"
#include "qt/convert.h"
#include "qt/hints.h"
#include "qt/scale.h"
#include "qt/palette.h"

namespace qt {

namespace {

// The texts have fixed colours (black, navy, red, link blue) and the pictures a light
// ground: they are made for the window's own colours, which neither the desktop's
// palette nor the style's may replace. Set before the widgets exist, as they take
// theirs from the window when they are created. A high-contrast desktop is the
// exception: its player needs its colours more than the design's.
QWidget* withDesignPalette(QWidget* window) {
    window->setPalette(highContrast() ? highContrastPalette(QGuiApplication::palette()) : designPalette());
    return window;
}

// The text scale asked for, as far as the window then fits its screen's free area
// with a title bar and a frame. Said nowhere: the window is simply as large as fits.
double windowScale(const ui::Form& form) {
    const double wanted = textScale();
    if (wanted == 1.0) return 1.0;
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) return wanted;
    constexpr int kFrameWidth = 8, kFrameHeight = 40;
    const QSize room = screen->availableGeometry().size() - QSize(kFrameWidth, kFrameHeight);
    return fittedScale(QSize(form.clientWidth(), form.clientHeight()), room, wanted);
}

}  // namespace

Window::Window(ui::Form& form, QWidget* parent)
    : QWidget(parent), form_(form), binding_(form, withDesignPalette(this), windowScale(form)) {
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                            Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                            Qt::WindowCloseButtonHint;
    if (form.stayOnTop()) flags |= Qt::WindowStaysOnTopHint;
    setWindowFlags(flags);
    setFixedSize(qRound(form.clientWidth() * binding_.scale()), qRound(form.clientHeight() * binding_.scale()));
    caption_ = form.caption();
    setWindowTitle(toQString(caption_));

    // Raw pixels: decoding a PNG would load Qt's image plugins at every start.
    // The icon is decoration: a window without one still plays.
    const ui::Icon& icon = form.icon();
    const int n = icon.size;
    if (n > 0 && icon.rgba.size() == static_cast<std::size_t>(n) * n * 4)
        setWindowIcon(QIcon(QPixmap::fromImage(QImage(icon.rgba.data(), n, n, n * 4, QImage::Format_RGBA8888))));

    connect(&binding_, &Binding::actionDone, this, &Window::sync);
    // Whether the keyboard is in use decides whether the focus shows (see eventFilter).
    qApp->installEventFilter(this);
    centre();
}

Window::~Window() { qApp->removeEventFilter(this); }

QMenuBar* Window::menuBar() {
    if (menuBar_ == nullptr) {
        menuBar_ = new QMenuBar(this);
        menuBar_->setObjectName(QStringLiteral("menuBar"));
        // The bars take the desktop's colours, as menus and status lines elsewhere do.
        menuBar_->setPalette(QGuiApplication::palette());
        menuBar_->hide();
    }
    return menuBar_;
}

QStatusBar* Window::statusLine() {
    if (statusLine_ == nullptr) {
        statusLine_ = new QStatusBar(this);
        statusLine_->setObjectName(QStringLiteral("statusLine"));
        statusLine_->setPalette(QGuiApplication::palette());
        statusLine_->setAutoFillBackground(true);
        statusLine_->setSizeGripEnabled(false);
        statusLine_->hide();
    }
    return statusLine_;
}

void Window::showBars(bool menu, bool status) {
    if (menu || menuBar_) menuBar()->setVisible(menu);
    if (status || statusLine_) statusLine()->setVisible(status);
    arrange();
}

void Window::arrange() {
    const int width = qRound(form_.clientWidth() * binding_.scale());
    const int height = qRound(form_.clientHeight() * binding_.scale());
    const int top = menuBarShown() ? menuBar_->heightForWidth(width) > 0 ? menuBar_->heightForWidth(width)
                                                                            : menuBar_->sizeHint().height()
                                   : 0;
    const int bottom = statusLineShown() ? statusLine_->sizeHint().height() : 0;
    if (menuBarShown()) menuBar_->setGeometry(0, 0, width, top);
    if (statusLineShown()) statusLine_->setGeometry(0, top + height, width, bottom);
    binding_.setTop(top);
    setFixedSize(width, top + height + bottom);
}

QPoint placement(const QRect& area, const QSize& frame) {
    // Centred; on a screen too small for it the top left corner stays on the
    // screen, and with it the title bar and the close box's menu.
    return {std::max(area.left(), area.left() + (area.width() - frame.width()) / 2),
            std::max(area.top(), area.top() + (area.height() - frame.height()) / 2)};
}

void Window::centre() {
    const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    if (screen == nullptr) return;
    move(placement(screen->availableGeometry(), frameGeometry().size()));
}

// The focus frame shows from the first key pressed in the window until a mouse
// button is: the style draws it only while the window has this attribute, which Qt
// itself sets for Tab alone.
bool Window::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::MouseButtonPress) return false;
    if (!watched->isWidgetType() || static_cast<QWidget*>(watched)->window() != this) return false;
    const bool keyboard = type == QEvent::KeyPress;
    if (testAttribute(Qt::WA_KeyboardFocusChange) != keyboard) {
        setAttribute(Qt::WA_KeyboardFocusChange, keyboard);
        if (QWidget* focus = focusWidget()) focus->update();
    }
    return false;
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
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && modifiers == Qt::NoModifier) {
        if (binding_.pressEnter(focusWidget())) {
            event->accept();
            return;
        }
    }
    // The hint shows once the key is let go: a tip hides at any key that reaches the window.
    if (event->key() == Qt::Key_F1 && modifiers == Qt::ShiftModifier) {
        event->accept();
        if (!event->isAutoRepeat()) hintAsked_ = true;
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

void Window::keyReleaseEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_F1 && hintAsked_ && !event->isAutoRepeat()) {
        hintAsked_ = false;
        event->accept();
        if (const QString hint = showHintOf(focusWidget()); !hint.isEmpty()) emit hintShown(hint);
        return;
    }
    QWidget::keyReleaseEvent(event);
}

void Window::closeEvent(QCloseEvent* event) {
    // The close box closes the game as Exit does; it is a user's action like any
    // other (a journal writes it, a network game says goodbye). A form closed by
    // the game itself (Exit, Esc) has nothing left to close.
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
