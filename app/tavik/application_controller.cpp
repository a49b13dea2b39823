// SPDX-License-Identifier: GPL-3.0-or-later
// Window switching of the program.
#include "app/tavik/application_controller.h"

#include <QCloseEvent>

#include "qt/main/position_menu.h"
#include "qt/report/check_report_printing.h"
#include "qt/report/report_printing.h"

namespace tavik {

ApplicationController::ApplicationController(ProgramState& state, MessageSink& messages,
                                             MainWindowEnvironment environment)
    : state_(state), messages_(messages), environment_(std::move(environment)) {}

ApplicationController::~ApplicationController() {
    delete main_.data();
    delete parked_.data();
    delete plot_.data();
    delete chart_.data();
}

void ApplicationController::ShowMainWindow() {
    auto* window = new MainWindow(state_, messages_, environment_);
    main_ = window;
    connect(window, &MainWindow::graphicsRequested, this, &ApplicationController::OpenPlotWindow);
    connect(window, &MainWindow::chartRequested, this, &ApplicationController::OpenChartWindow);
    connect(window, &MainWindow::printRequested, this, &ApplicationController::Print);
    connect(window, &MainWindow::checkReportRequested, this,
            [this] { PrintCheckReportWithDialog(main_, state_, messages_); });
    window->showMaximized();
}

void ApplicationController::OpenPositions(const QStringList& paths) {
    if (paths.isEmpty() || !main_) return;
    main_->positionMenu()->Open(paths.first());
    if (paths.size() < 2) return;
    QStringList others;
    for (qsizetype k = 1; k < paths.size(); ++k) {
        others.append(QStringLiteral("„%1“").arg(paths[k]));
    }
    messages_.ShowMessage(main_,
                          tr("Ein Fenster zeigt eine Position; geöffnet wurde „%1“, nicht "
                             "geöffnet: %2.")
                              .arg(paths.first(), others.join(QStringLiteral(", "))),
                          QStringLiteral("Tavik"));
}

void ApplicationController::OpenPlotWindow() {
    // The window's load sets the target and the quantity and draws the first plot.
    auto* window = new PlotWindow(state_, messages_);
    plot_ = window;
    connect(window, &PlotWindow::backRequested, this,
            [this, window] { ReturnToMainWindow(window); });
    window->showMaximized();
    ParkMainWindow(window);
}

void ApplicationController::OpenChartWindow() {
    auto* window = new ChartWindow(state_, messages_, nullptr, ChartKind::Automatic, quantity::pT);
    chart_ = window;
    connect(window, &ChartWindow::backRequested, this,
            [this, window] { ReturnToMainWindow(window); });
    window->showMaximized();
    ParkMainWindow(window);
}

void ApplicationController::Print() {
    if (main_) PrintReportWithDialog(main_, state_, messages_);
}

void ApplicationController::ParkMainWindow(QWidget* graphicsWindow) {
    graphicsWindow->installEventFilter(this);
    if (!main_) return;
    // A main window left hidden before (there is only ever one graphics window) goes for good.
    if (parked_) parked_->Unload();
    parked_ = main_;
    main_ = nullptr;
    parked_->Park();
}

bool ApplicationController::GiveUpParkedMainWindow(QWidget* asker) {
    if (!parked_) return true;
    if (!parked_->MayDiscardChanges(asker)) return false;
    parked_->Unload();
    parked_ = nullptr;
    return true;
}

bool ApplicationController::eventFilter(QObject* watched, QEvent* event) {
    // The close box of a graphics window ends the program: the inputs of the hidden main window
    // are asked about first, as closing the main window does.
    if (event->type() == QEvent::Close && watched->isWidgetType() &&
        !GiveUpParkedMainWindow(static_cast<QWidget*>(watched))) {
        event->ignore();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

void ApplicationController::ReturnToMainWindow(QWidget* graphicsWindow) {
    // The new main window starts from the defaults: whatever is not saved is asked about first,
    // and "Abbrechen" stays in the graphics window.
    if (!GiveUpParkedMainWindow(graphicsWindow)) return;
    ShowMainWindow();
    graphicsWindow->close();
    graphicsWindow->deleteLater();
}

}  // namespace tavik
