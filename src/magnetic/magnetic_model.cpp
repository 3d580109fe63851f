#include "magnetic/magnetic_model.hpp"

#include <cmath>
#include <cstdlib>
#include <string>

#include "common/files.hpp"
#include "common/text.hpp"
#include "state/program.hpp"

namespace hilalix {

namespace {

// WGS-84 ellipsoid and the reference radius of the expansion, km.
constexpr long double kA = 6378.137L;
constexpr long double kB = 6356.7523142L;
constexpr long double kRe = 6371.2L;
constexpr long double kA2 = kA * kA, kB2 = kB * kB;
constexpr long double kA4 = kA2 * kA2, kB4 = kB2 * kB2;
constexpr long double kC2 = kA2 - kB2, kC4 = kA4 - kB4;
constexpr long double kDegToRad = 0.017453293L;
constexpr long double kRadToDeg = 57.29577951L;

// The text in columns first..last (1-based) of a line, clipped at its end.
std::string_view Columns(std::string_view line, std::size_t first, std::size_t last) {
    if (first - 1 >= line.size()) return {};
    return line.substr(first - 1, last - first + 1);
}

std::string_view SkipLeadingBlanks(std::string_view s) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    return s;
}

// A field read as a number after leading blanks; anything that is not wholly
// a number (a trailing blank included) reads as 0.
long double RealField(std::string_view line, std::size_t first, std::size_t last) {
    const std::string_view s = SkipLeadingBlanks(Columns(line, first, last));
    std::size_t i = 0, digits = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    while (i < s.size() && IsDigit(s[i])) ++i, ++digits;
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && IsDigit(s[i])) ++i, ++digits;
    }
    if (digits == 0) return 0.0L;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
        std::size_t expDigits = 0;
        while (i < s.size() && IsDigit(s[i])) ++i, ++expDigits;
        if (expDigits == 0) return 0.0L;
    }
    if (i != s.size()) return 0.0L;
    return std::strtold(std::string(s).c_str(), nullptr);
}

// A field that holds a number outside +-limit (an overflow to infinity
// included) reads as 0, like one that holds no number: the model is then
// missing a term, never made of values no field can have.
long double BoundedField(std::string_view line, std::size_t first, std::size_t last, long double limit) {
    const long double v = RealField(line, first, last);
    return std::fabs(v) <= limit ? v : 0.0L;
}

// The epoch is a year; the main field is below 70000 nT and changes by less
// than 200 nT a year, so these limits leave every real model untouched.
constexpr long double kMaxEpoch = 9999.0L;
constexpr long double kMaxCoefficient = 1.0e6L;  // nT, and nT a year

int IntegerField(std::string_view line, std::size_t first, std::size_t last) {
    const std::string_view s = SkipLeadingBlanks(Columns(line, first, last));
    std::size_t i = 0;
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
    if (i == s.size()) return 0;
    int value = 0;
    for (; i < s.size(); ++i) {
        if (!IsDigit(s[i]) || value > 100000) return 0;
        value = value * 10 + (s[i] - '0');
    }
    return negative ? -value : value;
}

// Splits off the next line (without its LF, and without a CR before it).
std::string_view NextLine(std::string_view& text) {
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    return line;
}

}  // namespace

void SetUpMagneticFactors(MagneticModel& m) noexcept {
    m = MagneticModel{};
    m.S[0][0] = 1.0;
    for (int n = 1; n <= kMagneticMaxDegree; ++n) {
        m.S[n][0] = static_cast<long double>(m.S[n - 1][0]) * (2 * n - 1) / n;
        for (int k = 1; k <= n; ++k) {
            const int j = k == 1 ? 2 : 1;
            m.S[n][k] = m.S[n][k - 1] *
                        std::sqrt(static_cast<long double>((n - k + 1) * j) / (n + k));
        }
    }
    for (int n = 1; n <= kMagneticMaxDegree; ++n)
        for (int k = 0; k <= n; ++k)
            m.K[n][k] = static_cast<long double>((n - 1) * (n - 1) - k * k) /
                        static_cast<long double>((2 * n - 1) * (2 * n - 3));
    m.K[1][1] = 0.0;
}

