// SPDX-License-Identifier: GPL-3.0-or-later
// Test main of the chart window tests: a QApplication on the platform the tests run on, German
// locale unless a test pins another.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLocale>
#include <cstdio>
#include <cstdlib>
#include <string>

#ifndef TAVIK_CHART_TEST_PLATFORM
#define TAVIK_CHART_TEST_PLATFORM "offscreen"
#endif

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    const bool onDisplay = std::string(TAVIK_CHART_TEST_PLATFORM) == "xcb";
    if (onDisplay && !std::getenv("DISPLAY")) {
        // The 3D chart tests need an X display (xvfb-run); without one they are skipped.
        std::fprintf(stderr, "no X display: 3D chart tests skipped\n");
        return 77;
    }
    qputenv("QT_QPA_PLATFORM", TAVIK_CHART_TEST_PLATFORM);
    QApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    return RUN_ALL_TESTS();
}
