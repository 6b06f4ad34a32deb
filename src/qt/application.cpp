// Catching what escapes the handlers, and the error box.
#include "qt/application.h"

#include <QMessageBox>
#include <QWidget>

namespace qt {

namespace {
// The one user-interface thread is the only one that touches these.
std::exception_ptr deferred;
int notifyDepth = 0;  // how many Application::notify calls are running

struct DepthGuard {
    DepthGuard() { ++notifyDepth; }
    ~DepthGuard() { --notifyDepth; }
    DepthGuard(const DepthGuard&) = delete;
    DepthGuard& operator=(const DepthGuard&) = delete;
};

void rethrowDeferred() {
    if (!deferred) return;
    std::exception_ptr e = deferred;
    deferred = nullptr;
    std::rethrow_exception(e);
}
}  // namespace

void deferException(std::exception_ptr error) {
    // Outside any event (a direct call) there is no Qt frame to protect.
    if (notifyDepth == 0 || qobject_cast<Application*>(QCoreApplication::instance()) == nullptr)
        std::rethrow_exception(error);
    if (!deferred) deferred = error;
}

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {}

bool Application::notify(QObject* receiver, QEvent* event) {
    try {
        const DepthGuard depth;
        const bool handled = QApplication::notify(receiver, event);
        rethrowDeferred();
        return handled;
    } catch (...) {
        fail(describe(std::current_exception()));
    }
    return false;
}

QString Application::describe(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
        return QString();
    }
}

void Application::fail(const QString& message) {
    failed_ = true;
    if (reporting_) return;
    reporting_ = true;
    showError(message);
    reporting_ = false;
    exit(1);
}

void Application::showError(const QString& message) {
    // A parent keeps the box above a window that stays on top.
    QWidget* parent = QApplication::activeWindow();
    if (parent == nullptr)
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && w->isWindow() && !(w->windowType() == Qt::Popup)) {
                parent = w;
                break;
            }
    QMessageBox::critical(parent, QGuiApplication::applicationDisplayName(), message);
}

}  // namespace qt
