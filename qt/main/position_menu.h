// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's "Datei" menu: positions opened from and saved to files, the last four files,
// the file's name in the window title, and the question about changes not saved.
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <string>

#include "core/records.h"
#include "qt/common/message_sink.h"
#include "qt/main/position_dialogs.h"

class QAction;
class QMainWindow;
class QMenu;

namespace tavik {

/// How many files the menu remembers.
inline constexpr int kRecentPositions = 4;

class PositionMenu : public QObject {
    Q_OBJECT
  public:
    /// What the menu needs of its window.
    struct WindowHooks {
        /// Commits the field being edited, so its text counts before a file is written or left.
        std::function<void()> commitEditedField;
        /// Shows the inputs of the records in the fields, captions and status bar.
        std::function<void()> showInputs;
        /// Shows the present file (or that there is none) in the status bar.
        std::function<void()> showFile;
    };

    /// Puts the menu first in `window`'s menu bar. The records as they are now count as saved.
    /// `settingsFile` keeps the last files (empty: the program's settings).
    PositionMenu(QMainWindow* window, ProgramState& state, MessageSink& messages,
                 PositionDialogs& dialogs, const QString& settingsFile, std::string startFolder,
                 WindowHooks hooks);

    /// Opens the position in `path` into the records and fields; a file that is refused changes
    /// nothing and is told with its name and the reason. True when it was opened.
    bool Open(const QString& path);
    /// Saves to the present file, or asks for one. True when the position was written.
    bool Save();
    bool SaveAs();
    /// Writes the position to `path`, atomically; true when it was written.
    bool SaveTo(const QString& path);

    /// To be called after a field committed: the title marks changes not saved.
    void InputsChanged();
    /// True when the records may be given up: nothing unsaved, or the user saved or discarded
    /// it. False when the user cancelled (or saving failed). The question, the file dialog and a
    /// failed write are shown over `asker` (none: the window), which may be a graphics window
    /// while the main window is hidden.
    bool MayDiscardChanges(QWidget* asker = nullptr);

    const QString& fileName() const { return file_; }
    bool modified() const;
    QStringList recentFiles() const;
    QMenu* menu() const { return menu_; }

  private:
    void OpenChosen();
    void OpenRecent(const QString& path);
    std::string Document() const;
    void UpdateTitle();
    void Remember(const QString& path);
    void Forget(const QString& path);
    /// Keeps the list of last files in the settings; a failed write is told.
    void StoreRecentFiles(const QStringList& recent);
    void FillRecentActions();
    /// The window the questions and messages of the present command stand over.
    QWidget* Asker() const;

    QMainWindow* window_;
    QWidget* asker_ = nullptr;  // while MayDiscardChanges asks over another window
    ProgramState& state_;
    MessageSink& messages_;
    PositionDialogs& dialogs_;
    QString settingsFile_;
    std::string startFolder_;
    WindowHooks hooks_;
    QMenu* menu_ = nullptr;
    QAction* saveAs_ = nullptr;           // the last files follow it
    QAction* recentSeparator_ = nullptr;  // before the last files, while there are any
    QList<QAction*> recentActions_;
    QString file_;
    std::string saved_;  // the document the file holds (or the records at the start)
};

}  // namespace tavik
