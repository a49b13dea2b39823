// SPDX-License-Identifier: GPL-3.0-or-later
// The chart inside the chart window, behind a small interface over the plain chart matrix, so the
// widget that draws it can be exchanged.
#pragma once

#include <QImage>
#include <QSize>
#include <memory>

#include "core/records.h"
#include "views/chart/chart_data.h"

class QWidget;

namespace tavik {

enum class ChartKind {
    Automatic,  // 3D bars where an OpenGL context can be had, 2D lines otherwise
    Bars3D,     // 3D bars; still 2D lines when there is no OpenGL context
    Lines2D,    // 2D lines: one line per x over y
};

class ChartView {
  public:
    ChartView() = default;
    // A view stands for widgets its parent owns; a copy would be a second handle on them.
    ChartView(const ChartView&) = delete;
    ChartView& operator=(const ChartView&) = delete;
    virtual ~ChartView() = default;
    /// The widget to place in the window; the view stays its owner's business.
    virtual QWidget* Widget() = 0;
    /// Draws `matrix` (rows along y, columns along x) with `axes`, replacing what was shown.
    virtual void ShowMatrix(const ChartMatrix& matrix, const ChartAxes& axes) = 0;
    /// The kind actually drawn (never Automatic).
    virtual ChartKind Kind() const = 0;
    /// A picture of the chart as it is drawn now.
    virtual QImage Picture(QSize size) = 0;
};

/// True when this process can draw with OpenGL (a real display with a working GL driver).
bool OpenGlAvailable();

/// Creates the chart of `kind`, falling back to 2D lines where 3D bars cannot be drawn.
std::unique_ptr<ChartView> MakeChartView(ChartKind kind, QWidget* parent);

}  // namespace tavik