void ReadMagneticCoefficients(MagneticModel& m, std::string_view text) {
    m.magEpoch = static_cast<double>(BoundedField(NextLine(text), 5, 10, kMaxEpoch));
    while (!text.empty()) {
        const std::string_view line = NextLine(text);
        if (line.substr(0, 4) == "9999") continue;
        const int n = IntegerField(line, 1, 3);
        const int k = IntegerField(line, 5, 6);
        // The model has room for degrees 1 to 12 only. A line outside that
        // triangle (degree above 12, order above the degree, or a blank line
        // reading as degree 0) is skipped rather than written past it.
        if (n < 1 || n > kMagneticMaxDegree || k < 0 || k > n) continue;
        const long double s = m.S[n][k];
        m.g[n][k] = BoundedField(line, 9, 16, kMaxCoefficient) * s;
        m.h[n][k] = BoundedField(line, 20, 26, kMaxCoefficient) * s;
        m.gDot[n][k] = BoundedField(line, 33, 37, kMaxCoefficient) * s;
        m.hDot[n][k] = BoundedField(line, 43, 49, kMaxCoefficient) * s;
        if (n > m.N) m.N = n;
    }
}

MagneticModel MagneticModelFromText(std::string_view text) {
    MagneticModel m;
    SetUpMagneticFactors(m);
    ReadMagneticCoefficients(m, text);
    return m;
}

DeclinationResult EvaluateDeclination(MagneticEvaluator& m, double heightKm, double latitude,
                                      double longitude, double year) noexcept {
    const MagneticModel& c = *m.model;
    const int N = c.N;
    const double dt = static_cast<long double>(year) - c.magEpoch;
    if (!m.timeValid || year != m.cachedTime) {
        m.timeValid = true;
        m.cachedTime = year;
        ++m.timeUpdates;
        for (int n = 1; n <= N; ++n)
            for (int k = 0; k <= n; ++k) {
                m.G[n][k] = c.g[n][k] + static_cast<long double>(dt) * c.gDot[n][k];
                m.H[n][k] = c.h[n][k] + static_cast<long double>(dt) * c.hDot[n][k];
            }
    }
    const bool approx = std::fabs(dt) > 5.0;

    const double phi = latitude * kDegToRad, lambda = longitude * kDegToRad;
    const double sphi = std::sin(static_cast<long double>(phi));
    const double cphi = std::cos(static_cast<long double>(phi));

    const bool newPosition = !m.positionValid || heightKm != m.cachedHeight || latitude != m.cachedLatitude;
    if (newPosition) {
        m.positionValid = true;
        m.cachedHeight = heightKm;
        m.cachedLatitude = latitude;
        ++m.positionUpdates;
        const long double hk = heightKm, s = sphi, co = cphi;
        const double q = std::sqrt(kA2 - kC2 * s * s);
        const double q1 = hk * q;
        const long double ratio = (q1 + kA2) / (q1 + kB2);
        const double q2 = ratio * ratio;
        m.ct = s / std::sqrt(static_cast<long double>(q2) * co * co + s * s);
        m.st = std::sqrt(1.0L - static_cast<long double>(m.ct) * m.ct);
        m.r = std::sqrt(hk * hk + 2.0L * q1 + (kA4 - kC4 * s * s) / (static_cast<long double>(q) * q));
        const double d = std::sqrt(kA2 * co * co + kB2 * s * s);
        m.ca = (hk + d) / m.r;
        m.sa = kC2 * co * s / (static_cast<long double>(m.r) * d);
    }

    double sp[kMagneticMaxDegree + 1] = {0.0}, cp[kMagneticMaxDegree + 1] = {1.0};
    sp[1] = std::sin(static_cast<long double>(lambda));
    cp[1] = std::cos(static_cast<long double>(lambda));
    for (int k = 2; k <= N; ++k) {
        sp[k] = static_cast<long double>(sp[1]) * cp[k - 1] + static_cast<long double>(cp[1]) * sp[k - 1];
        cp[k] = static_cast<long double>(cp[1]) * cp[k - 1] - static_cast<long double>(sp[1]) * sp[k - 1];
    }
    const double aor = kRe / m.r;
    double ar = static_cast<long double>(aor) * aor;

    const long double ct = m.ct, st = m.st;
    if (newPosition) {
        // A P or dP whose order exceeds its degree counts as 0.
        auto below2 = [](const MagneticModel::Triangle& t, int n, int k) -> long double {
            return k > n - 2 ? 0.0L : t[n - 2][k];
        };
        for (int n = 1; n <= N; ++n)
            for (int k = 0; k <= n; ++k) {
                if (k == n) {
                    m.P[n][k] = st * m.P[n - 1][k - 1];
                    m.dP[n][k] = st * m.dP[n - 1][k - 1] + ct * m.P[n - 1][k - 1];
                } else if (n == 1) {
                    m.P[1][0] = ct * m.P[0][0];
                    m.dP[1][0] = ct * m.dP[0][0] - st * m.P[0][0];
                } else {
                    m.P[n][k] = ct * m.P[n - 1][k] - c.K[n][k] * below2(m.P, n, k);
                    m.dP[n][k] = ct * m.dP[n - 1][k] - st * m.P[n - 1][k] - c.K[n][k] * below2(m.dP, n, k);
                }
            }
    }

    double br = 0.0, bt = 0.0, bp = 0.0, bpp = 0.0;
    for (int n = 1; n <= N; ++n) {
        ar = static_cast<long double>(ar) * aor;
        for (int k = 0; k <= n; ++k) {
            const double par = static_cast<long double>(ar) * m.P[n][k];
            double temp1, temp2;
            if (k == 0) {
                temp1 = m.G[n][0];
                temp2 = 0.0;
            } else {
                temp1 = static_cast<long double>(m.G[n][k]) * cp[k] + static_cast<long double>(m.H[n][k]) * sp[k];
                temp2 = static_cast<long double>(m.G[n][k]) * sp[k] - static_cast<long double>(m.H[n][k]) * cp[k];
            }
            bt = bt - static_cast<long double>(ar) * temp1 * m.dP[n][k];
            bp = bp + static_cast<long double>(k) * temp2 * par;
            br = br + static_cast<long double>(n + 1) * temp1 * par;
            if (m.st == 0.0 && k == 1) {
                m.pp[n] = n == 1 ? m.pp[0] : ct * m.pp[n - 1] - c.K[n][1] * static_cast<long double>(m.pp[n - 2]);
                bpp = bpp + static_cast<long double>(temp2) * ar * m.pp[n];
            }
        }
    }
    bp = m.st == 0.0 ? bpp : static_cast<long double>(bp) / st;

    const double bx = -static_cast<long double>(bt) * m.ca - static_cast<long double>(br) * m.sa;
    const double by = bp;
    const double bh = std::sqrt(static_cast<long double>(bx) * bx + static_cast<long double>(by) * by);
    double dd = static_cast<long double>(bx) + bh;
    if (std::fabs(dd) < 1e-8) dd = 1e-8;
    const long double declination = 2.0L * std::atan(static_cast<long double>(by) / dd) * kRadToDeg;
    return {declination, approx};
}

