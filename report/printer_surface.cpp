// The printer as a drawing surface, in the printer's device coordinates.
#include "report/printer_surface.h"

#include <QFontMetricsF>
#include <QPen>
#include <QPrinter>
#include <QString>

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
    return (mode_ == ScaleMode::Millimetres ? kMillimetresPerInch : kTwipsPerInch) / dpi;
}

double PrinterSurface::ScaleWidth() const { return printer_.width() * UnitsPerPixel(); }

double PrinterSurface::ScaleHeight() const { return printer_.height() * UnitsPerPixel(); }

void PrinterSurface::SetFontName(std::string_view name) { font_.setFamily(ToQString(name)); }

void PrinterSurface::SetFontSize(double points) {
    if (points > 0) font_.setPointSizeF(points);
}

void PrinterSurface::SetFontBold(bool bold) { font_.setBold(bold); }

double PrinterSurface::LineHeight() const {
    return QFontMetricsF(font_, &printer_).lineSpacing() * UnitsPerPixel();
}

double PrinterSurface::TextWidth(std::string_view text) {
    return QFontMetricsF(font_, &printer_).horizontalAdvance(ToQString(text)) * UnitsPerPixel();
}

void PrinterSurface::Print(std::string_view text, bool lineEnd) {
    QPainter& painter = Painter();
    if (!text.empty()) {
        const QFontMetricsF metrics(font_, &printer_);
        painter.setFont(font_);
        painter.setPen(foreground_);
        painter.drawText(QPointF(ToPixels(x_), ToPixels(y_) + metrics.ascent()), ToQString(text));
    }
    if (lineEnd) {
        x_ = 0;
        y_ += LineHeight();
    } else {
        x_ += TextWidth(text);
    }
}

void PrinterSurface::Line(double x1, double y1, double x2, double y2, Colour colour) {
    QPainter& painter = Painter();
    const bool dotted = style_ == DrawStyle::Dotted;
    QPen pen(QColor(colour.red, colour.green, colour.blue));
    pen.setWidth(dotted ? 1 : std::max(drawWidth_, 1));
    pen.setStyle(dotted ? Qt::DotLine : Qt::SolidLine);
    painter.setPen(pen);
    painter.drawLine(QPointF(ToPixels(x1), ToPixels(y1)), QPointF(ToPixels(x2), ToPixels(y2)));
}

void PrinterSurface::SetForeColor(Colour colour) {
    foreground_ = QColor(colour.red, colour.green, colour.blue);
}

void PrinterSurface::NewPage() {
    Painter();
    if (!printer_.newPage()) throw SurfaceFailure("the page cannot be ended");
    x_ = 0;
    y_ = 0;
}

void PrinterSurface::EndDoc() {
    Painter();
    if (!painter_.end()) throw SurfaceFailure("the document cannot be ended");
}

}  // namespace tavik
