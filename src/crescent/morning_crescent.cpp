#include "crescent/morning_crescent.hpp"

#include <cmath>

#include "common/numerics.hpp"
#include "crescent/criterion_names.hpp"
#include "crescent/geometry.hpp"
#include "crescent/criterion_kernels.hpp"
#include "crescent/criterion_table.hpp"
#include "crescent/schaefer_evening.hpp"
#include "crescent/sky_at_instant.hpp"
#include "ephemeris/coordinates.hpp"
#include "ephemeris/rise_set.hpp"
#include "state/program.hpp"

namespace hilalix {
namespace {

constexpr long double kArcminPerRadian = 180.0L / kPi * 60.0L;
constexpr long double kLongestMorningLag = 12.0L;  // hours

ComparedQuantity Context(const char* name, long double value, const char* unit) { return {name, value, "", 0, unit}; }

long double OnDisplayClock(const Program& p, long double utHours, long double localHours) {
    return p.settings.timeMode == 1 ? utHours : localHours + p.time.SummerTimeInForce;
}

// The morning's events and figures; false when there is nothing to judge.
bool MorningFigures(Program& q, MorningCrescent& m) {
    q.settings.sunsetKind = 'A';
    SunRiseSet(q, 2);
    if (q.eph.SunRiseSetStatus != RiseSet::kRisesAndSets) {
        m.noSunrise = true;
        return false;
    }
    m.sunriseUt = q.eph.SunriseUT;
    m.sunriseLocal = q.eph.SunriseLocal;
    MoonRiseSet(q, 0);
    if (q.eph.MoonRiseSetStatus != RiseSet::kRisesAndSets || q.eph.MoonriseNextDay) return false;
    // EventRise is on the display clock, as the sunrise is taken here.
    const long double lagHours = OnDisplayClock(q, m.sunriseUt, m.sunriseLocal) - q.eph.EventRise;
    if (!(lagHours > 0.0L) || lagHours >= kLongestMorningLag) return false;
    m.moonrise = true;
    m.lagMinutes = lagHours * 60.0L;
    m.moonriseUt = m.sunriseUt - lagHours;
    m.bestTimeUt = MorningBestTime(m.sunriseUt, m.moonriseUt);

    const SkyAtInstant r = SkyAt(q, m.sunriseUt);
    m.moonAltitude = r.topoMoon.altitude;
    m.elongation = Elongation(r.geoRa, r.geoDec, r.sunRa, r.sunDec) / kDegree;
    const SkyAtInstant b = SkyAt(q, m.bestTimeUt);
    m.arcl = Elongation(b.geoRa, b.geoDec, b.sunRa, b.sunDec) / kDegree;
    m.arcv = b.geoMoon.altitude - b.sun.altitude;
    m.width = YallopPublishedWidth(m.arcl, b.parallax, b.geoMoon.altitude);
    m.q = static_cast<long double>(YallopVerdict(m.arcv, Real6(m.width)).q);
    m.topoArcl = Elongation(b.topoRa, b.topoDec, b.sunRa, b.sunDec) / kDegree;
    m.topoArcv = b.topoMoon.altitude - b.sun.altitude;
    m.topoSemiDiameter = b.topoSemiDiameter * kArcminPerRadian;
    m.topoWidth = m.topoSemiDiameter * (1.0L - std::cos(m.topoArcl * kDegree));
    m.odehV = OdehVerdict(m.topoArcv, m.topoWidth, m.topoArcl).v;
    return true;
}

void Judge(Program& q, const MorningCrescent& m, CriterionComparisonRow& row) {
    auto& out = row.quantities;
    switch (row.id) {
        case CriterionId::Yallop: {
            // Criterion 12 keeps its topocentric ARCV and width.
            const YallopResult r = YallopVerdict(m.topoArcv, YallopCrescentWidth(m.topoArcl, m.topoSemiDiameter));
            row.verdict = r.verdict;
            out.push_back({"q", r.q, ">", ThresholdOf(row.id, "B"), ""});
            break;
        }
        case CriterionId::YallopPublished: {
            row.verdict = YallopVerdict(m.arcv, Real6(m.width)).verdict;
            out.push_back({"q", m.q, ">", ThresholdOf(row.id, "B"), ""});
            out.push_back(Context("ARCV", m.arcv, "d"));
            out.push_back(Context("W", m.width, "'"));
            break;
        }
        case CriterionId::Odeh:
            row.verdict = OdehVerdict(m.topoArcv, m.topoWidth, m.topoArcl).verdict;
            out.push_back({"V", m.odehV, ">=", ThresholdOf(row.id, "B"), ""});
            out.push_back({"ARCL", m.topoArcl, ">=", ThresholdOf(row.id, "ARCL"), "d"});  // as the evening shows it
            out.push_back(Context("W", m.topoWidth, "'"));
            break;
        case CriterionId::Mabims:
        case CriterionId::Turkey2016: {
            row.verdict = row.id == CriterionId::Mabims ? MabimsVerdict(m.moonAltitude, m.elongation)
                                            : Turkey2016Verdict(m.moonAltitude, m.elongation);
            AddAltitudeElongationQuantities(out, row.id, m.moonAltitude, m.elongation);
            break;
        }
        case CriterionId::Schaefer: {
            const SchaeferEvening e = SchaeferThroughInterval(q, m.moonriseUt, m.sunriseUt);
            row.verdict = e.verdict;
            if (!e.computed) {
                row.note = "Moon never up in the dark";
                break;
            }
            AddSchaeferQuantities(out, e.eyeMargin, e.aidMargin);
            break;
        }
        default: break;
    }
}

}  // namespace

bool CriterionHasMorningForm(CriterionId c) noexcept {
    const CriterionInfo* criterion = FindCriterion(c);
    return criterion && criterion->traits.hasMorningForm;
}

MorningCrescent CompareMorningCriteria(const Program& p) {
    MorningCrescent m;
    Program q = p;
    const bool judged = MorningFigures(q, m);
    for (const CriterionInfo& criterion : Criteria()) {
        CriterionComparisonRow row;
        row.id = criterion.id;
        const auto number = CriterionSetting(row.id);
        row.name = CriterionShortNameText(number, 1);  // Yallop at his best time
        row.hasTest = criterion.traits.hasMorningForm;
        if (!row.hasTest) {
            row.note = "no morning form";
            row.verdictText = "No morning form";
        } else {
            if (judged)
                Judge(q, m, row);
            else
                row.note = m.noSunrise ? "no sunrise" : "Moon rises after the Sun";
            row.seen = VerdictSeen(row.verdict);
            row.verdictText = VerdictText(number, row.verdict);
        }
        m.rows.push_back(std::move(row));
    }
    return m;
}

}  // namespace hilalix
