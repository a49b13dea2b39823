// SPDX-License-Identifier: GPL-3.0-or-later
// The chart matrix as 3D bars (Qt Data Visualization); needs an OpenGL context.
#pragma once

#include "qt/chart/chart_view.h"

QT_BEGIN_NAMESPACE
class Q3DBars;
class QBar3DSeries;
QT_END_NAMESPACE

namespace tavik {

class BarChartView : public ChartView {
  public:
    /// Takes `graph`, which must have an OpenGL context, and embeds it in a widget of `parent`.
    BarChartView(Q3DBars* graph, QWidget* parent);

    QWidget* Widget() override { return container_; }
    void ShowMatrix(const ChartMatrix& matrix, const ChartAxes& axes) override;
    ChartKind Kind() const override { return ChartKind::Bars3D; }
    QImage Picture(QSize size) override;

    Q3DBars* Graph() const { return graph_; }

  private:
    void ShowWholePlate();

    Q3DBars* graph_;
    QBar3DSeries* series_;
    QWidget* container_;
};

}  // namespace tavik
