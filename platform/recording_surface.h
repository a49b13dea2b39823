// SPDX-License-Identifier: GPL-3.0-or-later
// A drawing surface that keeps every operation with its arguments, for tests and checks.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/surface_bookkeeping.h"

namespace tavik {

/// One recorded operation. `name` is the member called ("Print", "Line", "SetFontSize", ...);
/// the other fields hold its arguments and, for Print and Line, the state it was drawn with.
struct SurfaceOperation {
    std::string name;
    std::string text;                       // Print, SetFontName, TextWidth
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // Line; Print: position (x1, y1), text ends at x2
    double number = 0;                      // sizes, coordinates, widths
    bool flag = false;                      // Print: line end; SetFontBold; SetAutoRedraw
    Colour colour;                          // Line, SetBackColor, SetForeColor
    DrawStyle style = DrawStyle::Solid;     // Line: style in force
    int width = 1;                          // Line: width in force
    double fontSize = 0;                    // Print: font size in force
    bool bold = false;                      // Print: bold in force
    std::string fontName;                   // Print: font in force
    std::vector<SurfacePoint> points;       // FillPolygon
};

/// Text widths are a fixed share of the font size per character, so layouts are predictable;
/// line height is the font size in points converted to the present unit.
class RecordingSurface : public SurfaceBookkeeping {
  public:
    RecordingSurface(double width, double height) : width_(width), height_(height) {}

    std::vector<SurfaceOperation> operations;
    /// When set and returning true for an operation name, that operation throws SurfaceFailure
    /// (after being recorded with name prefixed by "failed:").
    std::function<bool(const std::string& name)> failWhen;

    void SetScaleMode(ScaleMode mode) override;
    double ScaleWidth() const override;
    double ScaleHeight() const override;
    void SetFontName(std::string_view name) override;
    void SetFontSize(double points) override;
    void SetFontBold(bool bold) override;
    void SetCurrentX(double x) override;
    void SetCurrentY(double y) override;
    void Print(std::string_view text, bool lineEnd) override;
    double TextWidth(std::string_view text) override;
    void SetDrawStyle(DrawStyle style) override;
    void SetDrawWidth(int pixels) override;
    void Line(double x1, double y1, double x2, double y2, Colour colour) override;
    void FillPolygon(std::span<const SurfacePoint> points, Colour colour) override;
    void Cls() override;
    void SetBackColor(Colour colour) override;
    void SetForeColor(Colour colour) override;
    void SetAutoRedraw(bool on) override;
    void NewPage() override;
    void EndDoc() override;

    /// Operations with this name, in order.
    std::vector<SurfaceOperation> named(const std::string& name) const;
    /// Height of one line of the present font in the present unit.
    double lineHeight() const;

  private:
    void record(SurfaceOperation op);
    double width_, height_;  // in twips
};

}  // namespace tavik
