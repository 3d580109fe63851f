// The criteria as pure functions of the quantities each one compares. The
// thresholds and fitted curves are the published ones; a 6-byte real marks
// the values the program stores at that precision.
#include <cmath>

#include "common/numerics.hpp"
#include "crescent/criterion_kernels.hpp"

namespace hilalix {

namespace {
constexpr long double kRadiansPerDegree = kPi / 180.0L;
constexpr long double kArcminPerRadian = 180.0L / kPi * 60.0L;
}

Verdict BabylonianVerdict(long double ageDays, long double lagMinutes) noexcept {
    return ageDays > 1.0L && lagMinutes > 48.0L ? Verdict::Visible : Verdict::NotVisible;
}

Verdict IbnTariqVerdict(long double lag, long double arcl) noexcept {
    // The line joins lag 40 min / 15 degrees and lag 48 min / 11.25 degrees.
    return lag >= 40.0L && arcl >= 11.25L && arcl > 33.75L - 0.46875L * lag ? Verdict::Visible : Verdict::NotVisible;
}

long double FotheringhamLimit(long double d) noexcept {
    return 11.950482L + d * (0.055033L + d * (-0.024953L + d * (0.002152L + d * -0.000065L)));
}

Verdict FotheringhamVerdict(long double alt, long double d) noexcept {
    if (alt < 7.0L) return Verdict::NotVisible;
    if (d > 23.0L && alt >= 7.7L) return Verdict::Visible;
    return alt > FotheringhamLimit(d) ? Verdict::Visible : Verdict::NotVisible;
}

long double MaunderLimit(long double d) noexcept {
    return 11.0L + d * (-0.0500000000000094L + d * (-0.00999999999999879L + d * -3.83724260943107e-17L));
}

Verdict MaunderVerdict(long double alt, long double d) noexcept {
    if (alt < 3.0L) return Verdict::NotVisible;
    if (d > 20.0L && alt >= 6.0L) return Verdict::Visible;
    return alt > MaunderLimit(d) ? Verdict::Visible : Verdict::NotVisible;
}

long double IndianSchochLimit(long double d) noexcept {
    return 10.3942857142857L +
           d * (-0.0423809523809581L + d * (-0.00571428571428515L + d * -0.00013333333333349L));
}

Verdict IndianSchochVerdict(long double alt, long double d) noexcept {
    // The wide-azimuth rule comes before the altitude cut-off.
    if (d > 20.0L && alt >= 6.2L) return Verdict::Visible;
    if (alt < 3.0L) return Verdict::NotVisible;
    return alt > IndianSchochLimit(d) ? Verdict::Visible : Verdict::NotVisible;
}

Real6 BruinCrescentWidth(long double arcl, long double moonParallax) noexcept {
    const long double s = std::asin(0.272481L * std::sin(moonParallax)) * 180.0L / kPi * 60.0L;
    return (1.0L - std::cos(arcl * kRadiansPerDegree)) * s;
}

long double BruinLimit(long double x) noexcept {
    return 11.46997498L + x * (-7.89402104L + x * (3.2798424029L + x * (-0.61293060762L + x * 0.042756078364L)));
}

Verdict BruinVerdict(long double alt, Real6 w) noexcept {
    if (alt < 4.1L) return Verdict::NotVisible;
    if (w < 0.25L) return Verdict::NotVisible;
    const Real6 h = BruinLimit(w);
    return alt > h ? Verdict::Visible : Verdict::NotVisible;
}

long double IlyasALimit(long double e) noexcept {
    return 12.98645L + e * (-0.099241L + e * (-0.022816L + e * (0.000778L + e * -0.000007072279L)));
}

Verdict IlyasAVerdict(long double alt, long double e) noexcept {
    if (!(e > 10.5L)) return Verdict::NotVisible;
    if (alt < 4.0L) return Verdict::NotVisible;
    return alt > IlyasALimit(e) ? Verdict::Visible : Verdict::NotVisible;
}

long double IlyasBLimit(long double phi) noexcept {
    return 41.038674L - 0.030663L * std::fabs(phi) + 0.006105L * phi * phi;
}

Verdict IlyasBVerdict(long double lag, long double phi) noexcept {
    return lag > IlyasBLimit(phi) ? Verdict::Visible : Verdict::NotVisible;
}

long double IlyasCLimit(long double d) noexcept {
    return 10.45193L +
           d * (0.07804963L +
                d * (-0.03331462L +
                     d * (0.001367285L + d * (-0.00002394801L + d * (1.965026e-7L + d * -6.199923e-10L)))));
}

Verdict IlyasCVerdict(long double alt, long double d) noexcept {
    if (alt < 4.0L) return Verdict::NotVisible;
    if (d > 50.0L) return Verdict::Visible;
    return alt > IlyasCLimit(d) ? Verdict::Visible : Verdict::NotVisible;
}

Verdict Rgo67Verdict(long double alt, long double daz, long double minAlt, long double maxDaz) noexcept {
    return daz < maxDaz && alt > minAlt ? Verdict::Visible : Verdict::NotVisible;
}

Verdict RgoAltitudeOnlyVerdict(long double alt, long double minAlt) noexcept {
    return alt > minAlt ? Verdict::Visible : Verdict::NotVisible;
}

long double SaaoLowerCurve(long double d) noexcept {
    return 6.699206L + d * (-0.094418L + d * (-0.005222L + d * 0.000059L));
}

long double SaaoUpperCurve(long double d) noexcept {
    return 7.899206L + d * (-0.094418L + d * (-0.005222L + d * 0.000059L));
}

Verdict SaaoVerdict(long double a, long double d) noexcept {
    const long double t1 = SaaoLowerCurve(d), t2 = SaaoUpperCurve(d);
    Verdict v = Verdict::NotVisible;
    if (a > t2) v = Verdict::Visible;
    if (t1 < a && a < t2) v = Verdict::Improbable;
    if (d > 25.0L) {  // wide azimuths: fixed limits that override the curves
        if (a > 2.5L) v = Verdict::Visible;
        if (1.0L < a && a < 2.5L) v = Verdict::Improbable;
    }
    return v;
}

Real6 ShaukatParallaxTerm(long double d) noexcept { return std::asin(8115.8L / d); }

Real6 ShaukatCrescentWidth(long double e, long double d) noexcept {
    const Real6 w = ShaukatParallaxTerm(d);
    return 15.76L * (1.0L - std::cos(e - w));
}

Verdict ShaukatVerdict(long double a, long double e, long double d) noexcept {
    const Real6 width = ShaukatCrescentWidth(e, d);
    return a > 3.4L && a / 12.7L + width / 1.2L > 1.0L ? Verdict::Visible : Verdict::NotVisible;
}

Real6 YallopPolynomial(Real6 w) noexcept {
    const long double x = w;
    return -6.3226L * x + 0.7319L * x * x - 0.1018L * x * x * x;
}

Real6 YallopCrescentWidth(long double arcl, long double s) noexcept {
    return (1.0L - std::cos(arcl * kRadiansPerDegree)) * s;
}

YallopResult YallopVerdict(long double arcv, Real6 w) noexcept {
    YallopResult r;
    if (arcv < 0.0L) return r;
    const long double p = YallopPolynomial(w);
    r.q = (arcv - (p + 11.8371L)) / 10.0L;
    // Limits tested in order, each later success overriding: q > -0.232
    // (inclusive) D, > -0.160 C, > -0.014 B, > +0.216 A.
    if (arcv >= p + 9.5171L) r.verdict = Verdict::D;
    if (arcv > p + 10.2371L) r.verdict = Verdict::C;
    if (arcv > p + 11.6971L) r.verdict = Verdict::B;
    if (arcv > p + 13.9971L) r.verdict = Verdict::A;
    return r;
}

long double YallopPublishedWidth(long double arcl, long double moonParallax, long double moonAltitude) noexcept {
    const long double sd = 0.27245L * moonParallax;
    const long double sdTopocentric = sd * (1.0L + std::sin(moonAltitude * kRadiansPerDegree) * std::sin(moonParallax));
    return sdTopocentric * (1.0L - std::cos(arcl * kRadiansPerDegree)) * kArcminPerRadian;
}

long double OdehCurve(long double w) noexcept { return 7.1651L + w * (-6.3226L + w * (0.7319L + w * -0.1018L)); }

OdehResult OdehVerdict(long double arcv, long double width, long double arcl) noexcept {
    OdehResult r;
    r.v = arcv - OdehCurve(width);
    if (arcl < kOdehDanjonLimit) return r;
    if (r.v >= kOdehZoneA)
        r.verdict = Verdict::A;
    else if (r.v >= kOdehZoneB)
        r.verdict = Verdict::B;
    else if (r.v >= kOdehZoneC)
        r.verdict = Verdict::C;
    return r;
}

Verdict MabimsVerdict(long double altitude, long double elongation) noexcept {
    return altitude >= kMabimsAltitude && elongation >= kMabimsElongation ? Verdict::Visible : Verdict::NotVisible;
}

Verdict Turkey2016Verdict(long double altitude, long double elongation) noexcept {
    return altitude >= kTurkeyAltitude && elongation >= kTurkeyElongation ? Verdict::Visible : Verdict::NotVisible;
}

Verdict UmmAlQuraVerdict(long double ageAtSunsetHours, bool moonSets, long double lagMinutes) noexcept {
    return ageAtSunsetHours > 0.0L && moonSets && lagMinutes > 0.0L ? Verdict::Visible : Verdict::NotVisible;
}

}  // namespace hilalix
