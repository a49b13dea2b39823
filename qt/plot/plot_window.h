// SPDX-License-Identifier: GPL-3.0-or-later
// The surface-plot window frm_Tavik_Plot: the canvas, the distortion factors, the load outline,
// stepping through the quantities, clipboard copy and background switch.
#pragma once

#include <QMainWindow>
#include <cstdint>

#include "core/records.h"
#include "qt/common/message_sink.h"
#include "views/plot/plot_layout.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace tavik {

class PlotCanvas;

class PlotWindow : public QMainWindow {
    Q_OBJECT
  public:
    /// Constructing the window is its load: it draws quantity 1 before it is shown.
    PlotWindow(ProgramState& state, MessageSink& messages, QWidget* parent = nullptr);
    ~PlotWindow() override;

    /// Projects the grid anew and draws quantity q.
    void SetUpPlot(Quantity q);
    /// Draws quantity q again with the last projection.
    void DrawPlot(GraphicsWindow target, Quantity q);

    /// Styles button `number` (1..4 for Command1..Command4) of `window`: 1750 x 600 twips, arial
    /// 14 points, the caption; any other number does nothing.
    void SchaltflächeP(PlotWindow& window, std::int16_t number, const QString& caption);

    /// 1 while the canvas background is the window colour, 0 while it is the button face.
    std::int8_t WindowColourBackground() const { return windowColourBackground_; }
    const PlotState& State() const { return plot_; }
    PlotCanvas* Canvas() const { return picture1_; }

  signals:
    /// "Zurück": the window wants to be closed and the main window shown again.
    void backRequested();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void Load();
    /// Places the four command buttons at the lower right of the inner area.
    void PlaceButtons();
    /// The least size of the window: canvas and frame whole, the buttons clear of both.
    void FitSizeToControls();
    void NextQuantity();      // "Weiter"
    void CopyToClipboard();   // "Zw.ablage"
    void SwitchBackground();  // "Hintergrund"
    void Redraw();            // "Zeichnen"
    void ToggleLoad();        // "Lastdarstellung"
    /// Commits a factor field on every loss of focus.
    void CommitFactor(QLineEdit* field, float& member);

    ProgramState& state_;
    MessageSink& messages_;
    PlotState plot_;
    std::int8_t windowColourBackground_ = 0;

    QWidget* inner_ = nullptr;
    PlotCanvas* picture1_ = nullptr;
    QGroupBox* frame1_ = nullptr;
    QLabel* label1_ = nullptr;
    QLineEdit* text1_ = nullptr;
    QLabel* label2_ = nullptr;
    QLineEdit* text2_ = nullptr;
    QPushButton* command5_ = nullptr;
    QCheckBox* check1_ = nullptr;
    QPushButton* command1_ = nullptr;
    QPushButton* command2_ = nullptr;
    QPushButton* command3_ = nullptr;
    QPushButton* command4_ = nullptr;
    bool committing_ = false;
};

}  // namespace tavik
