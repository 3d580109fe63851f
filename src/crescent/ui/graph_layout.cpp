#include "crescent/ui/graph_layout.hpp"

#include "common/real6.hpp"
#include "crescent/criteria.hpp"
#include "crescent/recent_criteria.hpp"

namespace hilalix {

std::optional<CriterionGraphLayout> GraphLayoutFor(std::uint8_t c) noexcept {
    switch (c) {
        case 1: return CriterionGraphLayout{"Lag (min)", "Alt-geo", 30, 60, 0, 25, 5, 5};
        case 2: return CriterionGraphLayout{"Rel Azi", "Alt-geo", 0, 25, 0, 15, 5, 1};
        case 3:
        case 4:
            return CriterionGraphLayout{"Rel Azi", "Alt-geo", 0, 20, 0, 15, 5, 1};
        case 5: return CriterionGraphLayout{"Crescent width (arcmin)", "Alt-geo", 0, 4, 0, 15, 1, 1};
        case 6: return CriterionGraphLayout{"Elong", "Alt-geo", 0, 40, 0, 15, 5, 1};
        case 7: return CriterionGraphLayout{"Latitude (Abs)", "Lag(min)", 0, 60, 0, 90, 5, 5};
        case 8: return CriterionGraphLayout{"Rel Azi", "Alt-geo", 0, 40, 0, 15, 5, 1};
        case 9: return CriterionGraphLayout{"Rel Azi", "Alt-topo", 0, 20, 0, 15, 5, 1};
        case 10: return CriterionGraphLayout{"Rel Azi", "Alt-topo", 0, 25, 0, 15, 5, 1};
        case 11: return CriterionGraphLayout{"Crescent width (arcmin)", "Alt-topo", 0, 4, 0, 15, 1, 1};
        case 12: return CriterionGraphLayout{"Crescent width (arcmin)", "Alt-geo", 0, 4, 0, 15, 1, 1};
        case 14: return CriterionGraphLayout{"Crescent width (arcmin)", "ARCV-geo", 0, 4, 0, 15, 1, 1};
        case 15: return CriterionGraphLayout{"Crescent width (arcmin)", "ARCV-topo", 0, 4, 0, 15, 1, 1};
        case 16:
        case 17:
            return CriterionGraphLayout{"Elong", "Alt-topo", 0, 20, 0, 15, 5, 1};
        default: return std::nullopt;
    }
}

std::optional<long double> GraphCurve(std::uint8_t c, long double x) noexcept {
    const long double x2 = x * x, x3 = x2 * x, x4 = x3 * x;
    switch (c) {
        case 2: return 11.950482L + 0.055033L * x - 0.024953L * x2 + 0.002152L * x3 - 0.000065L * x4;
        case 3:
            return 11.0L - 0.0500000000000094L * x - 0.00999999999999879L * x2 - 3.83724260943107e-17L * x3;
        case 4:
            return 10.3942857142857L - 0.0423809523809581L * x - 0.00571428571428515L * x2 -
                   0.00013333333333349L * x3;
        case 5:
            if (!(x > 0.25L)) return std::nullopt;
            return 11.46997498L - 7.89402104L * x + 3.2798424029L * x2 - 0.61293060762L * x3 + 0.042756078364L * x4;
        case 6:
            if (!(x > 10.0L)) return std::nullopt;
            return 12.98645L - 0.099241L * x - 0.022816L * x2 + 0.000778L * x3 - 0.000007072279L * x4;
        case 7: return 41.038674L - 0.030663L * x + 0.006105L * x2;
        case 8: {
            const long double x5 = x4 * x, x6 = x5 * x;
            return 10.45193L + 0.07804963L * x - 0.03331462L * x2 + 0.001367285L * x3 - 0.00002394801L * x4 +
                   1.965026e-7L * x5 - 6.199923e-10L * x6;
        }
        case 10: return SaaoLowerCurve(x);
        default: return std::nullopt;
    }
}

long double GraphSaaoUpperCurve(long double relativeAzimuth) noexcept { return SaaoUpperCurve(relativeAzimuth); }

long double GraphOdehCurve(long double width, int zone) noexcept {
    return OdehCurve(width) + kOdehZoneLimits[zone];
}

long double GraphYallopCurve(long double width, int curve) noexcept {
    const Real6 limit = static_cast<long double>(YallopPolynomial(Real6(width))) +
                        kYallopCurveOffsets[curve];
    return limit;
}

}  // namespace hilalix
