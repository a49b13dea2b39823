// SPDX-License-Identifier: GPL-3.0-or-later
// A drawing surface that writes an SVG picture, so that a picture drawn for the screen can be
// kept as scalable lines, fills and texts.
#pragma once

#include <string>

#include "platform/surface_bookkeeping.h"

namespace tavik {

/// A surface of a fixed size in twips, written as an SVG document of one pixel per
/// `twipsPerPixel` twips, as the canvas of the same size would draw it into an image. Texts are
/// measured by the widths of the Arial-compatible fonts (Liberation Sans), which the document
/// names; line widths are in pixels, as on the canvas.
class SvgSurface : public SurfaceBookkeeping {
  public:
    SvgSurface(double widthTwips, double heightTwips, double twipsPerPixel,
               Colour background = {255, 255, 255});

    /// The whole document, with everything drawn so far.
    std::string Document();
    int PixelWidth() const { return pixelWidth_; }
    int PixelHeight() const { return pixelHeight_; }

    double ScaleWidth() const override;
    double ScaleHeight() const override;
    void Print(std::string_view text, bool lineEnd) override;
    double TextWidth(std::string_view text) override;
    void Line(double x1, double y1, double x2, double y2, Colour colour) override;
    void FillPolygon(std::span<const SurfacePoint> points, Colour colour) override;
    void Cls() override;
    void SetBackColor(Colour colour) override;
    void SetForeColor(Colour colour) override { foreground_ = colour; }

  private:
    double PixelsPerUnit() const;
    double FontPixels() const;
    /// Ends the path being gathered, if any.
    void Flush();

    double widthTwips_, heightTwips_, twipsPerPixel_;
    int pixelWidth_, pixelHeight_;
    Colour background_, foreground_{0, 0, 0};
    std::string body_;
    // Lines of one stroke joined into one path, and fills of one colour into another, while they
    // come one after the other.
    std::string path_, pathStyle_;
    double pathEndX_ = 0, pathEndY_ = 0;
    bool lineOpen_ = false;  // the path's last piece is a line that the next may continue
};

}  // namespace tavik
