// SPDX-License-Identifier: GPL-3.0-or-later
// Real message boxes: OK only, no icon.
#include "qt/common/message_sink.h"

#include <QAbstractButton>
#include <QIcon>
#include <QMessageBox>

namespace tavik {

void MessageBoxSink::ShowMessage(QWidget* parent, const QString& text, const QString& title) {
    QMessageBox box(QMessageBox::NoIcon, title, text, QMessageBox::Ok, parent);
    box.button(QMessageBox::Ok)->setIcon(QIcon());  // no icon anywhere, the button's included
    box.exec();
}

}  // namespace tavik
