// A drawing surface that keeps every operation with its arguments.
#include "platform/recording_surface.h"

namespace tavik {

namespace {
constexpr double kTwipsPerMillimetre = 1440.0 / 25.4;
constexpr double kTwipsPerPoint = 20.0;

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
    record({.name = "SetScaleMode", .number = mode == ScaleMode::Millimetres ? 6.0 : 1.0});
    mode_ = mode;
}

double RecordingSurface::ScaleWidth() const {
    return mode_ == ScaleMode::Millimetres ? width_ / kTwipsPerMillimetre : width_;
}

double RecordingSurface::ScaleHeight() const {
    return mode_ == ScaleMode::Millimetres ? height_ / kTwipsPerMillimetre : height_;
}

void RecordingSurface::SetFontName(std::string_view name) {
    record({.name = "SetFontName", .text = std::string(name)});
    font_ = name;
}

void RecordingSurface::SetFontSize(double points) {
    record({.name = "SetFontSize", .number = points});
    size_ = points;
}

void RecordingSurface::SetFontBold(bool bold) {
    record({.name = "SetFontBold", .flag = bold});
    bold_ = bold;
}

void RecordingSurface::SetCurrentX(double x) {
    record({.name = "SetCurrentX", .number = x});
    x_ = x;
}

void RecordingSurface::SetCurrentY(double y) {
    record({.name = "SetCurrentY", .number = y});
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
    SurfaceOperation op{.name = "Print", .text = std::string(text), .x1 = x_, .y1 = y_,
                        .flag = lineEnd};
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
    record({.name = "SetDrawStyle", .number = static_cast<double>(style)});
    style_ = style;
}

void RecordingSurface::SetDrawWidth(int pixels) {
    record({.name = "SetDrawWidth", .number = static_cast<double>(pixels)});
    drawWidth_ = pixels;
}

void RecordingSurface::Line(double x1, double y1, double x2, double y2, Colour colour) {
    SurfaceOperation op{.name = "Line", .x1 = x1, .y1 = y1, .x2 = x2, .y2 = y2, .colour = colour};
    op.style = style_;
    op.width = drawWidth_;
    record(std::move(op));
}

void RecordingSurface::Cls() {
    record({.name = "Cls"});
    x_ = 0;
    y_ = 0;
}

void RecordingSurface::SetBackColor(Colour colour) {
    record({.name = "SetBackColor", .colour = colour});
}

void RecordingSurface::SetForeColor(Colour colour) {
    record({.name = "SetForeColor", .colour = colour});
}

void RecordingSurface::SetAutoRedraw(bool on) { record({.name = "SetAutoRedraw", .flag = on}); }

void RecordingSurface::NewPage() {
    record({.name = "NewPage"});
    x_ = 0;
    y_ = 0;
}

void RecordingSurface::EndDoc() { record({.name = "EndDoc"}); }

std::vector<SurfaceOperation> RecordingSurface::named(const std::string& name) const {
    std::vector<SurfaceOperation> found;
    for (const auto& op : operations) {
        if (op.name == name) found.push_back(op);
    }
    return found;
}

}  // namespace tavik
