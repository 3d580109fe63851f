// Filled shapes: bars, polygons and flood fill, in the current fill style.
#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/graphics.hpp"

namespace hilalix {

// Takes screen coordinates with both ends included and in either order, and clips them, so callers
// may pass spans that lie partly or wholly outside the clip box. It leaves Touch to the caller,
// which calls it once after its last span.
void Graphics::FillSpan(int y, int xa, int xb) {
    if (y < clipY1_ || y > clipY2_) return;
    if (xa > xb) std::swap(xa, xb);
    xa = std::max(xa, clipX1_);
    xb = std::min(xb, clipX2_);
    if (xa > xb) return;
    std::uint8_t* row = pixels_.data() + static_cast<std::size_t>(y) * width_;
    const auto fc = static_cast<std::uint8_t>(fillColour_);
    // The pattern is anchored to the screen, not to the shape, so neighbouring fills join without
    // a seam: x = 10 tests bit 0x80 >> 2 = 0x20. Clear bits paint colour 0 instead of leaving the
    // old pixel.
    const std::uint8_t bits = fillPattern_[y & 7];
    if (bits == 0xFF) {
        std::fill(row + xa, row + xb + 1, fc);
    } else if (bits == 0) {
        std::fill(row + xa, row + xb + 1, std::uint8_t{0});
    } else {
        for (int x = xa; x <= xb; ++x) row[x] = (bits & (0x80 >> (x & 7))) ? fc : 0;
    }
}

void Graphics::Bar(int x1, int y1, int x2, int y2) {
    if (y1 > y2) std::swap(y1, y2);
    // FillSpan orders x1 and x2 itself, so only the rows need sorting here.
    for (int y = y1; y <= y2; ++y) FillSpan(y + view_.y1, x1 + view_.x1, x2 + view_.x1);
    Touch();
}

void Graphics::FillPoly(const std::vector<PointXY>& points) {
    const std::size_t n = points.size();
    if (n == 0) return;
    struct Edge {
        double yTop, yBottom, x0, y0, slope;
    };
    std::vector<Edge> edges;
    edges.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
        const PointXY a = points[i], b = points[(i + 1) % n];
        // A level edge has no slope (by - ay would be 0) and bounds no row; the outline below
        // still draws it.
        if (a.y == b.y) continue;
        const double ax = a.x + view_.x1, ay = a.y + view_.y1, bx = b.x + view_.x1, by = b.y + view_.y1;
        edges.push_back({std::min(ay, by), std::max(ay, by), ax, ay, (bx - ax) / (by - ay)});
    }
    std::sort(edges.begin(), edges.end(), [](const Edge& l, const Edge& r) { return l.yTop < r.yTop; });
    if (!edges.empty()) {
        double yMax = 0;
        for (const auto& e : edges) yMax = std::max(yMax, e.yBottom);
        const int yFrom = std::max(static_cast<int>(edges.front().yTop), clipY1_);
        const int yTo = std::min(static_cast<int>(yMax), clipY2_);
        std::vector<const Edge*> active;
        std::vector<double> xs;
        std::size_t next = 0;
        for (int y = yFrom; y <= yTo; ++y) {
            while (next < edges.size() && edges[next].yTop <= y) active.push_back(&edges[next++]);
            // Each edge covers the rows yTop <= y < yBottom, so a shared vertex counts once.
            std::erase_if(active, [y](const Edge* e) { return e->yBottom <= y; });
            xs.clear();
            // The formula holds whichever end (x0, y0) is: from (0, 0) to (10, 4) the slope is
            // 2.5, so row 3 crosses at 7.5.
            for (const Edge* e : active) xs.push_back(e->x0 + (y - e->y0) * e->slope);
            std::sort(xs.begin(), xs.end());
            // Crossings are filled in pairs, the even-odd rule, so a part that a self-crossing
            // polygon covers twice stays unfilled.
            for (std::size_t i = 0; i + 1 < xs.size(); i += 2)
                FillSpan(y, static_cast<int>(std::nearbyint(xs[i])), static_cast<int>(std::nearbyint(xs[i + 1])));
        }
    }
    for (std::size_t i = 0; i < n; ++i)
        Line(points[i].x, points[i].y, points[(i + 1) % n].x, points[(i + 1) % n].y);
    Touch();
}

void Graphics::FloodFill(int x, int y, int border) {
    const int sx = x + view_.x1, sy = y + view_.y1;
    const auto b = static_cast<std::uint8_t>(MapColour(border));
    // Inside has to come first, since it guards the pixel read.
    if (!Inside(sx, sy) || pixels_[static_cast<std::size_t>(sy) * width_ + sx] == b) return;
    // Decide the region first, then paint it, so the pattern's own colours
    // never stop or leak the fill.
    std::vector<std::uint8_t> inRegion(pixels_.size(), 0);
    // Does no bounds check; callers keep px and py within the clip box.
    auto open = [&](int px, int py) {
        const std::size_t i = static_cast<std::size_t>(py) * width_ + px;
        return !inRegion[i] && pixels_[i] != b;
    };
    std::vector<PointXY> stack{{sx, sy}};
    while (!stack.empty()) {
        const PointXY s = stack.back();
        stack.pop_back();
        // A seed may already have been taken in by a run filled after it was pushed.
        if (!open(s.x, s.y)) continue;
        int left = s.x, right = s.x;
        while (left > clipX1_ && open(left - 1, s.y)) --left;
        while (right < clipX2_ && open(right + 1, s.y)) ++right;
        for (int px = left; px <= right; ++px) inRegion[static_cast<std::size_t>(s.y) * width_ + px] = 1;
        for (int ny : {s.y - 1, s.y + 1}) {
            if (ny < clipY1_ || ny > clipY2_) continue;
            bool inRun = false;
            for (int px = left; px <= right; ++px) {
                const bool o = open(px, ny);
                // One seed per run is enough, because popping it widens both ways: open pixels 3,
                // 4, 5 and 8 push only 3 and 8.
                if (o && !inRun) stack.push_back({px, ny});
                inRun = o;
            }
        }
    }
    for (int py = clipY1_; py <= clipY2_; ++py) {
        int px = clipX1_;
        while (px <= clipX2_) {
            if (!inRegion[static_cast<std::size_t>(py) * width_ + px]) { ++px; continue; }
            const int start = px;
            while (px <= clipX2_ && inRegion[static_cast<std::size_t>(py) * width_ + px]) ++px;
            FillSpan(py, start, px - 1);
        }
    }
    Touch();
}

}  // namespace hilalix
