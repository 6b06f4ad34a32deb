// One application object for all widget tests, on the offscreen platform unless told otherwise.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "qt/application.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // Set here, not by CTest: the listing run of the tests needs it too.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir runtime;
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR") && runtime.isValid())
        qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
    qt::Application application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quillor-Torvel"));
    return RUN_ALL_TESTS();
}
