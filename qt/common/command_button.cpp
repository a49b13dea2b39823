// SPDX-License-Identifier: GPL-3.0-or-later
// The look every command button of the program gets, and its keys.
#include "qt/common/command_button.h"

#include <QFont>
#include <QKeySequence>
#include <QPushButton>
#include <QShortcut>

#include "qt/common/twips.h"

namespace tavik {

void StyleCommandButton(QPushButton* button, const QString& caption) {
    const double dpi = LogicalDpi(button);
    button->resize(button->width(), TwipsToPixels(kCommandButtonHeightTwips, dpi));
    button->resize(TwipsToPixels(kCommandButtonWidthTwips, dpi), button->height());
    QFont font = button->font();
    font.setFamily(QStringLiteral("arial"));
    font.setPointSize(14);
    button->setFont(font);
    button->setText(caption);
}

void MakeKeyboardCommand(QPushButton* button, char letter) {
    // Outside a dialog a push button answers Return only when it is auto-default.
    button->setAutoDefault(true);
    // A shortcut of the button's window rather than an ampersand in the caption, which would
    // underline a letter of the text. A disabled or hidden button does not answer it.
    auto* shortcut =
        new QShortcut(QKeySequence(QStringLiteral("Alt+%1").arg(QChar(letter))), button);
    shortcut->setObjectName(QStringLiteral("Mnemonic"));
    shortcut->setContext(Qt::WindowShortcut);
    QObject::connect(shortcut, &QShortcut::activated, button, [button] {
        if (!button->isEnabled() || !button->isVisible()) return;
        // As a mnemonic does: the focus moves to the button (so a field being edited commits),
        // then the button is pressed where the user sees it.
        button->setFocus(Qt::ShortcutFocusReason);
        button->animateClick();
    });
}

}  // namespace tavik
