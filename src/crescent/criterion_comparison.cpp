#include "crescent/criterion_comparison.hpp"

#include <algorithm>
#include <cstdio>
#include <optional>

#include "crescent/criterion_kernels.hpp"
#include "crescent/criterion_names.hpp"
#include "crescent/criterion_table.hpp"
#include "crescent/evening_moonset.hpp"
#include "crescent/evening_tests.hpp"
#include "crescent/geometry.hpp"
#include "crescent/schaefer_model.hpp"
#include "ephemeris/coordinates.hpp"
#include "ephemeris/rise_set.hpp"
#include "ephemeris/phases.hpp"
#include "state/program.hpp"
#include "time/calendar.hpp"
#include "time/delta_t.hpp"
#include "time/local_time.hpp"

namespace hilalix {
namespace {

std::optional<long double> LagMinutes(Program q) {
    MoonRiseSet(q, 0);
    if (q.eph.MoonRiseSetStatus != RiseSet::kRisesAndSets) return std::nullopt;
    return EveningMoonsetLag(q) * 60.0L;
}

// The Moon's set after one sunset of one place, as FillEvening found it:
// the criteria share two or three sunsets, and the search is the dear part.
struct EveningAtSunset {
    long double sunsetUt = 0, latitude = 0, longitude = 0;
    bool sets = false;
    long double lagMinutes = 0;
};

// The evening at the sunset the test was made at: age, lag and best time,
// also for the criteria whose test does not ask for them. Runs on q, which
// the comparison throws away after the row.
void FillEvening(Program& q, CriterionComparisonRow& row, std::vector<EveningAtSunset>& known) {
    row.sunsetUt = q.crescent.lastTest.sunsetUt;
    row.ageDays = MoonAgeAt(q, row.sunsetUt);
    const long double latitude = q.CurrentPlace.latitude, longitude = q.CurrentPlace.longitude;
    auto found = std::find_if(known.begin(), known.end(), [&](const EveningAtSunset& e) {
        return e.sunsetUt == row.sunsetUt && e.latitude == latitude && e.longitude == longitude;
    });
    if (found == known.end()) {
        EveningAtSunset e{row.sunsetUt, latitude, longitude, false, 0};
        q.eph.SunsetUT = row.sunsetUt;
        q.eph.SunsetLocal = q.crescent.lastTest.sunsetLocal;
        MoonRiseSet(q, 0);
        if (q.eph.MoonRiseSetStatus == RiseSet::kRisesAndSets) {
            e.lagMinutes = EveningMoonsetLag(q) * 60.0L;
            e.sets = e.lagMinutes > 0.0L;
        }
        known.push_back(e);
        found = known.end() - 1;
    }
    row.moonSets = found->sets;
    if (!row.moonSets) return;
    row.lagMinutes = found->lagMinutes;
    row.bestTimeUt = row.sunsetUt + 4.0L / 9.0L * row.lagMinutes / 60.0L;
}

ComparedQuantity Context(const char* name, long double value, const char* unit) { return {name, value, "", 0, unit}; }

// The criterion's quantities after its test ran on q.
void FillQuantities(Program& q, CriterionComparisonRow& row) {
    const CriterionInputs& in = q.crescent.criterionInputs;
    const long double alt = in.moonAltitude;
    const long double arcl = in.elongation / kDegree;
    const long double daz = in.relativeAzimuth;
    const long double lowerLimb = alt - q.eph.MoonTopocentricSemiDiameter / kDegree;
    const OwnFrameFigures& f = q.crescent.ownFrame;
    auto& out = row.quantities;
    auto lagOrNote = [&]() -> std::optional<long double> {
        const auto lag = LagMinutes(q);
        if (!lag) row.note = "no moonset";
        return lag;
    };
    switch (row.id) {
        case CriterionId::Babylonian: {
            out.push_back({"Age", MoonAgeAt(q, q.eph.SunsetUT) * 24.0L, ">", 24.0L, "h"});
            if (const auto lag = lagOrNote()) out.push_back({"Lag", *lag, ">", 48.0L, "m"});
            break;
        }
        case CriterionId::IbnTariq:
            if (const auto lag = lagOrNote()) {
                out.push_back({"Lag", *lag, ">=", 40.0L, "m"});
                out.push_back({"Elong", arcl, ">", std::max(11.25L, 33.75L - 0.46875L * *lag), "d"});
            }
            break;
        case CriterionId::Fotheringham:
            out.push_back({"Alt", alt, daz > 23.0L ? ">=" : ">", daz > 23.0L ? 7.7L : std::max(FotheringhamLimit(daz), 7.0L), "d"});
            out.push_back(Context("DAZ", daz, "d"));
            break;
        case CriterionId::Maunder:
            out.push_back({"Alt", alt, daz > 20.0L ? ">=" : ">", daz > 20.0L ? 6.0L : std::max(MaunderLimit(daz), 3.0L), "d"});
            out.push_back(Context("DAZ", daz, "d"));
            break;
        case CriterionId::IndianSchoch:
            out.push_back(
                {"Alt", alt, daz > 20.0L ? ">=" : ">", daz > 20.0L ? 6.2L : std::max(IndianSchochLimit(daz), 3.0L), "d"});
            out.push_back(Context("DAZ", daz, "d"));
            break;
        case CriterionId::Bruin: {
            const long double w = BruinCrescentWidth(arcl, q.eph.MoonParallax);
            out.push_back({"Alt", alt, ">", std::max(static_cast<long double>(Real6(BruinLimit(w))), 4.1L), "d"});
            out.push_back({"W", w, ">=", 0.25L, "'"});
            break;
        }
        case CriterionId::IlyasA:
            out.push_back({"Alt", alt, ">", std::max(IlyasALimit(arcl), 4.0L), "d"});
            out.push_back({"Elong", arcl, ">", 10.5L, "d"});
            break;
        case CriterionId::IlyasB:
            if (const auto lag = lagOrNote()) out.push_back({"Lag", *lag, ">", IlyasBLimit(q.CurrentPlace.latitude), "m"});
            break;
        case CriterionId::IlyasC:
            out.push_back({"Alt", alt, daz > 50.0L ? ">=" : ">", daz > 50.0L ? 4.0L : std::max(IlyasCLimit(daz), 4.0L), "d"});
            out.push_back(Context("DAZ", daz, "d"));
            break;
        case CriterionId::Rgo67:
            out.push_back({"Alt", alt, ">", q.settings.rgoMinMoonAltitude, "d"});
            break;
        case CriterionId::Saao:
            out.push_back({"a", lowerLimb, ">", daz > 25.0L ? 1.0L : SaaoLowerCurve(daz), "d"});
            out.push_back(Context("DAZ", daz, "d"));
            break;
        case CriterionId::Shaukat: {
            const long double w = ShaukatCrescentWidth(in.elongation, in.moonDistance);
            out.push_back({"a", lowerLimb, ">", 3.4L, "d"});
            out.push_back({"a/12.7+W/1.2", lowerLimb / 12.7L + w / 1.2L, ">", 1.0L, ""});
            break;
        }
        case CriterionId::Yallop:
            if (q.crescent.YallopQ > -99.0L)
                out.push_back({"q", q.crescent.YallopQ, ">", ThresholdOf(row.id, "B"), ""});
            else
                row.note = "Moon below the Sun, or no instant";
            break;
        case CriterionId::Schaefer: {
            const SchaeferFigures& m = q.crescent.schaefer;
            if (!m.computed) {
                row.note = "Moon sets before the Sun";
                break;
            }
            AddSchaeferQuantities(out, m.eyeMargin, m.aidMargin);
            break;
        }
        case CriterionId::YallopPublished:
        case CriterionId::Odeh:
            if (!f.computed) {
                row.note = f.moonSets ? "Moon sets before the Sun" : "no moonset";
                break;
            }
            if (row.id == CriterionId::YallopPublished) {
                out.push_back({"q", f.score, ">", ThresholdOf(row.id, "B"), ""});
                out.push_back(Context("ARCV", f.arcv, "d"));
            } else {
                out.push_back({"V", f.score, ">=", ThresholdOf(row.id, "B"), ""});
                out.push_back({"ARCL", f.arcl, ">=", ThresholdOf(row.id, "ARCL"), "d"});
            }
            out.push_back(Context("W", f.width, "'"));
            break;
        case CriterionId::Mabims:
        case CriterionId::Turkey2016:
            AddAltitudeElongationQuantities(out, row.id, f.moonAltitude, f.elongation);
            break;
        case CriterionId::UmmAlQura:
            if (!f.computed) {
                row.note = "no sunset at Makkah";
                break;
            }
            row.at = "Makkah";  // the rule reads Makkah's evening, whatever the place
            out.push_back({"Age", f.ageHours, ">", 0.0L, "h"});
            if (f.moonSets)
                out.push_back({"Lag", f.lagMinutes, ">", 0.0L, "m"});
            else
                row.note = "no moonset at Makkah";
            break;
        default: break;
    }
}

}  // namespace

EveningComparison CompareCriteria(const Program& p) {
    EveningComparison out;
    std::vector<EveningAtSunset> evenings;
    for (const CriterionInfo& criterion : Criteria()) {
        const CriterionId c = criterion.id;
        const auto number = static_cast<std::uint8_t>(CriterionNumber(c));
        CriterionComparisonRow row;
        row.id = c;
        if (criterion.traits.usesRgoLimits) {
            char label[40];
            std::snprintf(label, sizeof label, "RGO67:Alt>%.1Lf", static_cast<long double>(p.settings.rgoMinMoonAltitude));
            row.name = label;
        } else {
            row.name = CriterionShortNameText(number, p.settings.yallopTime);
        }
        row.hasTest = criterion.HasTest();
        if (!row.hasTest) {
            row.note = "no test";
            row.verdictText = "No test";
            out.rows.push_back(std::move(row));
            continue;
        }
        Program q = p;
        q.settings.criterion = number;
        // A rule of a fixed place (Umm al-Qura's Makkah) wherever the user stands.
        if (criterion.traits.judgedAtMakkah) q.CurrentPlace = MakkahPlace();
        row.verdict = JudgeCrescent(q, kSummaryPageCall);
        row.seen = VerdictSeen(row.verdict);
        row.verdictText = VerdictText(number, row.verdict);
        if (q.eph.SunRiseSetStatus != RiseSet::kRisesAndSets) {
            out.noSunset = true;
            row.note = "no sunset";
        } else {
            row.inputs = q.crescent.criterionInputs;
            row.tested = q.crescent.lastTest;
            const CriterionId page = criterion.traits.usesRgoLimits ? CriterionId::RgoAltitudeOnly : c;
            // The Moon's age at the sunset judged: Makkah's for Umm al-Qura.
            const long double age = criterion.traits.judgedAtMakkah ? q.crescent.ownFrame.ageHours / 24.0L
                                                             : p.crescent.SituationAtSunset.moonAge;
            row.sunset = DescribeSunsetVerdict(q, page, row.verdict, age);
            FillQuantities(q, row);
            FillEvening(q, row, evenings);
        }
        out.rows.push_back(std::move(row));
    }
    return out;
}

void SetUpEvening(Program& p) {
    DateTime& dt = p.time.CurrentDateTime;
    UpdateSummerTime(p, dt.month);
    DeriveUniversalAndLocalHours(p);
    p.time.MidnightDayNumber = DayNumberFromDate(dt.year, dt.month, dt.day);
    const long double decimalYear =
        dt.year + (DayNumberFromDate(dt.year, dt.month, dt.day) - DayNumberFromDate(dt.year, 1, 1.0L)) / 365.0L;
    FindLunation(p, decimalYear, 0);
    p.time.DeltaTHours = DeltaT(dt.year, dt.month, dt.day);
    SunRiseSet(p, 2);
    p.crescent.SituationAtSunset.moonAge = MoonAgeAt(p, p.eph.SunsetUT);
}

void AddSchaeferQuantities(std::vector<ComparedQuantity>& out, long double eyeMargin, long double aidMargin) {
    out.push_back({"dm", eyeMargin, ">=", ThresholdOf(CriterionId::Schaefer, "dm eye"), ""});
    out.push_back({"dm aid", aidMargin, ">=", ThresholdOf(CriterionId::Schaefer, "dm aid"), ""});
}

void AddAltitudeElongationQuantities(std::vector<ComparedQuantity>& out, CriterionId c, long double altitude,
                                     long double elongation) {
    out.push_back({"Alt", altitude, ">=", ThresholdOf(c, "Alt"), "d"});
    out.push_back({"Elong", elongation, ">=", ThresholdOf(c, "Elong"), "d"});
}

std::string QuantityText(const ComparedQuantity& q) {
    const bool degrees = q.unit == "d";
    const char* unit = degrees ? "" : q.unit.c_str();
    const int decimals = q.name == "q" ? 3 : 2;
    char text[96];
    if (q.relation.empty())
        std::snprintf(text, sizeof text, "%s %.*Lf%s", q.name.c_str(), decimals, q.value, unit);
    else
        std::snprintf(text, sizeof text, "%s %.*Lf%s %s %.*Lf%s", q.name.c_str(), decimals, q.value, unit,
                      q.relation.c_str(), decimals, q.threshold, unit);
    return text;
}

}  // namespace hilalix
