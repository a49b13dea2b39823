// Window switching of the program.
#include "app/tavik/application_controller.h"

#include "qt/main/position_menu.h"
#include "qt/report/check_report_printing.h"
#include "qt/report/report_printing.h"

namespace tavik {

ApplicationController::ApplicationController(ProgramState& state, MessageSink& messages,
                                             MainWindowEnvironment environment)
    : state_(state), messages_(messages), environment_(std::move(environment)) {}

ApplicationController::~ApplicationController() {
    delete main_.data();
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
    MainWindow* old = main_;
    // The window's load sets the target and the quantity and draws the first plot.
    auto* window = new PlotWindow(state_, messages_);
    plot_ = window;
    connect(window, &PlotWindow::backRequested, this,
            [this, window] { ReturnToMainWindow(window); });
    window->showMaximized();
    if (old) old->Unload();
}

void ApplicationController::OpenChartWindow() {
    MainWindow* old = main_;
    auto* window = new ChartWindow(state_, messages_, nullptr, ChartKind::Automatic, quantity::pT);
    chart_ = window;
    connect(window, &ChartWindow::backRequested, this,
            [this, window] { ReturnToMainWindow(window); });
    window->showMaximized();
    if (old) old->Unload();
}

void ApplicationController::Print() {
    if (main_) PrintReportWithDialog(main_, state_, messages_);
}

void ApplicationController::ReturnToMainWindow(QWidget* graphicsWindow) {
    ShowMainWindow();
    graphicsWindow->close();
    graphicsWindow->deleteLater();
}

}  // namespace tavik
