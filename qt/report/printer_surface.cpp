// SPDX-License-Identifier: GPL-3.0-or-later
// The printer as a drawing surface, in the printer's device coordinates.
#include "qt/report/printer_surface.h"

#include <QFontMetricsF>
#include <QPen>
#include <QPolygonF>
#include <QPrinter>
#include <QString>

#include "qt/common/qt_colour.h"

namespace tavik {

namespace {
constexpr double kMillimetresPerInch = 25.4;
constexpr double kTwipsPerInch = 1440;

QString ToQString(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}
}  // namespace

PrinterSurface::PrinterSurface(QPrinter& printer) : printer_(printer) {}

PrinterSurface::~PrinterSurface() {
    // A job that was never ended is ended here, so what was drawn is not lost.
    if (painter_.isActive()) painter_.end();
}

QPainter& PrinterSurface::Painter() {
    if (broken_) throw SurfaceFailure("the printer cannot be used");
    if (!painter_.isActive() && !painter_.begin(&printer_)) {
        broken_ = true;
        throw SurfaceFailure("the printer cannot be opened");
    }
    return painter_;
}

double PrinterSurface::UnitsPerPixel() const {
    const double dpi = printer_.resolution();
    return (scaleMode() == ScaleMode::Millimetres ? kMillimetresPerInch : kTwipsPerInch) / dpi;
}

double PrinterSurface::ScaleWidth() const { return printer_.width() * UnitsPerPixel(); }

double PrinterSurface::ScaleHeight() const { return printer_.height() * UnitsPerPixel(); }

void PrinterSurface::SetFontSize(double points) {
    if (points > 0) SurfaceBookkeeping::SetFontSize(points);
}

QFont PrinterSurface::Font() const {
    QFont font;
    if (!fontName().empty()) font.setFamily(ToQString(fontName()));
    font.setPointSizeF(fontSize());
    font.setBold(fontBold());
    return font;
}

double PrinterSurface::LineHeight() const {
    return QFontMetricsF(Font(), &printer_).lineSpacing() * UnitsPerPixel();
}

double PrinterSurface::TextWidth(std::string_view text) {
    return QFontMetricsF(Font(), &printer_).horizontalAdvance(ToQString(text)) * UnitsPerPixel();
}

void PrinterSurface::Print(std::string_view text, bool lineEnd) {
    QPainter& painter = Painter();
    if (!text.empty()) {
        const QFont font = Font();
        const QFontMetricsF metrics(font, &printer_);
        painter.setFont(font);
        painter.setPen(foreground_);
        painter.drawText(QPointF(ToPixels(CurrentX()), ToPixels(CurrentY()) + metrics.ascent()),
                         ToQString(text));
    }
    AdvancePast(lineEnd ? 0 : TextWidth(text), lineEnd, lineEnd ? LineHeight() : 0);
}

void PrinterSurface::Line(double x1, double y1, double x2, double y2, Colour colour) {
    QPainter& painter = Painter();
    QPen pen(ToQColor(colour));
    pen.setWidth(penWidth());
    pen.setStyle(drawStyle() == DrawStyle::Dotted ? Qt::DotLine : Qt::SolidLine);
    painter.setPen(pen);
    painter.drawLine(QPointF(ToPixels(x1), ToPixels(y1)), QPointF(ToPixels(x2), ToPixels(y2)));
}

void PrinterSurface::FillPolygon(std::span<const SurfacePoint> points, Colour colour) {
    if (points.size() < 3) return;
    QPainter& painter = Painter();
    QPolygonF polygon;
    polygon.reserve(static_cast<qsizetype>(points.size()));
    for (const SurfacePoint& p : points) polygon << QPointF(ToPixels(p.x), ToPixels(p.y));
    // A hairline of the fill's own colour closes the seams a viewer's smoothing leaves between
    // neighbouring fills.
    QPen seam(ToQColor(colour));
    seam.setWidthF(1.0);
    painter.setPen(seam);
    painter.setBrush(ToQColor(colour));
    painter.drawPolygon(polygon);
    painter.setBrush(Qt::NoBrush);
}

void PrinterSurface::SetForeColor(Colour colour) { foreground_ = ToQColor(colour); }

void PrinterSurface::NewPage() {
    Painter();
    if (!printer_.newPage()) throw SurfaceFailure("the page cannot be ended");
    ToOrigin();
}

void PrinterSurface::EndDoc() {
    Painter();
    if (!painter_.end()) throw SurfaceFailure("the document cannot be ended");
}

}  // namespace tavik
