#include "sky/precession.hpp"

#include <cmath>

#include "ephemeris/fast_math.hpp"
#include "state/program.hpp"
#include "time/calendar.hpp"

namespace hilalix {
namespace {

constexpr long double kSecondsOfTimeToRadians = 7.272205e-05L;
constexpr long double kArcSecondsToRadians = 4.848137e-06L;
constexpr long double kFullTurn = 6.283185307179586L;

}  // namespace

PrecessionFactors SetPrecessionEpochs(std::int16_t year1, std::int16_t month1, long double day1,
                                      std::int16_t year2, std::int16_t month2, long double day2) noexcept {
    const long double d1 = DayNumberFromDate(year1, month1, day1);
    const long double d2 = DayNumberFromDate(year2, month2, day2);
    const long double t1 = d1 / 36525.0L, t2 = d2 / 36525.0L;
    const long double n1 = 20.0468L - 0.0085L * t1, n2 = 20.0468L - 0.0085L * t2;
    const long double m1 = 3.07234L + 0.00186L * t1, m2 = 3.07234L + 0.00186L * t2;
    PrecessionFactors f;
    f.PrecessionYears = (d2 - d1) / 365.2425L;
    f.MeanDeclinationRate = (n1 + n2) / 2.0L;
    f.MeanRightAscensionRate = (m1 + m2) / 2.0L;
    return f;
}

PrecessedPosition PrecessPosition(const PrecessionFactors& f, long double ra, long double dec,
                                  std::uint8_t keepRange) noexcept {
    const long double m = f.MeanRightAscensionRate, n = f.MeanDeclinationRate, y = f.PrecessionYears;
    const SinCosValue r = SinCos(ra);
    long double a = ra + (m + n * r.sin * FastTan(dec) / 15.0L) * y * kSecondsOfTimeToRadians;
    const long double d = dec + n * r.cos * y * kArcSecondsToRadians;
    if (keepRange != 1 && std::isfinite(a)) {
        // One turn a pass; a start far outside first comes near by fmod.
        if (std::fabs(a) > 64.0L * kFullTurn) a = std::fmod(a, kFullTurn);
        while (a >= kFullTurn) a -= kFullTurn;
        while (a < 0.0L) a += kFullTurn;
    }
    return {RoundToReal6(a), RoundToReal6(d)};
}

PrecessedHoursDegrees PrecessHoursDegrees(const PrecessionFactors& f, long double raHours, long double decDegrees,
                                          std::uint8_t keepRange) noexcept {
    constexpr long double kDegreesPerRadian = 57.29577951308232L;
    const PrecessedPosition r =
        PrecessPosition(f, raHours * 15.0L / kDegreesPerRadian, decDegrees / kDegreesPerRadian, keepRange);
    return {r.rightAscension * kDegreesPerRadian / 15.0L, r.declination * kDegreesPerRadian};
}

void SetPrecessionEpochs(Program& p, std::int16_t year1, std::int16_t month1, long double day1,
                         std::int16_t year2, std::int16_t month2, long double day2) noexcept {
    p.sky.precession = SetPrecessionEpochs(year1, month1, day1, year2, month2, day2);
}

PrecessedPosition PrecessPosition(Program& p, long double ra, long double dec, std::uint8_t keepRange) noexcept {
    const PrecessedPosition r = PrecessPosition(p.sky.precession, ra, dec, keepRange);
    p.sky.PrecessedRightAscension = r.rightAscension;
    p.sky.PrecessedDeclination = r.declination;
    return r;
}

}  // namespace hilalix
