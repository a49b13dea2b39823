// SPDX-License-Identifier: GPL-3.0-or-later
// The window "Farbbild": the colour contour picture of one quantity of the present results, with
// its choices, the value at a point, the clipboard and the files.
#pragma once

#include <QDialog>
#include <QString>
#include <functional>
#include <memory>

#include "core/records.h"
#include "qt/common/message_sink.h"
#include "views/contour/contour_picture.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace tavik {

class ContourView;

class ContourWindow : public QDialog {
    Q_OBJECT
  public:
    explicit ContourWindow(MessageSink& messages, QWidget* parent = nullptr);
    ~ContourWindow() override;

    /// Shows the picture of the chosen quantity for `results` (kept here as a copy).
    void ShowResults(const PlateResults& results);

    /// Asks for the name of the file to save into: (title, filter, suggested name) → the name,
    /// empty when cancelled. A file dialog by default; tests answer it themselves.
    std::function<QString(const QString&, const QString&, const QString&)> askFileName;

    const ContourPicture* picture() const { return picture_.get(); }
    ContourView* view() const { return view_; }
    /// The choices as the controls hold them now.
    ContourOptions options() const;

    /// "In die Zwischenablage": the picture as shown.
    void CopyPicture();
    /// "Als PNG speichern …" and "Als SVG speichern …": asks for the file and writes it.
    void SavePng();
    void SaveSvg();
    /// Writes the picture as shown to `path`, atomically; a failure is told through the message
    /// sink. Returns whether the file was written.
    bool WriteFile(const QString& path, bool svg);

  private:
    void BuildControls();
    /// Computes the picture again for the controls' choices.
    void Update();
    void Save(bool svg);

    MessageSink& messages_;
    PlateResults results_;
    std::unique_ptr<ContourPicture> picture_;
    ContourView* view_ = nullptr;
    QComboBox* quantity_ = nullptr;
    QCheckBox* isolines_ = nullptr;
    QLineEdit* step_ = nullptr;
    QCheckBox* points_ = nullptr;
    QCheckBox* grey_ = nullptr;
    QLabel* value_ = nullptr;
    QLabel* note_ = nullptr;
    QPushButton* copy_ = nullptr;
    QPushButton* png_ = nullptr;
    QPushButton* svg_ = nullptr;
    QPushButton* close_ = nullptr;
};

}  // namespace tavik
