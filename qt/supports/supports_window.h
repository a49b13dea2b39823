// SPDX-License-Identifier: GPL-3.0-or-later
// The window "Auflager und Kontrolle": the support reactions along the edges as charts, the edge
// totals, the corner forces with a sketch, the balance, the design maxima and the check values of
// the present results. It prints and copies its charts to the clipboard.
#pragma once

#include <QDialog>
#include <QImage>
#include <QString>
#include <array>

#include "core/check_values.h"
#include "core/records.h"
#include "qt/common/message_sink.h"
#include "qt/supports/corner_sketch.h"
#include "views/supports/supports_view.h"

class QGroupBox;
class QLabel;
class QPrinter;
class QPushButton;
class QScrollArea;
class QTableWidget;

QT_BEGIN_NAMESPACE
class QChart;
class QChartView;
QT_END_NAMESPACE

namespace tavik {

class SupportsWindow : public QDialog {
    Q_OBJECT
  public:
    explicit SupportsWindow(MessageSink& messages, QWidget* parent = nullptr);
    ~SupportsWindow() override;

    /// Shows the page of a solution in the units it was solved in. `checks` are the check values
    /// computed with the solution; without them they are computed here.
    void ShowResults(const PlateResults& results, const PlateProblem& present,
                     const CheckValues* checks);

    const SupportsView& view() const { return view_; }
    QChart* chart(int k) const { return charts_[static_cast<std::size_t>(k)]; }

    /// Both charts side by side, as on screen.
    QImage ChartsPicture() const;
    /// "In die Zwischenablage": the charts as one picture.
    void CopyCharts();
    /// "Drucken …": the print dialog, then the page on the printer chosen.
    void Print();
    /// Prints the page on a printer already chosen; printing to a PDF file writes it atomically.
    /// A failure is told through the message sink.
    bool PrintOnPrinter(QPrinter& printer);
    /// Writes the page to a PDF file on A4, atomically; false with a German reason in `error`.
    bool WritePdf(const QString& path, QString* error);

  private:
    void BuildControls();
    void FillTable(QTableWidget* table, const TextTable& texts);
    void FillCharts();
    CornerSketchData SketchData() const;
    /// Prints into `target` through a temporary file beside it, renamed over it when complete;
    /// on a failure `error` says in German what failed, naming the file.
    bool PaintIntoFile(QPrinter& printer, const QString& target, QString* error);
    /// Paints the page on an open painter of a printer.
    void PaintPage(QPainter& painter, QPrinter& printer);

    MessageSink& messages_;
    SupportsView view_;
    PlateProblem solved_;              // the inputs of the results shown
    QString furtherLoads_;             // "Weitere Lasten: …", or empty
    QScrollArea* pageArea_ = nullptr;  // all but the buttons
    QLabel* inputs_ = nullptr;
    std::array<QChart*, 2> charts_{};
    std::array<QChartView*, 2> chartViews_{};
    QGroupBox* edgesBox_ = nullptr;
    QGroupBox* cornersBox_ = nullptr;
    QGroupBox* designBox_ = nullptr;
    QGroupBox* checksBox_ = nullptr;
    QTableWidget* edges_ = nullptr;
    QTableWidget* corners_ = nullptr;
    QTableWidget* design_ = nullptr;
    QTableWidget* checks_ = nullptr;
    CornerSketch* sketch_ = nullptr;
    QLabel* balance_ = nullptr;
    QLabel* signs_ = nullptr;
    QLabel* flagMeaning_ = nullptr;
    QPushButton* print_ = nullptr;
    QPushButton* copy_ = nullptr;
    QPushButton* close_ = nullptr;
};

}  // namespace tavik
