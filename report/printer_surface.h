// The printer as a drawing surface: a QPrinter painted in its own device coordinates.
#pragma once

#include <QColor>
#include <QFont>
#include <QPainter>

#include "platform/drawing_surface.h"

class QPrinter;

namespace tavik {

/// Draws on a QPrinter, the printable area's top left corner as origin. Positions are converted
/// to device pixels and text is measured against the printer itself, so widths match the page.
/// The document begins with the first drawing; a printer that cannot be opened makes every
/// drawing operation throw SurfaceFailure.
class PrinterSurface : public DrawingSurface {
  public:
    explicit PrinterSurface(QPrinter& printer);
    ~PrinterSurface() override;
    PrinterSurface(const PrinterSurface&) = delete;
    PrinterSurface& operator=(const PrinterSurface&) = delete;

    void SetScaleMode(ScaleMode mode) override { mode_ = mode; }
    double ScaleWidth() const override;
    double ScaleHeight() const override;

    void SetFontName(std::string_view name) override;
    void SetFontSize(double points) override;
    void SetFontBold(bool bold) override;

    double CurrentX() const override { return x_; }
    double CurrentY() const override { return y_; }
    void SetCurrentX(double x) override { x_ = x; }
    void SetCurrentY(double y) override { y_ = y; }

    void Print(std::string_view text, bool lineEnd) override;
    double TextWidth(std::string_view text) override;

    void SetDrawStyle(DrawStyle style) override { style_ = style; }
    void SetDrawWidth(int pixels) override { drawWidth_ = pixels; }
    void Line(double x1, double y1, double x2, double y2, Colour colour) override;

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

    QPrinter& printer_;
    QPainter painter_;
    bool broken_ = false;
    ScaleMode mode_ = ScaleMode::Twips;
    double x_ = 0;
    double y_ = 0;
    QFont font_;
    QColor foreground_ = Qt::black;
    DrawStyle style_ = DrawStyle::Solid;
    int drawWidth_ = 1;
};

}  // namespace tavik
