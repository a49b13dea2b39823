// SPDX-License-Identifier: GPL-3.0-or-later
// The drawing surface that the plot canvas and the printer share: text at a current position,
// lines in a colour and style, clearing, pages.
#pragma once

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

namespace tavik {

struct Colour {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    friend bool operator==(const Colour&, const Colour&) = default;
};

/// A point in the present unit of a surface.
struct SurfacePoint {
    double x = 0;
    double y = 0;
    friend bool operator==(const SurfacePoint&, const SurfacePoint&) = default;
};

enum class ScaleMode { Twips, Millimetres };
enum class DrawStyle { Solid = 0, Dotted = 2 };

/// Thrown by a surface whose operation failed (a printer that went away, say).
class SurfaceFailure : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

/// Coordinates have their origin at the top left, y growing downwards, in the unit of the scale
/// mode. Every operation may throw SurfaceFailure.
class DrawingSurface {
  public:
    virtual ~DrawingSurface() = default;

    virtual void SetScaleMode(ScaleMode mode) = 0;
    /// Inner size in the present unit.
    virtual double ScaleWidth() const = 0;
    virtual double ScaleHeight() const = 0;

    virtual void SetFontName(std::string_view name) = 0;
    virtual void SetFontSize(double points) = 0;
    virtual void SetFontBold(bool bold) = 0;

    virtual double CurrentX() const = 0;
    virtual double CurrentY() const = 0;
    virtual void SetCurrentX(double x) = 0;
    virtual void SetCurrentY(double y) = 0;

    /// Writes `text` at the current position (left edge, top of the line) in the present font and
    /// foreground colour. Without a line end CurrentX advances by the text's width; with one,
    /// CurrentX returns to 0 and CurrentY moves down one line of the present font. Print("", true)
    /// is a line end alone.
    virtual void Print(std::string_view text, bool lineEnd) = 0;
    /// Width of `text` in the present font and unit.
    virtual double TextWidth(std::string_view text) = 0;

    virtual void SetDrawStyle(DrawStyle style) = 0;
    /// Line width in pixels; dotted lines are drawn 1 wide.
    virtual void SetDrawWidth(int pixels) = 0;
    virtual void Line(double x1, double y1, double x2, double y2, Colour colour) = 0;
    /// Fills the closed polygon through `points` in `colour`, without an outline. Surfaces that
    /// only count or measure draw nothing.
    virtual void FillPolygon(std::span<const SurfacePoint> points, Colour colour) {
        static_cast<void>(points);
        static_cast<void>(colour);
    }

    /// Clears to the background colour.
    virtual void Cls() = 0;
    /// Sets the background colour; clears what is drawn.
    virtual void SetBackColor(Colour colour) = 0;
    virtual void SetForeColor(Colour colour) = 0;

    /// Canvas only: while on, drawing goes into a persistent image.
    virtual void SetAutoRedraw(bool) {}
    /// Printer only: ends the page.
    virtual void NewPage() {}
    /// Printer only: ends the document and hands it on.
    virtual void EndDoc() {}
};

}  // namespace tavik
