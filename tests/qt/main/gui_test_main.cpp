// SPDX-License-Identifier: GPL-3.0-or-later
// Test main of the GUI tests: widgets on the offscreen platform, so no display is needed, and the
// program's settings in a folder of the run's own, never the user's. TAVIK_TEST_SCREEN names a
// description of the offscreen screen where its size matters.
#include <gtest/gtest.h>

#include <QApplication>
#include <QSettings>
#include <QTemporaryDir>
#include <clocale>

int main(int argc, char* argv[]) {
#ifdef TAVIK_TEST_SCREEN
    // A screen of the size the tests of this executable need, instead of offscreen's 800 x 800.
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" TAVIK_TEST_SCREEN);
#else
    qputenv("QT_QPA_PLATFORM", "offscreen");
#endif
    ::testing::InitGoogleTest(&argc, argv);
    QApplication application(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    QTemporaryDir settings;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settings.path());
    return RUN_ALL_TESTS();
}
