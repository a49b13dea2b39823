// SPDX-License-Identifier: GPL-3.0-or-later
// What every drawing surface keeps between its operations: the unit, the current position, the
// font, and the style and width of lines.
#pragma once

#include <string>
#include <string_view>

#include "platform/drawing_surface.h"

namespace tavik {

/// A drawing surface that keeps the settings the interface makes; the canvas, the printer and the
/// recording surface derive from it and draw with what it holds.
class SurfaceBookkeeping : public DrawingSurface {
  public:
    void SetScaleMode(ScaleMode mode) override { mode_ = mode; }
    void SetFontName(std::string_view name) override { fontName_ = name; }
    void SetFontSize(double points) override { fontSize_ = points; }
    void SetFontBold(bool bold) override { bold_ = bold; }
    double CurrentX() const override { return x_; }
    double CurrentY() const override { return y_; }
    void SetCurrentX(double x) override { x_ = x; }
    void SetCurrentY(double y) override { y_ = y; }
    void SetDrawStyle(DrawStyle style) override { style_ = style; }
    void SetDrawWidth(int pixels) override { drawWidth_ = pixels; }

    ScaleMode scaleMode() const { return mode_; }
    /// Empty until a font is named: the surface's own default font.
    const std::string& fontName() const { return fontName_; }
    double fontSize() const { return fontSize_; }
    bool fontBold() const { return bold_; }
    DrawStyle drawStyle() const { return style_; }
    /// The width as set, in pixels.
    int drawWidth() const { return drawWidth_; }
    /// The width a line is drawn with: 1 when dotted, else the draw width, at least 1.
    int penWidth() const {
        if (style_ == DrawStyle::Dotted) return 1;
        return drawWidth_ < 1 ? 1 : drawWidth_;
    }

  protected:
    /// The position after printing a text `width` wide: further along the line, or with a line end
    /// at the start of the next line, `lineHeight` down.
    void AdvancePast(double width, bool lineEnd, double lineHeight) {
        if (lineEnd) {
            x_ = 0;
            y_ += lineHeight;
        } else {
            x_ += width;
        }
    }
    /// Back to the top left corner: a cleared canvas, a new page.
    void ToOrigin() {
        x_ = 0;
        y_ = 0;
    }

  private:
    ScaleMode mode_ = ScaleMode::Twips;
    double x_ = 0, y_ = 0;
    std::string fontName_;
    double fontSize_ = 8.25;
    bool bold_ = false;
    DrawStyle style_ = DrawStyle::Solid;
    int drawWidth_ = 1;
};

}  // namespace tavik
