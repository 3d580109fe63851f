#include "ephemeris/position_tables.hpp"

#include <cmath>

#include "common/numerics.hpp"
#include "ephemeris/moon.hpp"
#include "ephemeris/sun.hpp"

namespace hilalix {
namespace {

// Longitudes made continuous from node to node, so that they interpolate.
void Unwrap(std::vector<double>& v) {
    for (std::size_t i = 1; i < v.size(); ++i) {
        while (v[i] - v[i - 1] > static_cast<double>(kPi)) v[i] -= 2.0 * static_cast<double>(kPi);
        while (v[i] - v[i - 1] < -static_cast<double>(kPi)) v[i] += 2.0 * static_cast<double>(kPi);
    }
}

double Interpolate(const std::vector<double>& v, std::size_t first, const double (&w)[4]) noexcept {
    return w[0] * v[first] + w[1] * v[first + 1] + w[2] * v[first + 2] + w[3] * v[first + 3];
}

}  // namespace

PositionTables::PositionTables(long double firstDay, long double days, long double deltaTHours,
                               long double stepDays)
    : firstDay_(firstDay), step_(stepDays), count_(static_cast<std::size_t>(std::ceil(days / stepDays)) + 1) {
    for (std::size_t i = 0; i < count_; ++i) {
        // The node is a Universal instant; the theories take it plus Delta T.
        const long double hours = 24.0L * step_ * static_cast<long double>(i) + deltaTHours;
        const SunPositionResult s = SunPosition(firstDay_, hours);
        const MoonPositionResult m = MoonPosition(firstDay_, hours);
        sunLongitude_.push_back(static_cast<double>(s.SunLongitude));
        sunDistance_.push_back(static_cast<double>(s.SunDistance));
        moonLongitude_.push_back(static_cast<double>(m.MoonLongitude));
        moonLatitude_.push_back(static_cast<double>(m.MoonLatitude));
        moonParallax_.push_back(static_cast<double>(m.MoonParallax));
    }
    Unwrap(sunLongitude_);
    Unwrap(moonLongitude_);
}

// In double: the instant needs no more than the interpolation resolves.
double PositionTables::Node(long double dn, double hours) const noexcept {
    return (static_cast<double>(dn - firstDay_) + hours / 24.0) / static_cast<double>(step_);
}

bool PositionTables::Covers(long double dn, double hours) const noexcept {
    const double x = Node(dn, hours);
    return x >= 1.0 && x < static_cast<double>(count_ - 2);
}

PositionTables::Stencil PositionTables::At(long double dn, double hours) const noexcept {
    const double x = Node(dn, hours);
    const double k = std::floor(x);
    const double u = x - k;
    Stencil s;
    s.first = static_cast<std::size_t>(k) - 1;
    // Nodes at -1, 0, 1, 2 (in steps) around u in [0, 1).
    s.w[0] = -u * (u - 1.0) * (u - 2.0) / 6.0;
    s.w[1] = (u + 1.0) * (u - 1.0) * (u - 2.0) / 2.0;
    s.w[2] = -(u + 1.0) * u * (u - 2.0) / 2.0;
    s.w[3] = (u + 1.0) * u * (u - 1.0) / 6.0;
    return s;
}

TabulatedSun PositionTables::Sun(long double dn, double hours) const noexcept {
    const Stencil s = At(dn, hours);
    return {Interpolate(sunLongitude_, s.first, s.w), Interpolate(sunDistance_, s.first, s.w)};
}

TabulatedMoon PositionTables::Moon(long double dn, double hours) const noexcept {
    const Stencil s = At(dn, hours);
    return {Interpolate(moonLongitude_, s.first, s.w), Interpolate(moonLatitude_, s.first, s.w),
            Interpolate(moonParallax_, s.first, s.w)};
}

}  // namespace hilalix
