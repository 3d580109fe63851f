#include "crescent/ui/graph_layout.hpp"

#include "common/real6.hpp"
#include "crescent/criteria.hpp"
#include "crescent/criterion_kernels.hpp"

namespace hilalix {

std::optional<CriterionGraphLayout> GraphLayoutFor(std::uint8_t c) noexcept {
    const CriterionInfo* info = FindCriterion(c);
    if (!info || c != CriterionNumber(info->id)) return std::nullopt;
    return info->graph;
}

bool GraphHasPolynomialCurve(CriterionId c) noexcept {
    switch (c) {
        case CriterionId::Fotheringham:
        case CriterionId::Maunder:
        case CriterionId::IndianSchoch:
        case CriterionId::Bruin:
        case CriterionId::IlyasA:
        case CriterionId::IlyasB:
        case CriterionId::IlyasC:
        case CriterionId::Saao:
        case CriterionId::Yallop:
        case CriterionId::YallopPublished:
            return true;
        default:
            return false;
    }
}

std::optional<long double> GraphCurve(CriterionId c, long double x) noexcept {
    const long double x2 = x * x, x3 = x2 * x, x4 = x3 * x;
    switch (c) {
        case CriterionId::Fotheringham:
            return 11.950482L + 0.055033L * x - 0.024953L * x2 + 0.002152L * x3 - 0.000065L * x4;
        case CriterionId::Maunder:
            return 11.0L - 0.0500000000000094L * x - 0.00999999999999879L * x2 - 3.83724260943107e-17L * x3;
        case CriterionId::IndianSchoch:
            return 10.3942857142857L - 0.0423809523809581L * x - 0.00571428571428515L * x2 -
                   0.00013333333333349L * x3;
        case CriterionId::Bruin:
            if (!(x > 0.25L)) return std::nullopt;
            return 11.46997498L - 7.89402104L * x + 3.2798424029L * x2 - 0.61293060762L * x3 + 0.042756078364L * x4;
        case CriterionId::IlyasA:
            if (!(x > 10.0L)) return std::nullopt;
            return 12.98645L - 0.099241L * x - 0.022816L * x2 + 0.000778L * x3 - 0.000007072279L * x4;
        case CriterionId::IlyasB:
            return 41.038674L - 0.030663L * x + 0.006105L * x2;
        case CriterionId::IlyasC: {
            const long double x5 = x4 * x, x6 = x5 * x;
            return 10.45193L + 0.07804963L * x - 0.03331462L * x2 + 0.001367285L * x3 - 0.00002394801L * x4 +
                   1.965026e-7L * x5 - 6.199923e-10L * x6;
        }
        case CriterionId::Saao:
            return SaaoLowerCurve(x);
        default: return std::nullopt;
    }
}

long double GraphSaaoUpperCurve(long double relativeAzimuth) noexcept { return SaaoUpperCurve(relativeAzimuth); }

long double GraphOdehCurve(long double width, int zone) noexcept {
    const long double zoneLimits[3] = {kOdehZoneA, kOdehZoneB, kOdehZoneC};
    return OdehCurve(width) + zoneLimits[zone];
}

long double GraphYallopCurve(long double width, int curve) noexcept {
    const Real6 limit = static_cast<long double>(YallopPolynomial(Real6(width))) +
                        kYallopCurveOffsets[curve];
    return limit;
}

}  // namespace hilalix
