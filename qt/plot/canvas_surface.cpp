// SPDX-License-Identifier: GPL-3.0-or-later
// The plot canvas as a drawing surface on a persistent image.
#include "qt/plot/canvas_surface.h"

#include <QFontMetricsF>
#include <QPen>
#include <QPolygonF>
#include <QTransform>
#include <cmath>

#include "qt/common/qt_colour.h"

namespace tavik {

namespace {
constexpr double kTwipsPerInch = 1440.0;
constexpr double kTwipsPerMillimetre = kTwipsPerInch / 25.4;
constexpr double kMetresPerInch = 0.0254;

int PixelCount(double twips, double twipsPerPixel) {
    const double pixels = std::nearbyint(twips / twipsPerPixel);
    return pixels < 1 ? 1 : static_cast<int>(pixels);
}

QString ToQString(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}
}  // namespace

CanvasSurface::CanvasSurface(double widthTwips, double heightTwips, double twipsPerPixel,
                             QColor background, QColor foreground)
    : image_(PixelCount(widthTwips, twipsPerPixel), PixelCount(heightTwips, twipsPerPixel),
             QImage::Format_RGB32),
      widthTwips_(widthTwips),
      heightTwips_(heightTwips),
      twipsPerPixel_(twipsPerPixel),
      background_(background),
      foreground_(foreground) {
    // Font sizes in points come out in pixels by the image's resolution: one pixel per
    // twipsPerPixel twips.
    const int dotsPerMetre =
        static_cast<int>(std::lround(kTwipsPerInch / twipsPerPixel / kMetresPerInch));
    image_.setDotsPerMeterX(dotsPerMetre);
    image_.setDotsPerMeterY(dotsPerMetre);
    image_.fill(background_);
}

CanvasSurface::~CanvasSurface() { Finish(); }

const QImage& CanvasSurface::Image() {
    Finish();
    return image_;
}

QPainter& CanvasSurface::Painter() {
    if (!painter_) painter_ = std::make_unique<QPainter>(&image_);
    return *painter_;
}

void CanvasSurface::Finish() { painter_.reset(); }

void CanvasSurface::Changed() {
    if (changed) changed();
}

double CanvasSurface::PixelsPerUnit() const {
    const double twipsPerUnit = scaleMode() == ScaleMode::Millimetres ? kTwipsPerMillimetre : 1.0;
    return twipsPerUnit / twipsPerPixel_;
}

QFont CanvasSurface::Font() const {
    QFont font;
    if (!fontName().empty()) font.setFamily(ToQString(fontName()));
    font.setPointSizeF(fontSize());
    font.setBold(fontBold());
    return font;
}

double CanvasSurface::ScaleWidth() const {
    return scaleMode() == ScaleMode::Millimetres ? widthTwips_ / kTwipsPerMillimetre : widthTwips_;
}

double CanvasSurface::ScaleHeight() const {
    return scaleMode() == ScaleMode::Millimetres ? heightTwips_ / kTwipsPerMillimetre
                                                 : heightTwips_;
}

void CanvasSurface::Print(std::string_view text, bool lineEnd) {
    const QFont font = Font();
    const QFontMetricsF metrics(font, &image_);
    const QString line = ToQString(text);
    const double scale = PixelsPerUnit();
    if (!line.isEmpty()) {
        QPainter& painter = Painter();
        painter.resetTransform();
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.setRenderHint(QPainter::TextAntialiasing, true);
        painter.setFont(font);
        painter.setPen(foreground_);
        painter.drawText(QPointF(CurrentX() * scale, CurrentY() * scale + metrics.ascent()), line);
        Changed();
    }
    AdvancePast(metrics.horizontalAdvance(line) / scale, lineEnd, metrics.height() / scale);
}

double CanvasSurface::TextWidth(std::string_view text) {
    const QFontMetricsF metrics(Font(), &image_);
    return metrics.horizontalAdvance(ToQString(text)) / PixelsPerUnit();
}

void CanvasSurface::Line(double x1, double y1, double x2, double y2, Colour colour) {
    QPainter& painter = Painter();
    const double scale = PixelsPerUnit();
    painter.setTransform(QTransform::fromScale(scale, scale));
    // Crisp pixels: dotted lines would turn grey if smoothed.
    painter.setRenderHint(QPainter::Antialiasing, false);
    QPen pen(ToQColor(colour));
    pen.setCosmetic(true);  // widths in pixels, whatever the unit
    pen.setWidth(penWidth());
    pen.setStyle(drawStyle() == DrawStyle::Dotted ? Qt::DotLine : Qt::SolidLine);
    painter.setPen(pen);
    painter.drawLine(QPointF(x1, y1), QPointF(x2, y2));
    Changed();
}

void CanvasSurface::FillPolygon(std::span<const SurfacePoint> points, Colour colour) {
    if (points.size() < 3) return;
    QPainter& painter = Painter();
    const double scale = PixelsPerUnit();
    painter.setTransform(QTransform::fromScale(scale, scale));
    // Smoothed edges would let the colour below show through where two fills meet.
    painter.setRenderHint(QPainter::Antialiasing, false);
    QPolygonF polygon;
    polygon.reserve(static_cast<qsizetype>(points.size()));
    for (const SurfacePoint& p : points) polygon << QPointF(p.x, p.y);
    painter.setPen(Qt::NoPen);
    painter.setBrush(ToQColor(colour));
    painter.drawPolygon(polygon);
    painter.setBrush(Qt::NoBrush);
    Changed();
}

void CanvasSurface::Cls() {
    Finish();
    image_.fill(background_);
    ToOrigin();
    Changed();
}

void CanvasSurface::SetBackColor(Colour colour) { SetBackColor(ToQColor(colour)); }

void CanvasSurface::SetBackColor(const QColor& colour) {
    background_ = colour;
    Cls();
}

void CanvasSurface::SetForeColor(Colour colour) { foreground_ = ToQColor(colour); }

}  // namespace tavik
