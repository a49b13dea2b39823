// SPDX-License-Identifier: GPL-3.0-or-later
// A command button from the keyboard: Return, Enter and Space press it while it has the focus,
// Alt+letter from anywhere in its window, and neither changes what the button shows or is called.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>
#include <memory>

#include "qt/common/command_button.h"

namespace tavik {
namespace {

class CommandButtonKeys : public ::testing::Test {
  protected:
    void SetUp() override {
        window = std::make_unique<QWidget>();
        window->resize(400, 200);
        field = new QLineEdit(window.get());
        field->setGeometry(10, 10, 100, 24);
        button = new QPushButton(window.get());
        button->setObjectName("Command1");
        button->move(10, 50);
        StyleCommandButton(button, "Berechnen");
        plain = new QPushButton(window.get());
        plain->move(200, 50);
        StyleCommandButton(plain, "Berechnen");
        MakeKeyboardCommand(button, 'B');
        window->show();
        QApplication::setActiveWindow(window.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    std::unique_ptr<QWidget> window;
    QLineEdit* field = nullptr;
    QPushButton* button = nullptr;
    QPushButton* plain = nullptr;  // styled alike, no keys
};

TEST_F(CommandButtonKeys, ReturnEnterAndSpacePressTheFocusedButton) {
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) {
        SCOPED_TRACE(QTest::toString(key));
        QSignalSpy clicked(button, &QPushButton::clicked);
        button->setFocus(Qt::TabFocusReason);
        QTest::keyClick(button, key);
        EXPECT_EQ(clicked.count(), 1);
    }
}

TEST_F(CommandButtonKeys, AltLetterPressesItFromAFieldAndTakesTheFocusThere) {
    QSignalSpy clicked(button, &QPushButton::clicked);
    field->setFocus(Qt::TabFocusReason);
    QTest::keyClick(field, Qt::Key_B, Qt::AltModifier);
    // The focus moves first, so a field being edited is left (and commits) before the command.
    EXPECT_TRUE(button->hasFocus());
    EXPECT_TRUE(QTest::qWaitFor([&] { return clicked.count() == 1; }));
    EXPECT_EQ(field->text(), "");  // the letter was not typed

    QTest::keyClick(field, Qt::Key_X, Qt::AltModifier);  // no button has X
    QTest::qWait(300);
    EXPECT_EQ(clicked.count(), 1);
}

TEST_F(CommandButtonKeys, AltLetterLeavesADisabledButtonAlone) {
    QSignalSpy clicked(button, &QPushButton::clicked);
    button->setEnabled(false);
    field->setFocus(Qt::TabFocusReason);
    QTest::keyClick(field, Qt::Key_B, Qt::AltModifier);
    QTest::qWait(300);
    EXPECT_EQ(clicked.count(), 0);
    EXPECT_TRUE(field->hasFocus());
}

TEST_F(CommandButtonKeys, CaptionNameAndPictureStayAsStyled) {
    EXPECT_EQ(button->text(), "Berechnen");
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(button);
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->text(QAccessible::Name), "Berechnen");
    // Nothing underlined, no other frame: unfocused, it looks like the button without keys.
    field->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(button->grab().toImage(), plain->grab().toImage());
}

}  // namespace
}  // namespace tavik
