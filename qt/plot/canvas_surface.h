// SPDX-License-Identifier: GPL-3.0-or-later
// The plot canvas as a drawing surface: draws in twips through a QPainter onto a persistent image.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <functional>
#include <memory>

#include "platform/surface_bookkeeping.h"

namespace tavik {

/// A drawing surface of a fixed size in twips, backed by an image of `twipsPerPixel` twips per
/// pixel. The image always holds what was last drawn, so a window can repaint it at any time.
class CanvasSurface : public SurfaceBookkeeping {
  public:
    CanvasSurface(double widthTwips, double heightTwips, double twipsPerPixel, QColor background,
                  QColor foreground);
    ~CanvasSurface() override;
    CanvasSurface(const CanvasSurface&) = delete;
    CanvasSurface& operator=(const CanvasSurface&) = delete;

    /// The picture drawn so far (finishes any pending painting first).
    const QImage& Image();
    double TwipsPerPixel() const { return twipsPerPixel_; }
    /// Called after every change of the picture; a widget schedules its repaint here.
    std::function<void()> changed;

    double ScaleWidth() const override;
    double ScaleHeight() const override;
    void Print(std::string_view text, bool lineEnd) override;
    double TextWidth(std::string_view text) override;
    void Line(double x1, double y1, double x2, double y2, Colour colour) override;
    void FillPolygon(std::span<const SurfacePoint> points, Colour colour) override;
    void Cls() override;
    void SetBackColor(Colour colour) override;
    void SetForeColor(Colour colour) override;

    /// The same as SetBackColor with a colour of the platform.
    void SetBackColor(const QColor& colour);
    void SetForeColor(const QColor& colour) { foreground_ = colour; }

  private:
    QPainter& Painter();
    void Finish();
    void Changed();
    /// Present unit to pixels.
    double PixelsPerUnit() const;
    QFont Font() const;

    QImage image_;
    std::unique_ptr<QPainter> painter_;
    double widthTwips_, heightTwips_, twipsPerPixel_;
    QColor background_, foreground_;
};

}  // namespace tavik
