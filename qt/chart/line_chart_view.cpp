// SPDX-License-Identifier: GPL-3.0-or-later
// 2D lines of the chart matrix: one line per column (a line x = const) over y.
#include "qt/chart/line_chart_view.h"

#include <QGraphicsLayout>
#include <QLocale>
#include <QPainter>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QLegend>
#include <QtCharts/QLineSeries>
#include <QtCharts/QValueAxis>
#include <algorithm>

namespace tavik {

LineChartView::LineChartView(QWidget* parent) : view_(new QChartView(parent)), chart_(new QChart) {
    chart_->setLocalizeNumbers(true);
    chart_->setLocale(QLocale());
    chart_->legend()->setAlignment(Qt::AlignRight);
    // One white plane with the chart area around it, no rounded card on a grey view.
    chart_->setBackgroundRoundness(0);
    chart_->layout()->setContentsMargins(6, 6, 6, 0);
    view_->setChart(chart_);
    view_->setRenderHint(QPainter::Antialiasing);
    view_->setFrameShape(QFrame::NoFrame);
    view_->setObjectName(QStringLiteral("LineChart"));
}

QWidget* LineChartView::Widget() { return view_; }

void LineChartView::ShowMatrix(const ChartMatrix& matrix, const ChartAxes& axes) {
    chart_->removeAllSeries();
    for (QAbstractAxis* axis : chart_->axes()) {
        chart_->removeAxis(axis);
        delete axis;
    }

    auto* along = new QValueAxis;
    along->setTitleText(QString::fromStdString(axes.RowTitle));
    const double yEnd = axes.RowPositions.empty() ? 1.0 : axes.RowPositions.back();
    along->setRange(0.0, yEnd > 0 ? yEnd : 1.0);
    along->setLabelFormat(QStringLiteral("%.2f"));
    auto* values = new QValueAxis;
    values->setTitleText(QString::fromStdString(axes.ValueTitle));
    values->setRange(axes.Values.Min, axes.Values.Max);
    values->setLabelFormat(QStringLiteral("%.%1f").arg(axes.ValueDecimals));
    values->setTickCount(std::max(axes.Values.Segments, 1) + 1);
    chart_->addAxis(along, Qt::AlignBottom);
    chart_->addAxis(values, Qt::AlignLeft);

    // Each line is named by its x with the x axis' title, "x [m] = 1,11".
    const QString columnTitle = QString::fromStdString(axes.ColumnTitle);
    const QLocale locale;
    for (int column = 0; column < matrix.cols; ++column) {
        auto* line = new QLineSeries;
        const double x = column < static_cast<int>(axes.ColumnPositions.size())
                             ? axes.ColumnPositions[static_cast<std::size_t>(column)]
                             : column;
        line->setName(columnTitle + " = " + locale.toString(x, 'f', 2));
        for (int row = 0; row < matrix.rows; ++row) {
            const double y = row < static_cast<int>(axes.RowPositions.size())
                                 ? axes.RowPositions[static_cast<std::size_t>(row)]
                                 : row;
            line->append(y, matrix.at(row, column));
        }
        chart_->addSeries(line);
        line->attachAxis(along);
        line->attachAxis(values);
    }
    // Beyond a screenful of lines the legend says nothing any more.
    chart_->legend()->setVisible(matrix.cols <= 25);
}

QImage LineChartView::Picture(QSize size) {
    if (!size.isValid() || size.isEmpty()) size = view_->size();
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    view_->render(&painter, QRectF(image.rect()), view_->viewport()->rect());
    return image;
}

}  // namespace tavik
