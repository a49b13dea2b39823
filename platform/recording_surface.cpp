// SPDX-License-Identifier: GPL-3.0-or-later
// A drawing surface that keeps every operation with its arguments.
#include "platform/recording_surface.h"

namespace tavik {

namespace {
constexpr double kTwipsPerMillimetre = 1440.0 / 25.4;
constexpr double kTwipsPerPoint = 20.0;

SurfaceOperation Op(const char* name) {
    SurfaceOperation op;
    op.name = name;
    return op;
}

template <typename Fill>
SurfaceOperation Op(const char* name, Fill fill) {
    SurfaceOperation op = Op(name);
    fill(op);
    return op;
}

std::size_t characterCount(std::string_view text) {
    std::size_t count = 0;
    for (unsigned char ch : text) {
        if ((ch & 0xC0) != 0x80) ++count;  // UTF-8 lead bytes only
    }
    return count;
}
}  // namespace

void RecordingSurface::record(SurfaceOperation op) {
    if (failWhen && failWhen(op.name)) {
        op.name = "failed:" + op.name;
        operations.push_back(std::move(op));
        throw SurfaceFailure("recorded failure");
    }
    operations.push_back(std::move(op));
}

void RecordingSurface::SetScaleMode(ScaleMode mode) {
    record(Op("SetScaleMode",
              [&](SurfaceOperation& o) { o.number = mode == ScaleMode::Millimetres ? 6.0 : 1.0; }));
    SurfaceBookkeeping::SetScaleMode(mode);
}

double RecordingSurface::ScaleWidth() const {
    return scaleMode() == ScaleMode::Millimetres ? width_ / kTwipsPerMillimetre : width_;
}

double RecordingSurface::ScaleHeight() const {
    return scaleMode() == ScaleMode::Millimetres ? height_ / kTwipsPerMillimetre : height_;
}

void RecordingSurface::SetFontName(std::string_view name) {
    record(Op("SetFontName", [&](SurfaceOperation& o) { o.text = std::string(name); }));
    SurfaceBookkeeping::SetFontName(name);
}

void RecordingSurface::SetFontSize(double points) {
    record(Op("SetFontSize", [&](SurfaceOperation& o) { o.number = points; }));
    SurfaceBookkeeping::SetFontSize(points);
}

void RecordingSurface::SetFontBold(bool bold) {
    record(Op("SetFontBold", [&](SurfaceOperation& o) { o.flag = bold; }));
    SurfaceBookkeeping::SetFontBold(bold);
}

void RecordingSurface::SetCurrentX(double x) {
    record(Op("SetCurrentX", [&](SurfaceOperation& o) { o.number = x; }));
    SurfaceBookkeeping::SetCurrentX(x);
}

void RecordingSurface::SetCurrentY(double y) {
    record(Op("SetCurrentY", [&](SurfaceOperation& o) { o.number = y; }));
    SurfaceBookkeeping::SetCurrentY(y);
}

double RecordingSurface::lineHeight() const {
    const double twips = fontSize() * kTwipsPerPoint * 1.15;
    return scaleMode() == ScaleMode::Millimetres ? twips / kTwipsPerMillimetre : twips;
}

double RecordingSurface::TextWidth(std::string_view text) {
    const double twips =
        static_cast<double>(characterCount(text)) * fontSize() * kTwipsPerPoint * 0.5;
    return scaleMode() == ScaleMode::Millimetres ? twips / kTwipsPerMillimetre : twips;
}

void RecordingSurface::Print(std::string_view text, bool lineEnd) {
    SurfaceOperation op = Op("Print");
    op.text = std::string(text);
    op.x1 = CurrentX();
    op.y1 = CurrentY();
    op.x2 = CurrentX() + TextWidth(text);
    op.flag = lineEnd;
    op.fontSize = fontSize();
    op.bold = fontBold();
    op.fontName = fontName();
    record(std::move(op));
    AdvancePast(TextWidth(text), lineEnd, lineHeight());
}

void RecordingSurface::SetDrawStyle(DrawStyle style) {
    record(Op("SetDrawStyle", [&](SurfaceOperation& o) { o.number = static_cast<double>(style); }));
    SurfaceBookkeeping::SetDrawStyle(style);
}

void RecordingSurface::SetDrawWidth(int pixels) {
    record(
        Op("SetDrawWidth", [&](SurfaceOperation& o) { o.number = static_cast<double>(pixels); }));
    SurfaceBookkeeping::SetDrawWidth(pixels);
}

void RecordingSurface::Line(double x1, double y1, double x2, double y2, Colour colour) {
    SurfaceOperation op = Op("Line");
    op.x1 = x1;
    op.y1 = y1;
    op.x2 = x2;
    op.y2 = y2;
    op.colour = colour;
    op.style = drawStyle();
    op.width = drawWidth();
    record(std::move(op));
}

void RecordingSurface::FillPolygon(std::span<const SurfacePoint> points, Colour colour) {
    record(Op("FillPolygon", [&](SurfaceOperation& o) {
        o.points.assign(points.begin(), points.end());
        o.colour = colour;
    }));
}

void RecordingSurface::Cls() {
    record(Op("Cls"));
    ToOrigin();
}

void RecordingSurface::SetBackColor(Colour colour) {
    record(Op("SetBackColor", [&](SurfaceOperation& o) { o.colour = colour; }));
}

void RecordingSurface::SetForeColor(Colour colour) {
    record(Op("SetForeColor", [&](SurfaceOperation& o) { o.colour = colour; }));
}

void RecordingSurface::SetAutoRedraw(bool on) {
    record(Op("SetAutoRedraw", [&](SurfaceOperation& o) { o.flag = on; }));
}

void RecordingSurface::NewPage() {
    record(Op("NewPage"));
    ToOrigin();
}

void RecordingSurface::EndDoc() { record(Op("EndDoc")); }

std::vector<SurfaceOperation> RecordingSurface::named(const std::string& name) const {
    std::vector<SurfaceOperation> found;
    for (const auto& op : operations) {
        if (op.name == name) found.push_back(op);
    }
    return found;
}

}  // namespace tavik
