// Low-precision analytical series of the Sun and the planets (Montenbruck &
// Pfleger, Astronomy on the Personal Computer): heliocentric ecliptic
// longitude, latitude and radius vector of Mercury to Pluto, and the Sun's
// geocentric ones, referred to the mean ecliptic and equinox of date, good
// to a few arc seconds over 1900-2100 (Neptune to about 20").
//
// T is in Julian centuries from 2000 January 1.5: (MJD - 51544.5) / 36525.
// Every term argument is built from one cosine and one sine per mean anomaly
// by the angle-addition rule; powers of T repeat the previous argument.
#pragma once
#include <span>

#include "sky/planet_series_tables.hpp"

namespace hilalix {

struct CosSin {
    long double c = 1, s = 0;
};

// Cosine and sine of a sum of two angles: (c1 c2 - s1 s2, s1 c2 + c1 s2).
constexpr CosSin AddAngles(long double c1, long double s1, long double c2, long double s2) noexcept {
    return {c1 * c2 - s1 * s2, s1 * c2 + c1 * s2};
}

// Cosine and sine of k times an angle, k in -12..19, from the one pair.
struct MultipleTable {
    static constexpr int kLowest = -12, kHighest = 19;
    std::array<long double, kHighest - kLowest + 1> c{}, s{};
    long double C(int k) const noexcept { return c[k - kLowest]; }
    long double S(int k) const noexcept { return s[k - kLowest]; }
};

// Multiples lowest..highest (lowest <= -1, highest >= 1, both within the
// table) of the angle whose cosine and sine are given, built outwards from 0
// both ways by AddAngles.
MultipleTable BuildMultiples(CosSin angle, int lowest, int highest) noexcept;

// The running sums of a series routine.
struct SeriesAccumulator {
    long double DL = 0, DR = 0, DB = 0;  // arc seconds, radius units, arc seconds
    long double u = 1, v = 0;            // cosine and sine of the current argument times T^n
};

// Evaluates one term into acc: with it = 0 a new argument i1 M + i Mp (plus
// the phase, given as its cosine and sine), otherwise the previous argument
// once more times T.
void AddTerm(SeriesAccumulator& acc, const SeriesTerm& term, const MultipleTable& own,
             const MultipleTable& disturber, CosSin phase, long double T) noexcept;

struct EclipticPosition {
    long double L = 0;  // longitude, degrees, 0..360
    long double B = 0;  // latitude, degrees
    long double R = 0;  // distance or radius vector, AU
};

// A member's series at T, without any rotation (Pluto's is B1950).
EclipticPosition EvaluateSeries(const SeriesMember& member, long double T) noexcept;

// The Sun's geocentric longitude LS, latitude BS and distance RS.
EclipticPosition SunSeries(long double T) noexcept;
// Heliocentric positions of the planets.
EclipticPosition MercurySeries(long double T) noexcept;
EclipticPosition VenusSeries(long double T) noexcept;
EclipticPosition MarsSeries(long double T) noexcept;
EclipticPosition JupiterSeries(long double T) noexcept;
EclipticPosition SaturnSeries(long double T) noexcept;
EclipticPosition UranusSeries(long double T) noexcept;
EclipticPosition NeptuneSeries(long double T) noexcept;
// Pluto's series comes out for the ecliptic and equinox of 1950 and is
// rotated to the mean ecliptic of date (PrecessFromB1950).
EclipticPosition PlutoSeries(long double T) noexcept;

// Rotates L, B (degrees) from the ecliptic and equinox of 1950 to the mean
// ecliptic and equinox of date.
void PrecessFromB1950(long double T, long double& L, long double& B) noexcept;

// The table of a member, for checks: 0 the Sun, 1 Mercury ... 9 Pluto (3,
// the Earth, has none and gives the Sun's).
const SeriesMember& PlanetSeriesMember(int planet) noexcept;

// Revolutions to radians with the fraction kept in 0..1: 2 pi frac(a + b T).
long double MeanAnomalyAt(const MeanAnomaly& m, long double T) noexcept;

}  // namespace hilalix
