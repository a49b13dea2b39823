// SPDX-License-Identifier: GPL-3.0-or-later
// The smallest size at which a window shows every control whole and none over another: its fixed
// controls keep their places from the top left corner, its command buttons move with the lower
// right corner, so a window too small lays the buttons over the inputs.
#pragma once

#include <QRect>
#include <QSize>
#include <QSizeF>
#include <vector>

class QScrollArea;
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

/// The extent of the fixed controls with `spacing.edge` to their right and below them: the least
/// inner size that shows them whole, in twips.
QSizeF FixedExtent(const std::vector<TwipsRect>& fixed, const Spacing& spacing = {});

/// Pixels a desktop takes above a window for its title bar; the screen's available area already
/// leaves out the desktop's panels.
inline constexpr int kTitleBarAllowance = 32;

/// The inner size a window can have on the screen it is on (the primary screen before it is
/// shown): the screen's available area less a title bar.
QSize WindowRoom(const QWidget* window);

/// Grows `window`, when it is not maximized, to `least` as far as its screen has room; a size the
/// user chose is never shrunk.
void GrowWithinScreen(QWidget* window, const QSize& least);

/// A scroll area that shows `content` at the size of its viewport, never below the content's
/// minimum size: a window smaller than its controls need scrolls them, rather than reaching past
/// the screen.
QScrollArea* MakeScrollingArea(QWidget* content, QWidget* parent);

/// Where the scroll area of a window's fixed controls goes in the area `inner` that also holds
/// the command buttons placed from its lower right corner (`buttons`, their bounding rectangle):
/// all of `inner` while it holds `clear` (the size at which the buttons are clear of the
/// controls), else above or left of the buttons, `gap` away, whichever shows more of `content`
/// (the controls' extent). The buttons then never stand over a control, and stay in view.
QRect ScrolledAreaPlace(const QSize& inner, const QSize& clear, const QSize& content,
                        const QRect& buttons, int gap);

}  // namespace tavik
