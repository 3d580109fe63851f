// The Moon's upper limb and the Sun's centre against the refracted horizon,
// from ERFA, and every crossing of it in a span of days found by brute
// force: the independent reference of the rising and setting tests.
#pragma once
#include <erfa.h>
#include <erfam.h>

#include <cmath>
#include <vector>

namespace hilalix::test {

inline constexpr double kJulianDayOffset = 2415020.0;  // Julian day of day number 0
inline constexpr double kMinute = 1.0 / 1440.0;       // days

// Hour angle (radians) and declination of a geocentric direction p (GCRS,
// any length) at the Julian day (UT) jd, from a precession-nutation matrix
// taken once a day: it moves the bodies by well under a second of time in a
// day.
struct ErfaSky {
    double longitude, deltaT;  // radians, days
    mutable double matrixDay = 0, rnpb[3][3] = {};

    void Place(double jd, double p[3], double& hourAngle, double& dec, double& distance) const {
        const double tt = jd + deltaT;
        if (std::floor(tt) != matrixDay) {
            matrixDay = std::floor(tt);
            eraPnm06a(matrixDay, 0.0, rnpb);
        }
        double v[3];
        eraRxp(rnpb, p, v);
        distance = eraPm(v);
        dec = std::asin(v[2] / distance);
        hourAngle = eraGst06(jd, 0.0, tt, 0.0, rnpb) + longitude - std::atan2(v[1], v[0]);
    }
};

inline double Altitude(double latitude, double hourAngle, double dec) {
    return std::asin(std::sin(latitude) * std::sin(dec) + std::cos(latitude) * std::cos(dec) * std::cos(hourAngle));
}

// Altitude of the Moon's upper limb above the refracted (and dipped)
// horizon, radians, at the Julian day (UT) jd.
struct ErfaMoon {
    ErfaSky sky;
    double latitude, dip;  // radians

    double operator()(double jd) const {
        double pv[2][3], hourAngle, dec, r;
        eraMoon98(jd + sky.deltaT, 0.0, pv);
        sky.Place(jd, pv[0], hourAngle, dec, r);
        const double altitude = Altitude(latitude, hourAngle, dec);
        const double parallax = std::asin(6378.14 / (r * ERFA_DAU / 1000.0));
        const double semiDiameter = std::asin(1737.4 / (r * ERFA_DAU / 1000.0));
        return altitude - parallax * std::cos(altitude) + semiDiameter + 34.0 / 60.0 * ERFA_DD2R + dip;
    }
};

// Altitude of the Sun's centre above 50' below the horizon (apparent
// sunrise and sunset), radians: the geocentric direction with the annual
// aberration.
struct ErfaSun {
    ErfaSky sky;
    double latitude;

    double operator()(double jd) const {
        double pvh[2][3], pvb[2][3], u[3], v[3], hourAngle, dec, r;
        eraEpv00(jd + sky.deltaT, 0.0, pvh, pvb);
        for (int i = 0; i < 3; ++i) u[i] = -pvh[0][i] / eraPm(pvh[0]);
        for (int i = 0; i < 3; ++i) v[i] = pvb[1][i] / ERFA_CMPS * ERFA_DAU / ERFA_DAYSEC;
        const double uv = eraPdp(u, v);
        for (int i = 0; i < 3; ++i) u[i] += v[i] - uv * u[i];
        sky.Place(jd, u, hourAngle, dec, r);
        return Altitude(latitude, hourAngle, dec) + 50.0 / 60.0 * ERFA_DD2R;
    }
};

struct Events {
    std::vector<double> rises, sets;  // Julian days, UT
};

// Every rising and setting from jd0 to jd1: 10-minute steps, then halving
// the step to a fraction of a second.
template <typename Altitude>
Events Crossings(const Altitude& altitude, double jd0, double jd1) {
    Events e;
    double before = altitude(jd0);
    for (double jd = jd0 + 10 * kMinute; jd <= jd1; jd += 10 * kMinute) {
        const double now = altitude(jd);
        if ((before < 0) != (now < 0)) {
            double a = jd - 10 * kMinute, b = jd;
            while (b - a > 1e-6) {
                const double m = (a + b) / 2;
                ((altitude(m) < 0) == (before < 0) ? a : b) = m;
            }
            (before < 0 ? e.rises : e.sets).push_back((a + b) / 2);
        }
        before = now;
    }
    return e;
}

// TT - UT in days (UT1 - UTC, under a second, left out).
inline double DeltaTDays(int year, int month, int day) {
    double tai = 0;
    eraDat(year, month, day, 0.0, &tai);
    return (tai + 32.184) / 86400.0;
}

}  // namespace hilalix::test
