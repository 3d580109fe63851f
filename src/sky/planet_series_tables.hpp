// The shape of the planetary series tables: each member (the Sun and each
// planet) sums groups of periodic terms in multiples of its own mean anomaly
// and of one disturbing planet's, a few terms formed directly from several
// anomalies, long-period terms and a polynomial, then closes with its mean
// longitude, radius vector and latitude constants.
#pragma once
#include <array>
#include <cstdint>
#include <span>

namespace hilalix {

inline constexpr int kMaxSeriesAnomalies = 8;
using AnomalyMultiples = std::array<std::int8_t, kMaxSeriesAnomalies>;

// M = 2 pi frac(a + b T): a in revolutions at T = 0, b in revolutions per
// Julian century.
struct MeanAnomaly {
    long double a = 0, b = 0;
};

// One term: argument i1 M + i Mp, or with it > 0 the previous term's
// argument once more times T. DL, DB in arc seconds; DR in 1e-6 AU for the
// Sun to Mars, 1e-5 AU for Jupiter to Pluto.
struct SeriesTerm {
    std::int8_t i1 = 0, i = 0, it = 0;
    long double dlc = 0, dls = 0, drc = 0, drs = 0, dbc = 0, dbs = 0;
};

struct SeriesGroup {
    std::int8_t anomaly = 0;   // index of the disturbing planet in the member's anomalies
    std::int8_t lowest = 0;    // lowest multiple of its anomaly the terms use (<= 0)
    std::int8_t highest = 0;   // highest (0, or +1 for some groups)
    AnomalyMultiples phase{};  // a constant added to every argument (Uranus: 2 M5)
    std::span<const SeriesTerm> terms;
    std::int8_t elliptic = 0;  // how many of the terms have i = 0
};

// A term whose argument is a combination of the member's anomalies.
struct DirectTerm {
    AnomalyMultiples multiples{};
    std::int8_t it = 0;
    long double dlc = 0, dls = 0, drc = 0, drs = 0, dbc = 0, dbs = 0;
};

// DL += amplitude sin 2 pi (a + b T), arc seconds.
struct LongPeriodicTerm {
    long double a = 0, b = 0, amplitude = 0;
};

// L = 360 frac(L0 + M / 2 pi + ((c1 + c2 T) T + DL) / 1296000) degrees,
// R = R0 + (R1 + R2 T) T + DR unit AU, B = (B0 + (B1 + B2 T) T + DB) / 3600 degrees.
struct SeriesClosing {
    long double L0 = 0, c1 = 0, c2 = 0, R0 = 0, R1 = 0, R2 = 0, unit = 0, B0 = 0, B1 = 0, B2 = 0;
};

struct SeriesMember {
    std::span<const MeanAnomaly> anomalies;  // [0] the member's own
    std::int8_t ownLowest = 0, ownHighest = 0;  // multiples of the own anomaly the terms use
    std::span<const SeriesGroup> groups;        // in evaluation order
    std::span<const DirectTerm> direct;
    std::span<const LongPeriodicTerm> longPeriodic;
    std::array<long double, 3> polynomial{};   // DL += p0 + p1 T + p2 T^2
    SeriesClosing closing;
};

}  // namespace hilalix