DeclinationResult EvaluateDeclination(const MagneticModel& model, double heightKm, double latitude,
                                      double longitude, double year) noexcept {
    MagneticEvaluator evaluator(model);
    return EvaluateDeclination(evaluator, heightKm, latitude, longitude, year);
}

MagneticModelLoad LoadMagneticModelFile(const std::string& path) {
    auto model = std::make_shared<MagneticModel>();
    SetUpMagneticFactors(*model);
    const auto bytes = path.empty() ? std::nullopt : ReadWholeFile(path);
    if (!bytes) return {std::move(model), true};
    ReadMagneticCoefficients(*model, std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
    return {std::move(model), false};
}

void InitMagneticModel(Program& p) {
    if (!p.data.magneticModel) {
        MagneticModelLoad load = LoadMagneticModelFile(FindDataFile(p.run.dataDirectory, "magmodel.dat"));
        p.data.magneticModel = std::move(load.model);
        p.data.magneticModelMissing = load.missing;
    }
    p.magnetic.MagModelMissing = p.data.magneticModelMissing;
}

long double MagneticDeclination(Program& p, long double heightKm, long double latitude,
                                long double longitude, long double year) {
    p.magnetic.MagModelApprox = false;
    if (!p.data.magneticModel) return 0.0L;  // not loaded: InitMagneticModel is the front end's
    const DeclinationResult r =
        EvaluateDeclination(*p.data.magneticModel, static_cast<double>(heightKm), static_cast<double>(latitude),
                            static_cast<double>(longitude), static_cast<double>(year));
    p.magnetic.MagModelApprox = r.approx;
    return r.declination;
}

}  // namespace hilalix
