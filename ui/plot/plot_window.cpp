// The surface-plot window (first outline; the window grows its controls next).
#include "ui/plot/plot_window.h"

#include <QPushButton>

namespace tavik {

PlotWindow::PlotWindow(ProgramState& state, MessageSink& messages, QWidget* parent)
    : QMainWindow(parent), state_(state), messages_(messages) {
    setObjectName("frm_Tavik_Plot");
    setWindowTitle("Grafik Belastung pT");
    auto* back = new QPushButton("Zurück", this);
    back->setObjectName("Command1");
    connect(back, &QPushButton::clicked, this, &PlotWindow::backRequested);
}

void PlotWindow::SetUpPlot(Quantity) {}

}  // namespace tavik
