// SPDX-License-Identifier: GPL-3.0-or-later
// The printer as a drawing surface: a QPrinter painted in its own device coordinates.
#pragma once

#include <QColor>
#include <QFont>
#include <QPainter>

#include "platform/surface_bookkeeping.h"

class QPrinter;

namespace tavik {

/// Draws on a QPrinter, the printable area's top left corner as origin. Positions are converted
/// to device pixels and text is measured against the printer itself, so widths match the page.
/// The document begins with the first drawing; a printer that cannot be opened makes every
/// drawing operation throw SurfaceFailure.
class PrinterSurface : public SurfaceBookkeeping {
  public:
    explicit PrinterSurface(QPrinter& printer);
    ~PrinterSurface() override;
    PrinterSurface(const PrinterSurface&) = delete;
    PrinterSurface& operator=(const PrinterSurface&) = delete;

    double ScaleWidth() const override;
    double ScaleHeight() const override;

    /// A size that is not positive leaves the font as it is.
    void SetFontSize(double points) override;

    void Print(std::string_view text, bool lineEnd) override;
    double TextWidth(std::string_view text) override;

    void Line(double x1, double y1, double x2, double y2, Colour colour) override;
    void FillPolygon(std::span<const SurfacePoint> points, Colour colour) override;

    /// Paper has no background to clear.
    void Cls() override {}
    void SetBackColor(Colour) override {}
    void SetForeColor(Colour colour) override;

    void NewPage() override;
    void EndDoc() override;

  private:
    QPainter& Painter();
    double UnitsPerPixel() const;
    double ToPixels(double units) const { return units / UnitsPerPixel(); }
    double LineHeight() const;
    QFont Font() const;

    QPrinter& printer_;
    QPainter painter_;
    bool broken_ = false;
    QColor foreground_ = Qt::black;
};

}  // namespace tavik
