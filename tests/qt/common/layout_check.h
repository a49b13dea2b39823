// SPDX-License-Identifier: GPL-3.0-or-later
// Checks of a window's layout as the user sees it: every control inside the window, none over
// another.
#pragma once

#include <gtest/gtest.h>

#include <QRect>
#include <QString>
#include <QWidget>
#include <algorithm>
#include <utility>
#include <vector>

namespace tavik::testing {

/// `controls` in the coordinates of `window`.
inline std::vector<QRect> PlacesIn(const QWidget* window, const std::vector<QWidget*>& controls) {
    std::vector<QRect> places;
    for (const QWidget* control : controls) {
        places.emplace_back(control->mapTo(window, QPoint(0, 0)), control->size());
    }
    return places;
}

/// Two controls whose design places touch by a few twips, which no window size changes.
using DesignOverlap = std::pair<QString, QString>;

/// Expects each of `controls` to lie wholly inside `window` and no two of them to overlap, but for
/// the pairs in `designOverlaps`.
inline void ExpectAllInsideAndApart(const QWidget* window, const std::vector<QWidget*>& controls,
                                    const std::vector<DesignOverlap>& designOverlaps = {}) {
    const std::vector<QRect> places = PlacesIn(window, controls);
    const QRect inside = window->rect();
    for (std::size_t a = 0; a < controls.size(); ++a) {
        const QString name = controls[a]->objectName();
        EXPECT_TRUE(controls[a]->isVisible()) << name.toStdString();
        EXPECT_TRUE(inside.contains(places[a]))
            << name.toStdString() << " at " << places[a].x() << "," << places[a].y() << " "
            << places[a].width() << "x" << places[a].height() << " outside " << inside.width()
            << "x" << inside.height();
        for (std::size_t b = a + 1; b < controls.size(); ++b) {
            const QString other = controls[b]->objectName();
            const auto designed = [&](const DesignOverlap& pair) {
                return (pair.first == name && pair.second == other) ||
                       (pair.first == other && pair.second == name);
            };
            if (std::any_of(designOverlaps.begin(), designOverlaps.end(), designed)) continue;
            EXPECT_FALSE(places[a].intersects(places[b]))
                << name.toStdString() << " overlaps " << controls[b]->objectName().toStdString();
        }
    }
}

/// The visible controls directly inside `area`.
inline std::vector<QWidget*> VisibleChildren(const QWidget* area) {
    std::vector<QWidget*> controls;
    for (QWidget* child : area->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!child->isWindow() && child->isVisible()) controls.push_back(child);
    }
    return controls;
}

}  // namespace tavik::testing
