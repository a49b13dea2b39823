// SPDX-License-Identifier: GPL-3.0-or-later
// The chart matrix as 2D lines (Qt Charts), one line per x over y: the chart where OpenGL fails.
#pragma once

#include "qt/chart/chart_view.h"

QT_BEGIN_NAMESPACE
class QChart;
class QChartView;
QT_END_NAMESPACE

namespace tavik {

class LineChartView : public ChartView {
  public:
    explicit LineChartView(QWidget* parent);

    QWidget* Widget() override;
    void ShowMatrix(const ChartMatrix& matrix, const ChartAxes& axes) override;
    ChartKind Kind() const override { return ChartKind::Lines2D; }
    QImage Picture(QSize size) override;

    QChart* Chart() const { return chart_; }

  private:
    QChartView* view_;
    QChart* chart_;
};

}  // namespace tavik
