// Test entry: a QApplication on the offscreen platform, so window tests run
// without a display, then GoogleTest.
#include <QApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Windows remember their sizes in a file of this run, never in the user's own.
    QTemporaryDir settingsFolder;
    if (qEnvironmentVariableIsEmpty("VRX_WINDOW_SETTINGS"))
        qputenv("VRX_WINDOW_SETTINGS", settingsFolder.filePath(QStringLiteral("windows.ini")).toLocal8Bit());
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
