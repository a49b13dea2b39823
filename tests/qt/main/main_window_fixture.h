// SPDX-License-Identifier: GPL-3.0-or-later
// A main window on the offscreen screen with recorded messages, a fake clock and a pinned locale.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <memory>

#include "core/records.h"
#include "qt/common/message_sink.h"
#include "qt/main/main_window.h"
#include "qt/main/position_dialogs.h"
#include "qt/main/result_grid_view.h"

namespace tavik::testing {

/// A day clock that moves on by `step` seconds at every reading and can act on a reading.
struct FakeClock {
    float now = 36000.0f;
    float step = 0.25f;
    int reads = 0;
    std::function<void()> onRead;

    float Read() {
        const float value = now;
        now += step;
        ++reads;
        if (onRead) onRead();
        return value;
    }
};

class MainWindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        window = MakeWindow();
    }
    void TearDown() override {
        window.reset();
        QLocale::setDefault(QLocale::c());
    }

    MainWindowEnvironment Environment() {
        MainWindowEnvironment environment;
        environment.picturePath = QStringLiteral(TAVIK_TEST_PICTURE);
        environment.startFolder = "/opt/tavik";
        environment.clock = [this] { return clock.Read(); };
        // Every solution is waited for on the window thread, however busy the machine is; the
        // tests of long solutions set their own grace.
        environment.solveGrace = std::chrono::seconds(120);
        // The file menu's questions are answered by the test, its last files kept apart.
        environment.dialogs = &dialogs;
        environment.settingsFile = settingsFolder.filePath(QStringLiteral("tavik.conf"));
        return environment;
    }

    std::unique_ptr<MainWindow> MakeWindow(const MainWindowEnvironment& environment) {
        auto made = std::make_unique<MainWindow>(state, messages, environment);
        made->show();
        QApplication::setActiveWindow(made.get());
        EXPECT_TRUE(QTest::qWaitForWindowActive(made.get()));
        return made;
    }
    std::unique_ptr<MainWindow> MakeWindow() { return MakeWindow(Environment()); }

    template <typename T>
    T* Control(const char* name) const {
        T* control = window->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(control, nullptr) << name;
        return control;
    }
    QLineEdit* Field(const char* name) const { return Control<QLineEdit>(name); }
    QString LabelText(const char* name) const { return Control<QLabel>(name)->text(); }
    QPushButton* Button(int number) const {
        return window->findChild<QPushButton*>(QStringLiteral("Command%1").arg(number));
    }
    ResultGridView* Grid() const { return Control<ResultGridView>("MSFlexGrid1"); }
    QString Cell(int row, int column) const {
        return Grid()->model()->index(row, column).data().toString();
    }
    int GridRows() const { return Grid()->model()->rowCount(); }

    /// Types `text` into a field as the user does (the field gets the focus by a click, its old
    /// text is selected and replaced), then leaves it with Tab so it loses the focus.
    void Enter(const char* name, const QString& text) {
        QLineEdit* edit = Field(name);
        QTest::mouseClick(edit, Qt::LeftButton);
        ASSERT_TRUE(edit->hasFocus()) << name;
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, text);
        QTest::keyClick(edit, Qt::Key_Tab);
        ASSERT_FALSE(edit->hasFocus()) << name;
    }
    /// Types into a field and leaves it with the focus there.
    void Type(const char* name, const QString& text) {
        QLineEdit* edit = Field(name);
        QTest::mouseClick(edit, Qt::LeftButton);
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, text);
    }
    void Click(int button) { QTest::mouseClick(Button(button), Qt::LeftButton); }

    ProgramState state;
    RecordingMessageSink messages;
    ScriptedPositionDialogs dialogs;
    QTemporaryDir settingsFolder;
    FakeClock clock;
    std::unique_ptr<MainWindow> window;
};

}  // namespace tavik::testing
