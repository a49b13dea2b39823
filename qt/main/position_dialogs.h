// SPDX-License-Identifier: GPL-3.0-or-later
// The questions the "Datei" menu asks: which file to open or save, and what to do with changes
// not saved. Behind an interface, so tests answer them without a modal dialog.
#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace tavik {

class PositionDialogs {
  public:
    enum class Answer { Save, Discard, Cancel };

    virtual ~PositionDialogs() = default;
    /// The file to open, or an empty name when the user cancels.
    virtual QString ChooseFileToOpen(QWidget* parent, const QString& folder) = 0;
    /// The file to save to, or an empty name when the user cancels.
    virtual QString ChooseFileToSave(QWidget* parent, const QString& suggestion) = 0;
    /// Speichern / Verwerfen / Abbrechen on `question`.
    virtual Answer AskToSaveChanges(QWidget* parent, const QString& question) = 0;
};

/// Qt's file dialogs and a message box with German buttons.
class QtPositionDialogs : public PositionDialogs {
  public:
    QString ChooseFileToOpen(QWidget* parent, const QString& folder) override;
    QString ChooseFileToSave(QWidget* parent, const QString& suggestion) override;
    Answer AskToSaveChanges(QWidget* parent, const QString& question) override;
};

/// Answers from lists set beforehand and records what was asked: for tests. An empty list gives
/// an empty name or Cancel.
class ScriptedPositionDialogs : public PositionDialogs {
  public:
    QString ChooseFileToOpen(QWidget*, const QString& folder) override {
        openFolders.append(folder);
        return openNames.isEmpty() ? QString() : openNames.takeFirst();
    }
    QString ChooseFileToSave(QWidget*, const QString& suggestion) override {
        saveSuggestions.append(suggestion);
        return saveNames.isEmpty() ? QString() : saveNames.takeFirst();
    }
    Answer AskToSaveChanges(QWidget*, const QString& question) override {
        questions.append(question);
        return answers.isEmpty() ? Answer::Cancel : answers.takeFirst();
    }

    QStringList openNames, saveNames;
    QList<Answer> answers;
    QStringList openFolders, saveSuggestions, questions;
};

}  // namespace tavik
