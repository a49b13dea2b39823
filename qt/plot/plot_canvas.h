// SPDX-License-Identifier: GPL-3.0-or-later
// The canvas widget of the plot window: shows the persistent picture of its drawing surface.
#pragma once

#include <QWidget>
#include <memory>

#include "qt/plot/canvas_surface.h"

namespace tavik {

/// A widget of fixed size in twips whose picture is drawn through Surface() and repainted from
/// the surface's image whenever the window system asks.
class PlotCanvas : public QWidget {
    Q_OBJECT
  public:
    PlotCanvas(double widthTwips, double heightTwips, QWidget* parent = nullptr);

    CanvasSurface& Surface() { return *surface_; }
    /// The picture as it stands now.
    const QImage& Image() { return surface_->Image(); }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    std::unique_ptr<CanvasSurface> surface_;
};

}  // namespace tavik
