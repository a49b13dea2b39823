// The smallest size at which a window shows every control whole and none over another: its fixed
// controls keep their places from the top left corner, its command buttons move with the lower
// right corner, so a window too small lays the buttons over the inputs.
#pragma once

#include <QSizeF>
#include <vector>

class QWidget;

namespace tavik {

/// A rectangle in twips.
struct TwipsRect {
    double left = 0, top = 0, width = 0, height = 0;
    double right() const { return left + width; }
    double bottom() const { return top + height; }
};

/// A control that the window's resize rule places from the lower right corner of its inner area:
/// at an inner size of W x H its left edge is W - fromRight and its top H - fromBottom.
struct CornerPlaced {
    double fromRight = 0, fromBottom = 0, width = 0, height = 0;
    TwipsRect At(double innerWidth, double innerHeight) const {
        return {innerWidth - fromRight, innerHeight - fromBottom, width, height};
    }
};

/// Room kept around the controls, in twips: `edge` to the right and bottom edges of the inner
/// area, `gap` between a control placed from the corner and a fixed one.
struct Spacing {
    double edge = 240;  // the design's margin on the left
    double gap = 105;   // the design's space between neighbouring frames
};

/// The inner size, in twips, of least area at which every fixed control ends `edge` inside the
/// right and bottom edges, every placed control lies inside, and no placed control comes within
/// `gap` of a fixed one.
QSizeF SmallestClearSize(const std::vector<TwipsRect>& fixed,
                         const std::vector<CornerPlaced>& placed, const Spacing& spacing = {});

/// Where `widget` stands in its parent, in twips at `dpi`.
TwipsRect TwipsGeometry(const QWidget* widget, double dpi);

/// Makes `inner` (twips at `dpi`) the least size of `window`, whose inner area is all of it; a
/// window now smaller grows to it. The size is what the window opens at when not maximized.
void SetMinimumInnerSize(QWidget* window, const QSizeF& inner, double dpi);

}  // namespace tavik
