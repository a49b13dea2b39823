// SPDX-License-Identifier: GPL-3.0-or-later
// The canvas widget of the plot window.
#include "qt/plot/plot_canvas.h"

#include <QPainter>

#include "qt/common/twips.h"

namespace tavik {

PlotCanvas::PlotCanvas(double widthTwips, double heightTwips, QWidget* parent) : QWidget(parent) {
    const double dpi = LogicalDpi(parent);
    setFixedSize(TwipsToPixels(widthTwips, dpi), TwipsToPixels(heightTwips, dpi));
    // Starts like a picture box: button face, window text.
    surface_ = std::make_unique<CanvasSurface>(widthTwips, heightTwips, 1440.0 / dpi,
                                               palette().color(QPalette::Button),
                                               palette().color(QPalette::WindowText));
    surface_->changed = [this] { update(); };
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PlotCanvas::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawImage(QRect(QPoint(0, 0), size()), surface_->Image());
}

}  // namespace tavik
