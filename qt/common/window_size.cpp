// SPDX-License-Identifier: GPL-3.0-or-later
// The smallest clear size of a window: tried at each size where a placed control just clears a
// fixed one, since a larger size only moves the placed controls further right and down.
#include "qt/common/window_size.h"

#include <QFrame>
#include <QGuiApplication>
#include <QScreen>
#include <QScrollArea>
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

namespace {

// Up to the next whole pixel, so rounding never gives back the room just computed.
QSize CeilPixels(const QSizeF& twips, double dpi) {
    const auto pixels = [dpi](double value) {
        return static_cast<int>(std::ceil(value * dpi / 1440.0 - 1e-9));
    };
    return {pixels(twips.width()), pixels(twips.height())};
}

}  // namespace

void SetMinimumInnerSize(QWidget* window, const QSizeF& inner, double dpi) {
    window->setMinimumSize(CeilPixels(inner, dpi));
}

QSizeF FixedExtent(const std::vector<TwipsRect>& fixed, const Spacing& spacing) {
    double width = 0, height = 0;
    for (const TwipsRect& control : fixed) {
        width = std::max(width, control.right() + spacing.edge);
        height = std::max(height, control.bottom() + spacing.edge);
    }
    return {width, height};
}

QSize WindowRoom(const QWidget* window) {
    const QScreen* screen =
        window && window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen) return {QWIDGETSIZE_MAX, QWIDGETSIZE_MAX};
    const QSize available = screen->availableGeometry().size();
    return {available.width(), std::max(1, available.height() - kTitleBarAllowance)};
}

void GrowWithinScreen(QWidget* window, const QSize& least) {
    if (window->isMaximized() || window->isFullScreen()) return;
    const QSize grown = window->size().expandedTo(least.boundedTo(WindowRoom(window)));
    if (grown != window->size()) window->resize(grown);
}

QScrollArea* MakeScrollingArea(QWidget* content, QWidget* parent) {
    auto* area = new QScrollArea(parent);
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    area->setWidget(content);
    // Tab goes to the controls on it, which the area scrolls into view; the area itself is no
    // stop of its own (the wheel and the scroll bars scroll it).
    area->setFocusPolicy(Qt::NoFocus);
    return area;
}

QRect ScrolledAreaPlace(const QSize& inner, const QSize& clear, const QSize& content,
                        const QRect& buttons, int gap) {
    const QRect all(QPoint(0, 0), inner);
    if (inner.width() >= clear.width() && inner.height() >= clear.height()) return all;
    const QRect above(0, 0, inner.width(), std::max(0, buttons.top() - gap));
    const QRect left(0, 0, std::max(0, buttons.left() - gap), inner.height());
    // The share of the controls each place shows without scrolling.
    const auto shown = [&content](const QRect& place) {
        const auto share = [](int room, int wanted) {
            return wanted <= 0 ? 1.0 : std::min(1.0, static_cast<double>(room) / wanted);
        };
        return share(place.width(), content.width()) * share(place.height(), content.height());
    };
    return shown(above) >= shown(left) ? above : left;
}

}  // namespace tavik
