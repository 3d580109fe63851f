// Lines, rectangles and polylines with line style and thickness.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdlib>

#include "platform/graphics.hpp"

namespace hilalix {

void Graphics::ThinLine(int x1, int y1, int x2, int y2, bool patterned) {
    // Nothing to do when both ends lie beyond the same edge of the clip box.
    if ((x1 < clipX1_ && x2 < clipX1_) || (x1 > clipX2_ && x2 > clipX2_) ||
        (y1 < clipY1_ && y2 < clipY1_) || (y1 > clipY2_ && y2 > clipY2_))
        return;
    const auto c = static_cast<std::uint8_t>(colour_);
    const int dx = std::abs(x2 - x1), dy = -std::abs(y2 - y1);
    const int sx = x1 < x2 ? 1 : -1, sy = y1 < y2 ? 1 : -1;
    int err = dx + dy, bit = 15;
    if (!patterned && Inside(x1, y1) && Inside(x2, y2)) {
        // Wholly inside: no clipping test per pixel.
        std::uint8_t* px = pixels_.data() + static_cast<std::ptrdiff_t>(y1) * width_ + x1;
        const std::ptrdiff_t stepY = sy * static_cast<std::ptrdiff_t>(width_);
        for (int n = std::max(dx, -dy); n >= 0; --n) {
            *px = c;
            const int e2 = 2 * err;
            if (e2 >= dy) { err += dy; px += sx; }
            if (e2 <= dx) { err += dx; px += stepY; }
        }
        return;
    }
    for (;;) {
        if (!patterned || (linePattern_ >> bit & 1)) Plot(x1, y1, c);
        bit = (bit + 15) & 15;
        if (x1 == x2 && y1 == y2) break;
        const int e2 = 2 * err;
        if (e2 >= dy) { err += dy; x1 += sx; }
        if (e2 <= dx) { err += dx; y1 += sy; }
    }
}

namespace {

// Pulls far-away ends (beyond 16-bit coordinates) in along the line, so that a
// wild coordinate costs no more than a long line across a 16-bit plane.
bool LimitToPlane(int& x1, int& y1, int& x2, int& y2) {
    constexpr double kLimit = 32767;
    auto inRange = [](int v) { return v >= -kLimit && v <= kLimit; };
    if (inRange(x1) && inRange(y1) && inRange(x2) && inRange(y2)) return true;
    double t0 = 0, t1 = 1;
    const double dx = double(x2) - x1, dy = double(y2) - y1;
    auto clip = [&](double p, double q) {  // Liang-Barsky: p * t <= q
        if (p == 0) return q >= 0;
        const double t = q / p;
        if (p < 0) {
            if (t > t1) return false;
            t0 = std::max(t0, t);
        } else {
            if (t < t0) return false;
            t1 = std::min(t1, t);
        }
        return true;
    };
    if (!(clip(-dx, x1 + kLimit) && clip(dx, kLimit - x1) && clip(-dy, y1 + kLimit) && clip(dy, kLimit - y1)))
        return false;
    const double ax = x1, ay = y1;
    x1 = static_cast<int>(std::nearbyint(ax + t0 * dx));
    y1 = static_cast<int>(std::nearbyint(ay + t0 * dy));
    x2 = static_cast<int>(std::nearbyint(ax + t1 * dx));
    y2 = static_cast<int>(std::nearbyint(ay + t1 * dy));
    return true;
}

}  // namespace

void Graphics::StyledLine(int x1, int y1, int x2, int y2) {
    if (!LimitToPlane(x1, y1, x2, y2)) return;
    const bool patterned = linePattern_ != 0xFFFF;
    ThinLine(x1, y1, x2, y2, patterned);
    if (thickness_ == LineStyle::ThickWidth) {
        // Two neighbours across the main direction of the line.
        const bool flat = std::abs(x2 - x1) >= std::abs(y2 - y1);
        const int ox = flat ? 0 : 1, oy = flat ? 1 : 0;
        ThinLine(x1 - ox, y1 - oy, x2 - ox, y2 - oy, patterned);
        ThinLine(x1 + ox, y1 + oy, x2 + ox, y2 + oy, patterned);
    }
    Touch();
}

void Graphics::Line(int x1, int y1, int x2, int y2) {
    StyledLine(x1 + view_.x1, y1 + view_.y1, x2 + view_.x1, y2 + view_.y1);
}

void Graphics::Rectangle(int x1, int y1, int x2, int y2) {
    Line(x1, y1, x2, y1);
    Line(x2, y1, x2, y2);
    Line(x2, y2, x1, y2);
    Line(x1, y2, x1, y1);
}

}  // namespace hilalix
