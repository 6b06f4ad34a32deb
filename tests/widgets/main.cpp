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
    // The game keeps settings, statistics and saved games under the XDG folders:
    // here a folder of the tests' own, never a real home.
    QTemporaryDir home;
    for (const char* place : {"XDG_CONFIG_HOME", "XDG_STATE_HOME", "XDG_DATA_HOME"})
        qputenv(place, (home.path() + u'/' + QString::fromLatin1(place)).toLocal8Bit());
    qt::Application application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quillor-Torvel"));
    return RUN_ALL_TESTS();
}
