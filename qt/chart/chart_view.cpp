// SPDX-License-Identifier: GPL-3.0-or-later
// Choice of the chart: 3D bars where OpenGL works, 2D lines everywhere else.
#include "qt/chart/chart_view.h"

#include <QGuiApplication>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QtDataVisualization/Q3DBars>

#include "qt/chart/bar_chart_view.h"
#include "qt/chart/line_chart_view.h"

namespace tavik {

bool OpenGlAvailable() {
    // These platforms draw without a display; Data Visualization crashes on them.
    const QString platform = QGuiApplication::platformName();
    if (platform == QLatin1String("offscreen") || platform == QLatin1String("minimal") ||
        platform == QLatin1String("vnc")) {
        return false;
    }
    QOpenGLContext context;
    if (!context.create()) return false;
    QOffscreenSurface surface;
    surface.setFormat(context.format());
    surface.create();
    if (!surface.isValid() || !context.makeCurrent(&surface)) return false;
    context.doneCurrent();
    return true;
}

std::unique_ptr<ChartView> MakeChartView(ChartKind kind, QWidget* parent) {
    if (kind != ChartKind::Lines2D && OpenGlAvailable()) {
        auto* graph = new Q3DBars;
        if (graph->hasContext()) return std::make_unique<BarChartView>(graph, parent);
        delete graph;
    }
    return std::make_unique<LineChartView>(parent);
}

}  // namespace tavik
