// SPDX-License-Identifier: GPL-3.0-or-later
// Marching squares over the contour grid.
#include "views/contour/isolines.h"

#include <array>
#include <cstdint>
#include <unordered_map>

namespace tavik {

namespace {

// A cell's corners counter-clockwise from its lower left, and its edges: edge e runs from corner
// e to corner e + 1.
constexpr std::array<std::array<int, 2>, 4> kCorner{{{0, 0}, {1, 0}, {1, 1}, {0, 1}}};

struct Cells {
    const ContourGrid& grid;
    double level;
    int nx, ny;

    double value(int i, int j) const { return grid.at(i, j); }
    bool above(int i, int j) const { return value(i, j) >= level; }

    // Edge e of cell (i, j) as a grid edge: from its corner of the lower index, and whether it
    // runs along x; its number is shared with the neighbouring cell.
    struct Edge {
        int i, j;
        bool alongX;
        std::int64_t id;
    };
    Edge edge(int i, int j, int e) const {
        int ei = i, ej = j;
        bool alongX = true;
        switch (e) {
            case 0:
                break;
            case 1:
                ei = i + 1;
                alongX = false;
                break;
            case 2:
                ej = j + 1;
                break;
            default:
                alongX = false;
                break;
        }
        return {ei, ej, alongX, (static_cast<std::int64_t>(ei) * ny + ej) * 2 + (alongX ? 0 : 1)};
    }
    PlanePoint crossing(const Edge& e) const {
        const int i2 = e.alongX ? e.i + 1 : e.i, j2 = e.alongX ? e.j : e.j + 1;
        const double a = value(e.i, e.j), b = value(i2, j2);
        const double t = b != a ? (level - a) / (b - a) : 0.5;
        const double x1 = grid.x[static_cast<std::size_t>(e.i)];
        const double y1 = grid.y[static_cast<std::size_t>(e.j)];
        const double x2 = grid.x[static_cast<std::size_t>(i2)];
        const double y2 = grid.y[static_cast<std::size_t>(j2)];
        return {x1 + t * (x2 - x1), y1 + t * (y2 - y1)};
    }
    PlanePoint corner(int i, int j, int c) const {
        const int ci = i + kCorner[static_cast<std::size_t>(c)][0];
        const int cj = j + kCorner[static_cast<std::size_t>(c)][1];
        return {grid.x[static_cast<std::size_t>(ci)], grid.y[static_cast<std::size_t>(cj)]};
    }
    // Bit c set where corner c is at or above the level.
    int mask(int i, int j) const {
        int m = 0;
        for (int c = 0; c < 4; ++c) {
            if (above(i + kCorner[static_cast<std::size_t>(c)][0],
                      j + kCorner[static_cast<std::size_t>(c)][1])) {
                m |= 1 << c;
            }
        }
        return m;
    }
    // A cell with only two opposite corners above: whether the parts above meet in its middle.
    bool middleAbove(int i, int j) const {
        return (value(i, j) + value(i + 1, j) + value(i + 1, j + 1) + value(i, j + 1)) / 4 >= level;
    }
};

// The pieces of isoline in a cell of `mask`, as pairs of its edges: each cuts off the corner
// between its two edges (or the pair of corners on one side).
struct Pieces {
    int count = 0;
    std::array<std::array<int, 2>, 2> edges{};
};

Pieces PiecesOf(int mask, bool middleAbove) {
    switch (mask) {
        case 1:
        case 14:
            return {1, {{{3, 0}}}};
        case 2:
        case 13:
            return {1, {{{0, 1}}}};
        case 4:
        case 11:
            return {1, {{{1, 2}}}};
        case 8:
        case 7:
            return {1, {{{2, 3}}}};
        case 3:
        case 12:
            return {1, {{{3, 1}}}};
        case 6:
        case 9:
            return {1, {{{0, 2}}}};
        case 5:  // corners 0 and 2 above: cut off 1 and 3 when they meet, else 0 and 2
            return middleAbove ? Pieces{2, {{{0, 1}, {2, 3}}}} : Pieces{2, {{{3, 0}, {1, 2}}}};
        case 10:
            return middleAbove ? Pieces{2, {{{3, 0}, {1, 2}}}} : Pieces{2, {{{0, 1}, {2, 3}}}};
        default:
            return {};
    }
}

}  // namespace

std::vector<Isoline> TraceIsolines(const ContourGrid& grid, double level) {
    const Cells cells{grid, level, grid.pointsX(), grid.pointsY()};
    struct Segment {
        std::array<std::int64_t, 2> edge;
        std::array<PlanePoint, 2> point;
        bool used = false;
    };
    std::vector<Segment> segments;
    for (int i = 0; i + 1 < cells.nx; ++i) {
        for (int j = 0; j + 1 < cells.ny; ++j) {
            const int m = cells.mask(i, j);
            if (m == 0 || m == 15) continue;
            const Pieces pieces = PiecesOf(m, (m == 5 || m == 10) && cells.middleAbove(i, j));
            for (int p = 0; p < pieces.count; ++p) {
                const auto& pair = pieces.edges[static_cast<std::size_t>(p)];
                const auto a = cells.edge(i, j, pair[0]), b = cells.edge(i, j, pair[1]);
                segments.push_back({{a.id, b.id}, {cells.crossing(a), cells.crossing(b)}});
            }
        }
    }
    // Each crossing is shared by at most two pieces, one on either side of its edge.
    std::unordered_map<std::int64_t, std::array<int, 2>> atEdge;
    atEdge.reserve(segments.size() * 2);
    for (int s = 0; s < static_cast<int>(segments.size()); ++s) {
        for (const std::int64_t e : segments[static_cast<std::size_t>(s)].edge) {
            auto [it, fresh] = atEdge.try_emplace(e, std::array<int, 2>{-1, -1});
            it->second[it->second[0] < 0 ? 0 : 1] = s;
        }
    }
    const auto other = [&](std::int64_t e, int s) {
        const auto& pair = atEdge.at(e);
        return pair[0] == s ? pair[1] : pair[0];
    };
    // Follows the pieces from segment `s`, entered at its end `from`, until the line ends or
    // closes.
    const auto follow = [&](int s, int from) {
        Isoline line;
        line.points.push_back(segments[static_cast<std::size_t>(s)].point[from]);
        std::int64_t startEdge = segments[static_cast<std::size_t>(s)].edge[from];
        while (s >= 0 && !segments[static_cast<std::size_t>(s)].used) {
            Segment& seg = segments[static_cast<std::size_t>(s)];
            seg.used = true;
            const int to = 1 - from;
            line.points.push_back(seg.point[to]);
            const std::int64_t e = seg.edge[to];
            if (e == startEdge) {
                line.closed = true;
                break;
            }
            const int next = other(e, s);
            if (next < 0) break;
            from = segments[static_cast<std::size_t>(next)].edge[0] == e ? 0 : 1;
            s = next;
        }
        return line;
    };
    std::vector<Isoline> lines;
    // Open lines first, from an end that no other piece shares, then the closed ones.
    for (int s = 0; s < static_cast<int>(segments.size()); ++s) {
        const Segment& seg = segments[static_cast<std::size_t>(s)];
        if (seg.used) continue;
        for (int end = 0; end < 2; ++end) {
            if (!seg.used && other(seg.edge[end], s) < 0) lines.push_back(follow(s, end));
        }
    }
    for (int s = 0; s < static_cast<int>(segments.size()); ++s) {
        if (!segments[static_cast<std::size_t>(s)].used) lines.push_back(follow(s, 0));
    }
    return lines;
}

void RegionAbove(const ContourGrid& grid, double level,
                 const std::function<void(std::span<const PlanePoint>)>& polygon) {
    const Cells cells{grid, level, grid.pointsX(), grid.pointsY()};
    std::vector<PlanePoint> points;
    for (int j = 0; j + 1 < cells.ny; ++j) {
        const double y1 = grid.y[static_cast<std::size_t>(j)];
        const double y2 = grid.y[static_cast<std::size_t>(j) + 1];
        int runStart = -1;
        const auto endRun = [&](int end) {
            if (runStart < 0) return;
            const double x1 = grid.x[static_cast<std::size_t>(runStart)];
            const double x2 = grid.x[static_cast<std::size_t>(end)];
            const std::array<PlanePoint, 4> box{{{x1, y1}, {x2, y1}, {x2, y2}, {x1, y2}}};
            polygon(box);
            runStart = -1;
        };
        for (int i = 0; i + 1 < cells.nx; ++i) {
            const int m = cells.mask(i, j);
            if (m == 15) {
                if (runStart < 0) runStart = i;
                continue;
            }
            endRun(i);
            if (m == 0) continue;
            const bool saddle = m == 5 || m == 10;
            if (saddle && !cells.middleAbove(i, j)) {
                // Two corners apart: a triangle at each.
                for (const int c : {m == 5 ? 0 : 1, m == 5 ? 2 : 3}) {
                    const auto before = cells.edge(i, j, (c + 3) % 4), after = cells.edge(i, j, c);
                    const std::array<PlanePoint, 3> triangle{
                        cells.crossing(before), cells.corner(i, j, c), cells.crossing(after)};
                    polygon(triangle);
                }
                continue;
            }
            // Around the cell: each corner above, and each edge's crossing.
            points.clear();
            for (int c = 0; c < 4; ++c) {
                const bool here = (m >> c & 1) != 0, next = (m >> ((c + 1) % 4) & 1) != 0;
                if (here) points.push_back(cells.corner(i, j, c));
                if (here != next) points.push_back(cells.crossing(cells.edge(i, j, c)));
            }
            polygon(points);
        }
        endRun(cells.nx - 1);
    }
}

}  // namespace tavik
