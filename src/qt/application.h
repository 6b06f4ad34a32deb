// The application object: an exception that escapes a handler is shown in the
// standard error box and ends the program with status 1.
#pragma once

#include <QApplication>
#include <QString>
#include <exception>

namespace qt {

class Application : public QApplication {
    Q_OBJECT
public:
    Application(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;

    // Shows the message and ends the event loop with status 1. A failure while the box
    // is up (from an event it processes) adds no second box.
    void fail(const QString& message);
    // True once fail() ran: main returns 1 even if the loop never started.
    bool failed() const { return failed_; }

    // The standard error box, above the game's window.
    static void showError(const QString& message);
    // The message for an exception: what() of a std::exception, empty for anything else.
    static QString describe(std::exception_ptr error);

private:
    bool failed_ = false;
    bool reporting_ = false;
};

// Qt's signal frames must not be unwound by an exception, so a handler run from a
// slot hands its exception over here; Application::notify throws it again once
// Qt's frames are behind it. Outside an Application's events it is thrown again at once.
void deferException(std::exception_ptr error);

}  // namespace qt
