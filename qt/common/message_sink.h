// SPDX-License-Identifier: GPL-3.0-or-later
// Every message box of the program goes through this interface, so tests can answer messages
// without a modal dialog blocking them.
#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace tavik {

class MessageSink {
  public:
    virtual ~MessageSink() = default;
    /// Shows a modal message with an OK button only and no icon; returns when it is confirmed.
    virtual void ShowMessage(QWidget* parent, const QString& text, const QString& title) = 0;
};

/// Real message boxes.
class MessageBoxSink : public MessageSink {
  public:
    void ShowMessage(QWidget* parent, const QString& text, const QString& title) override;
};

/// Keeps the messages instead of showing them: for tests.
class RecordingMessageSink : public MessageSink {
  public:
    void ShowMessage(QWidget*, const QString& text, const QString& title) override {
        texts.append(text);
        titles.append(title);
    }
    QStringList texts;
    QStringList titles;
};

}  // namespace tavik
