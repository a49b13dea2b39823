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
    mode_ = mode;
}

double RecordingSurface::ScaleWidth() const {
    return mode_ == ScaleMode::Millimetres ? width_ / kTwipsPerMillimetre : width_;
}

double RecordingSurface::ScaleHeight() const {
    return mode_ == ScaleMode::Millimetres ? height_ / kTwipsPerMillimetre : height_;
}

void RecordingSurface::SetFontName(std::string_view name) {
    record(Op("SetFontName", [&](SurfaceOperation& o) { o.text = std::string(name); }));
    font_ = name;
}

void RecordingSurface::SetFontSize(double points) {
    record(Op("SetFontSize", [&](SurfaceOperation& o) { o.number = points; }));
    size_ = points;
}

void RecordingSurface::SetFontBold(bool bold) {
    record(Op("SetFontBold", [&](SurfaceOperation& o) { o.flag = bold; }));
    bold_ = bold;
}

void RecordingSurface::SetCurrentX(double x) {
    record(Op("SetCurrentX", [&](SurfaceOperation& o) { o.number = x; }));
    x_ = x;
}

void RecordingSurface::SetCurrentY(double y) {
    record(Op("SetCurrentY", [&](SurfaceOperation& o) { o.number = y; }));
    y_ = y;
}

double RecordingSurface::lineHeight() const {
    const double twips = size_ * kTwipsPerPoint * 1.15;
    return mode_ == ScaleMode::Millimetres ? twips / kTwipsPerMillimetre : twips;
}

double RecordingSurface::TextWidth(std::string_view text) {
    const double twips = static_cast<double>(characterCount(text)) * size_ * kTwipsPerPoint * 0.5;
    return mode_ == ScaleMode::Millimetres ? twips / kTwipsPerMillimetre : twips;
}

void RecordingSurface::Print(std::string_view text, bool lineEnd) {
    SurfaceOperation op = Op("Print");
    op.text = std::string(text);
    op.x1 = x_;
    op.y1 = y_;
    op.x2 = x_ + TextWidth(text);
    op.flag = lineEnd;
    op.fontSize = size_;
    op.bold = bold_;
    op.fontName = font_;
    record(std::move(op));
    if (lineEnd) {
        x_ = 0;
        y_ += lineHeight();
    } else {
        x_ += TextWidth(text);
    }
}

void RecordingSurface::SetDrawStyle(DrawStyle style) {
    record(Op("SetDrawStyle", [&](SurfaceOperation& o) { o.number = static_cast<double>(style); }));
    style_ = style;
}

void RecordingSurface::SetDrawWidth(int pixels) {
    record(
        Op("SetDrawWidth", [&](SurfaceOperation& o) { o.number = static_cast<double>(pixels); }));
    drawWidth_ = pixels;
}

void RecordingSurface::Line(double x1, double y1, double x2, double y2, Colour colour) {
    SurfaceOperation op = Op("Line");
    op.x1 = x1;
    op.y1 = y1;
    op.x2 = x2;
    op.y2 = y2;
    op.colour = colour;
    op.style = style_;
    op.width = drawWidth_;
    record(std::move(op));
}

void RecordingSurface::Cls() {
    record(Op("Cls"));
    x_ = 0;
    y_ = 0;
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
    x_ = 0;
    y_ = 0;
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
