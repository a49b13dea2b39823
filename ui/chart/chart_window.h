// The chart window.
#pragma once

#include <QMainWindow>

#include "core/records.h"
#include "ui/common/message_sink.h"

namespace tavik {

class ChartWindow : public QMainWindow {
    Q_OBJECT
public:
    /// Constructing the window is its load: it fills the chart with -w.
    ChartWindow(ProgramState& state, MessageSink& messages, QWidget* parent = nullptr);

signals:
    /// "Zurück": the window wants to be closed and the main window shown again.
    void backRequested();

private:
    ProgramState& state_;
    MessageSink& messages_;
};

}  // namespace tavik
