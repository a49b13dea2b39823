// SPDX-License-Identifier: GPL-3.0-or-later
// The chart window: one result quantity at a time as a chart, stepped through by "Weiter".
#pragma once

#include <QMainWindow>
#include <QSize>
#include <cstdint>
#include <memory>

#include "core/records.h"
#include "qt/chart/chart_view.h"
#include "qt/common/message_sink.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QStackedWidget;

namespace tavik {

class ChartWindow : public QMainWindow {
    Q_OBJECT
  public:
    /// Constructing the window is its load: it fills the chart with -w and shows the caption of w,
    /// sets GraphicsTarget to the chart and CurrentQuantity to `current`: 0, the pause state, or
    /// 1 as the main window's "Chart" opens it. `kind` chooses the chart; 3D bars need OpenGL and
    /// give way to 2D lines where there is none.
    ChartWindow(ProgramState& state, MessageSink& messages, QWidget* parent = nullptr,
                ChartKind kind = ChartKind::Automatic, Quantity current = 0);
    ~ChartWindow() override;

    /// Styles button `number` (1 "Command1", 2 "Command2") of `form`: 1750 x 600 twips, arial 14,
    /// `caption`. Other numbers do nothing.
    static void SchaltflächeG(QWidget* form, std::int16_t number, const QString& caption);

    /// Writes the caption of quantity q into Text1. The surface plot's target is its canvas, which
    /// this window does not have; every other target is this window's text box.
    void ShowQuantityCaption(GraphicsWindow target, Quantity q);

    /// The chart shown in MSChart1.
    ChartView& Chart() const { return *chart_; }

  signals:
    /// "Zurück": the window wants to be closed and the main window shown again.
    void backRequested();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void BuildControls(ChartKind kind);
    /// Hands ChartData, which holds quantity q, to the chart (or the note that there is nothing to
    /// show yet).
    void ShowChartData(Quantity q);
    /// "Weiter": on to the next quantity, or into and out of the pause state.
    void StepQuantity();
    /// The resize rule: only the two buttons move, kept at the lower right corner.
    void PlaceButtons();
    /// The least size of the window: chart, caption and label whole, the buttons clear of them.
    void FitSizeToControls();

    ProgramState& state_;
    MessageSink& messages_;
    QWidget* clientArea_ = nullptr;  // the buttons and pageArea_
    QScrollArea* pageArea_ = nullptr;
    QWidget* page_ = nullptr;       // the chart, its caption and the pause label
    QSize clearSize_;               // the least inner size with the buttons clear of the page
    QWidget* chartArea_ = nullptr;  // MSChart1
    QStackedWidget* chartStack_ = nullptr;
    QLabel* noResults_ = nullptr;  // only while there are no results to chart
    QLineEdit* text1_ = nullptr;
    QLabel* label2_ = nullptr;
    QPushButton* command1_ = nullptr;
    QPushButton* command2_ = nullptr;
    std::unique_ptr<ChartView> chart_;
};

}  // namespace tavik
