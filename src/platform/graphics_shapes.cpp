// Circles, arcs and ellipses (midpoint algorithm), filled ellipses.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "platform/graphics.hpp"

namespace hilalix {

namespace {

// Calls f(dx, dy) for the points of one quadrant (dx, dy >= 0) of the ellipse
// with radii rx, ry around the origin, from the top (0, ry) to the side (rx, 0).
template <class F>
void ForEachQuadrantPoint(int rx, int ry, F f) {
    if (ry == 0) {  // flat: the midpoint steps below never leave the centre
        for (int x = 0; x <= rx; ++x) f(x, 0);
        return;
    }
    const double a2 = static_cast<double>(rx) * rx, b2 = static_cast<double>(ry) * ry;
    double x = 0, y = ry;
    double dx = 0, dy = 2 * a2 * y;
    double d1 = b2 - a2 * ry + 0.25 * a2;
    while (dx < dy) {
        f(static_cast<int>(x), static_cast<int>(y));
        ++x;
        dx += 2 * b2;
        if (d1 < 0) {
            d1 += dx + b2;
        } else {
            --y;
            dy -= 2 * a2;
            d1 += dx - dy + b2;
        }
    }
    double d2 = b2 * (x + 0.5) * (x + 0.5) + a2 * (y - 1) * (y - 1) - a2 * b2;
    while (y >= 0) {
        f(static_cast<int>(x), static_cast<int>(y));
        --y;
        dy -= 2 * a2;
        if (d2 > 0) {
            d2 += a2 - dy;
        } else {
            ++x;
            dx += 2 * b2;
            d2 += dx - dy + a2;
        }
    }
}

// The angle of an ellipse point in degrees 0..360, counter-clockwise from 3 o'clock,
// measured on the circle the ellipse is squashed from (so 45 degrees is the "corner").
double PointAngle(int dx, int dy, int rx, int ry) {
    double a = std::atan2(-static_cast<double>(dy) * rx, static_cast<double>(dx) * ry) * 180.0 / std::numbers::pi;
    return a < 0 ? a + 360.0 : a;
}

bool AngleInArc(double a, int start, int end) {
    return (a >= start && a <= end) || (a + 360 >= start && a + 360 <= end);
}

// Whether a point of the ellipse lies on the arc from start to end (0 <= start < end < 720).
// A flat ellipse (a radius of 0) is a line whose points each stand for two
// angles of the circle it is squashed from: on a flat one the upper and the
// lower half, on an upright one the right and the left half.
bool OnArc(int dx, int dy, int rx, int ry, int start, int end) {
    constexpr double kDegrees = 180.0 / std::numbers::pi;
    if (rx > 0 && ry > 0) return AngleInArc(PointAngle(dx, dy, rx, ry), start, end);
    if (rx == 0 && ry == 0) return true;
    double a, b;
    if (ry == 0) {
        a = std::acos(std::clamp(static_cast<double>(dx) / rx, -1.0, 1.0)) * kDegrees;  // 0..180
        b = 360.0 - a;
    } else {
        a = std::asin(std::clamp(-static_cast<double>(dy) / ry, -1.0, 1.0)) * kDegrees;  // -90..90
        b = 180.0 - a;
        if (a < 0) a += 360.0;
    }
    // Whole degrees come out of acos and asin a hair off; round that away.
    a = std::round(a * 1e6) / 1e6;
    b = std::round(b * 1e6) / 1e6;
    return AngleInArc(a, start, end) || AngleInArc(b, start, end);
}

}  // namespace

namespace {
constexpr int kMaxRadius = 32767;  // 16-bit coordinates
int Radius(int r) { return std::min(std::abs(r), kMaxRadius); }
}  // namespace

void Graphics::EllipseOutline(int cx, int cy, int rx, int ry, int start, int end, bool thick) {
    rx = Radius(rx);
    ry = Radius(ry);
    start %= 360;
    if (start < 0) start += 360;
    end %= 360;
    if (end < 0) end += 360;
    if (end <= start) end += 360;
    const bool full = end - start >= 360 || (start == 0 && end == 360);
    const auto c = static_cast<std::uint8_t>(colour_);
    auto put = [&](int dx, int dy) {
        if (!full && !OnArc(dx, dy, rx, ry, start, end)) return;
        Plot(cx + dx, cy + dy, c);
        if (thick) {
            Plot(cx + dx - 1, cy + dy, c);
            Plot(cx + dx + 1, cy + dy, c);
            Plot(cx + dx, cy + dy - 1, c);
            Plot(cx + dx, cy + dy + 1, c);
        }
    };
    ForEachQuadrantPoint(rx, ry, [&](int dx, int dy) {
        put(dx, -dy);
        put(-dx, -dy);
        put(-dx, dy);
        put(dx, dy);
    });
    Touch();
}

void Graphics::Circle(int x, int y, int radius) {
    const int ry = static_cast<int>(std::nearbyint(radius * AspectRatio()));
    EllipseOutline(x + view_.x1, y + view_.y1, radius, ry, 0, 360, thickness_ == LineStyle::ThickWidth);
}

void Graphics::Arc(int x, int y, int startAngle, int endAngle, int radius) {
    const int ry = static_cast<int>(std::nearbyint(radius * AspectRatio()));
    Ellipse(x, y, startAngle, endAngle, radius, ry);
}

void Graphics::Ellipse(int x, int y, int startAngle, int endAngle, int xRadius, int yRadius) {
    const bool full = std::abs(endAngle - startAngle) >= 360;
    EllipseOutline(x + view_.x1, y + view_.y1, xRadius, yRadius, full ? 0 : startAngle,
                   full ? 360 : endAngle, thickness_ == LineStyle::ThickWidth);
}

void Graphics::FillEllipse(int x, int y, int xRadius, int yRadius) {
    const int cx = x + view_.x1, cy = y + view_.y1;
    const int rx = Radius(xRadius), ry = Radius(yRadius);
    std::vector<int> halfWidth(static_cast<std::size_t>(ry) + 1, 0);
    ForEachQuadrantPoint(rx, ry, [&](int dx, int dy) {
        halfWidth[static_cast<std::size_t>(dy)] = std::max(halfWidth[static_cast<std::size_t>(dy)], dx);
    });
    for (int dy = 0; dy <= ry; ++dy) {
        const int w = halfWidth[static_cast<std::size_t>(dy)];
        FillSpan(cy - dy, cx - w, cx + w);
        if (dy) FillSpan(cy + dy, cx - w, cx + w);
    }
    EllipseOutline(cx, cy, rx, ry, 0, 360, thickness_ == LineStyle::ThickWidth);
}

}  // namespace hilalix
