// The records of the Moon's physical ephemeris: the fundamental arguments of
// one instant and the librations, axis and selenographic Sun computed from
// them. Angles are radians unless a name says otherwise.
#pragma once

namespace hilalix {

struct LunarArguments {
    long double JD = 0;             // Julian Day, Universal Time (no Delta T)
    long double T = 0, T2 = 0, T3 = 0, T4 = 0;  // Julian centuries from J2000 and powers
    long double F = 0;              // Moon's argument of latitude, 0..2 pi
    long double D = 0;              // mean elongation
    long double M = 0;              // Sun's mean anomaly
    long double Mprime = 0;         // Moon's mean anomaly
    long double E = 1;              // eccentricity factor (a plain number)
    long double K1 = 0, K2 = 0;     // additional arguments of the physical libration
    long double Omega = 0;          // longitude of the Moon's ascending node
};

struct LunarPhysicalEphemeris {
    long double lPrime = 0, bPrime = 0;              // optical libration (topocentric when corrected)
    long double A = 0;                               // auxiliary angle of the optical libration
    long double rho = 0, sigma = 0, tau = 0;         // physical libration series
    long double lDoublePrime = 0, bDoublePrime = 0;  // physical libration
    long double P = 0;                               // position angle of the axis
    long double deltaL = 0, deltaB = 0, deltaP = 0;  // topocentric corrections (0 when not made)
    long double l0Prime = 0, b0Prime = 0;            // the Sun's optical part
    long double l0DoublePrime = 0, b0DoublePrime = 0;
    long double l0 = 0, b0 = 0;                      // selenographic longitude and latitude of the Sun
    long double c0 = 0;                              // colongitude of the Sun, degrees, 0 <= c0 < 360
};

// The totals l = l' + l'' and b = b' + b'' the screens show and draw with.
inline long double TotalLibrationLongitude(const LunarPhysicalEphemeris& e) noexcept {
    return e.lPrime + e.lDoublePrime;
}
inline long double TotalLibrationLatitude(const LunarPhysicalEphemeris& e) noexcept {
    return e.bPrime + e.bDoublePrime;
}

}  // namespace hilalix
