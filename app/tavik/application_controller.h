// SPDX-License-Identifier: GPL-3.0-or-later
// Switches between the windows: only one window of the program is open at a time.
#pragma once

#include <QObject>
#include <QPointer>

#include "core/records.h"
#include "qt/chart/chart_window.h"
#include "qt/common/message_sink.h"
#include "qt/main/main_window.h"
#include "qt/plot/plot_window.h"

namespace tavik {

class ApplicationController : public QObject {
    Q_OBJECT
  public:
    /// `environment` is what every new main window is loaded with.
    ApplicationController(ProgramState& state, MessageSink& messages,
                          MainWindowEnvironment environment);
    ~ApplicationController() override;

    /// Loads and shows the main window (at start and on every return from a graphics window).
    void ShowMainWindow();

    /// Opens the position files named on the command line, as "Datei → Öffnen" would: the first
    /// into the main window, with its refusals; one window holds one position, so further names
    /// are told and left closed.
    void OpenPositions(const QStringList& paths);

    MainWindow* mainWindow() const { return main_; }
    PlotWindow* plotWindow() const { return plot_; }
    ChartWindow* chartWindow() const { return chart_; }

  private:
    void OpenPlotWindow();
    void OpenChartWindow();
    void Print();
    /// Hides the main window for `graphicsWindow`; it stays, hidden, until the graphics window
    /// goes, and the graphics window's close box asks about its inputs first.
    void ParkMainWindow(QWidget* graphicsWindow);
    /// True when the hidden main window's inputs may be given up, asked over `asker`; the main
    /// window is then unloaded. False when the user chose to stay.
    bool GiveUpParkedMainWindow(QWidget* asker);
    /// Back from a graphics window, once the inputs may be given up: the new main window is shown
    /// before the old window closes, so the program never is without a visible window.
    void ReturnToMainWindow(QWidget* graphicsWindow);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    ProgramState& state_;
    MessageSink& messages_;
    MainWindowEnvironment environment_;
    QPointer<MainWindow> main_;
    QPointer<MainWindow> parked_;  // the hidden main window while a graphics window is shown
    QPointer<PlotWindow> plot_;
    QPointer<ChartWindow> chart_;
};

}  // namespace tavik
