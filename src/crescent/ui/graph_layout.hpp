// The small graph of a criterion's dividing curve beside the scan's map:
// which quantities it plots, over which ranges, and the curves themselves
// (the polynomial parts of the criteria, without their extra rules).
#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

#include "crescent/criterion_table.hpp"

namespace hilalix {

// The layout of a criterion with a graph (its row's); nothing for a
// criterion without one (a rule of events, not of a plane) and other numbers.
std::optional<CriterionGraphLayout> GraphLayoutFor(std::uint8_t criterion) noexcept;

// The criteria whose graph is a curve evaluated column by column.
bool GraphHasPolynomialCurve(CriterionId c) noexcept;

// The curve of criterion c at x, in the graph's y unit (SAAO: t1, the lower
// curve). Empty where the curve is not drawn (Bruin W <= 0.25, Ilyas_A E <= 10).
std::optional<long double> GraphCurve(CriterionId c, long double x) noexcept;

// SAAO's upper curve t2 = t1 + 1.2.
long double GraphSaaoUpperCurve(long double relativeAzimuth) noexcept;

// Yallop's limit curves P + offset (A 13.9971, B 11.6971, C 10.2371, D 9.5171).
inline constexpr long double kYallopCurveOffsets[4] = {13.9971L, 11.6971L, 10.2371L, 9.5171L};
long double GraphYallopCurve(long double width, int curve) noexcept;

// Odeh's zone limits V = 5.65, 2, -0.96 as ARCV curves of W (zones A, B, C).
long double GraphOdehCurve(long double width, int zone) noexcept;

}  // namespace hilalix
