// The smallest clear size of a window: tried at each size where a placed control just clears a
// fixed one, since a larger size only moves the placed controls further right and down.
#include "qt/common/window_size.h"

#include <QWidget>
#include <algorithm>
#include <cmath>
#include <limits>

#include "qt/common/twips.h"

namespace tavik {

namespace {

bool Clear(const TwipsRect& a, const TwipsRect& b, double gap) {
    return a.left >= b.right() + gap || b.left >= a.right() + gap || a.top >= b.bottom() + gap ||
           b.top >= a.bottom() + gap;
}

bool AllClear(const std::vector<TwipsRect>& fixed, const std::vector<CornerPlaced>& placed,
              double gap, double width, double height) {
    for (const CornerPlaced& control : placed) {
        const TwipsRect place = control.At(width, height);
        if (place.left < 0 || place.top < 0) return false;
        for (const TwipsRect& other : fixed) {
            if (!Clear(place, other, gap)) return false;
        }
    }
    return true;
}

}  // namespace

QSizeF SmallestClearSize(const std::vector<TwipsRect>& fixed,
                         const std::vector<CornerPlaced>& placed, const Spacing& spacing) {
    double leastWidth = 0;
    double leastHeight = 0;
    for (const TwipsRect& control : fixed) {
        leastWidth = std::max(leastWidth, control.right() + spacing.edge);
        leastHeight = std::max(leastHeight, control.bottom() + spacing.edge);
    }
    for (const CornerPlaced& control : placed) {
        leastWidth = std::max(leastWidth, control.fromRight);
        leastHeight = std::max(leastHeight, control.fromBottom);
    }
    std::vector<double> widths{leastWidth};
    std::vector<double> heights{leastHeight};
    for (const CornerPlaced& control : placed) {
        for (const TwipsRect& other : fixed) {
            widths.push_back(other.right() + spacing.gap + control.fromRight);
            heights.push_back(other.bottom() + spacing.gap + control.fromBottom);
        }
    }
    QSizeF best;
    double bestArea = std::numeric_limits<double>::infinity();
    for (double width : widths) {
        if (width < leastWidth) continue;
        for (double height : heights) {
            if (height < leastHeight) continue;
            const double area = width * height;
            const bool better = area < bestArea || (area == bestArea && height < best.height());
            if (better && AllClear(fixed, placed, spacing.gap, width, height)) {
                best = QSizeF(width, height);
                bestArea = area;
            }
        }
    }
    return best;
}

TwipsRect TwipsGeometry(const QWidget* widget, double dpi) {
    const QRect place = widget->geometry();
    return {PixelsToTwips(place.x(), dpi), PixelsToTwips(place.y(), dpi),
            PixelsToTwips(place.width(), dpi), PixelsToTwips(place.height(), dpi)};
}

void SetMinimumInnerSize(QWidget* window, const QSizeF& inner, double dpi) {
    // Up to the next whole pixel, so rounding never gives back the room just computed.
    const auto pixels = [dpi](double twips) {
        return static_cast<int>(std::ceil(twips * dpi / 1440.0 - 1e-9));
    };
    window->setMinimumSize(pixels(inner.width()), pixels(inner.height()));
}

}  // namespace tavik
