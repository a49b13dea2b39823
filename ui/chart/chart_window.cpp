// The chart window (first outline; the window grows its controls next).
#include "ui/plot/chart_window.h"

#include <QPushButton>

namespace tavik {

ChartWindow::ChartWindow(ProgramState& state, MessageSink& messages, QWidget* parent)
    : QMainWindow(parent), state_(state), messages_(messages) {
    setObjectName("frm_Tavik_Chart");
    setWindowTitle("Grafik Biegefläche w");
    auto* back = new QPushButton("Zurück", this);
    back->setObjectName("Command1");
    connect(back, &QPushButton::clicked, this, &ChartWindow::backRequested);
}


}  // namespace tavik
