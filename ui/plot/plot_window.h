// The surface-plot window.
#pragma once

#include <QMainWindow>

#include "core/records.h"
#include "ui/common/message_sink.h"

namespace tavik {

class PlotWindow : public QMainWindow {
    Q_OBJECT
  public:
    /// Constructing the window is its load: it draws quantity 1 before it is shown.
    PlotWindow(ProgramState& state, MessageSink& messages, QWidget* parent = nullptr);

    /// Projects the grid anew and draws quantity q.
    void SetUpPlot(Quantity q);

  signals:
    /// "Zurück": the window wants to be closed and the main window shown again.
    void backRequested();

  private:
    ProgramState& state_;
    MessageSink& messages_;
};

}  // namespace tavik
