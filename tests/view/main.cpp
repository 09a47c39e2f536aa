// Runs the view tests inside one QApplication on the offscreen platform (no display needed).
#include "view/look.h"

#include <QApplication>
#include <QTemporaryFile>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    // Offscreen unless a display is asked for (the window-manager tests run on a virtual screen).
    // The offscreen screen has the size the programs' fixed screen service reports, 1920 x 1080
    // (the platform's own is 800 x 600, smaller than the program's windows, which are kept on it).
    QTemporaryFile screens;
    if (qgetenv("QT_QPA_PLATFORM") != "xcb") {
        QByteArray platform = "offscreen";
        if (screens.open()) {
            screens.write(R"({"screens": [{"name": "offscreen", "x": 0, "y": 0, "width": 1920, "height": 1080,
                             "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
            screens.flush();
            platform += ":configfile=" + screens.fileName().toLocal8Bit();
        }
        qputenv("QT_QPA_PLATFORM", platform);
    }
    QApplication app(argc, argv);
    QApplication::setStyle(view::windowsMetricsStyle());
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
