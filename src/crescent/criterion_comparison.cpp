#include "crescent/criterion_comparison.hpp"

#include <algorithm>
#include <cstdio>
#include <optional>

#include "crescent/criterion_names.hpp"
#include "crescent/evening_moonset.hpp"
#include "crescent/geometry.hpp"
#include "crescent/recent_criteria.hpp"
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

// Yallop's q and the limit of his category B, the last that counts as seen.
constexpr long double kYallopSeenQ = -0.014L;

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
    const RecentCriterionFigures& f = q.crescent.recentFigures;
    auto& out = row.quantities;
    auto lagOrNote = [&]() -> std::optional<long double> {
        const auto lag = LagMinutes(q);
        if (!lag) row.note = "no moonset";
        return lag;
    };
    switch (row.id) {
        case kBabylonian: {
            out.push_back({"Age", MoonAgeAt(q, q.eph.SunsetUT) * 24.0L, ">", 24.0L, "h"});
            if (const auto lag = lagOrNote()) out.push_back({"Lag", *lag, ">", 48.0L, "m"});
            break;
        }
        case kIbnTariq:
            if (const auto lag = lagOrNote()) {
                out.push_back({"Lag", *lag, ">=", 40.0L, "m"});
                out.push_back({"Elong", arcl, ">", std::max(11.25L, 33.75L - 0.46875L * *lag), "d"});
            }
            break;
        case kFotheringham:
            out.push_back({"Alt", alt, daz > 23.0L ? ">=" : ">", daz > 23.0L ? 7.7L : std::max(FotheringhamLimit(daz), 7.0L), "d"});
            out.push_back(Context("DAZ", daz, "d"));
            break;
        case kMaunder:
            out.push_back({"Alt", alt, daz > 20.0L ? ">=" : ">", daz > 20.0L ? 6.0L : std::max(MaunderLimit(daz), 3.0L), "d"});
            out.push_back(Context("DAZ", daz, "d"));
            break;
        case kIndianSchoch:
            out.push_back(
                {"Alt", alt, daz > 20.0L ? ">=" : ">", daz > 20.0L ? 6.2L : std::max(IndianSchochLimit(daz), 3.0L), "d"});
            out.push_back(Context("DAZ", daz, "d"));
            break;
        case kBruin: {
            const long double w = BruinCrescentWidth(arcl, q.eph.MoonParallax);
            out.push_back({"Alt", alt, ">", std::max(static_cast<long double>(Real6(BruinLimit(w))), 4.1L), "d"});
            out.push_back({"W", w, ">=", 0.25L, "'"});
            break;
        }
        case kIlyasA:
            out.push_back({"Alt", alt, ">", std::max(IlyasALimit(arcl), 4.0L), "d"});
            out.push_back({"Elong", arcl, ">", 10.5L, "d"});
            break;
        case kIlyasB:
            if (const auto lag = lagOrNote()) out.push_back({"Lag", *lag, ">", IlyasBLimit(q.CurrentPlace.latitude), "m"});
            break;
        case kIlyasC:
            out.push_back({"Alt", alt, daz > 50.0L ? ">=" : ">", daz > 50.0L ? 4.0L : std::max(IlyasCLimit(daz), 4.0L), "d"});
            out.push_back(Context("DAZ", daz, "d"));
            break;
        case kRgo67: out.push_back({"Alt", alt, ">", q.settings.rgoMinMoonAltitude, "d"}); break;
        case kSaao:
            out.push_back({"a", lowerLimb, ">", daz > 25.0L ? 1.0L : SaaoLowerCurve(daz), "d"});
            out.push_back(Context("DAZ", daz, "d"));
            break;
        case kShaukat: {
            const long double w = ShaukatCrescentWidth(in.elongation, in.moonDistance);
            out.push_back({"a", lowerLimb, ">", 3.4L, "d"});
            out.push_back({"a/12.7+W/1.2", lowerLimb / 12.7L + w / 1.2L, ">", 1.0L, ""});
            break;
        }
        case kYallop:
            if (q.crescent.YallopQ > -99.0L)
                out.push_back({"q", q.crescent.YallopQ, ">", kYallopSeenQ, ""});
            else
                row.note = "Moon below the Sun, or no instant";
            break;
        case kSchaefer: {
            const SchaeferFigures& m = q.crescent.schaefer;
            if (!m.computed) {
                row.note = "Moon sets before the Sun";
                break;
            }
            AddSchaeferQuantities(out, m.eyeMargin, m.aidMargin);
            break;
        }
        case kYallopPublished:
        case kOdeh:
            if (!f.computed) {
                row.note = f.moonSets ? "Moon sets before the Sun" : "no moonset";
                break;
            }
            if (row.id == kYallopPublished) {
                out.push_back({"q", f.score, ">", kYallopSeenQ, ""});
                out.push_back(Context("ARCV", f.arcv, "d"));
            } else {
                out.push_back({"V", f.score, ">=", kOdehZoneB, ""});
                out.push_back({"ARCL", f.arcl, ">=", kOdehDanjonLimit, "d"});
            }
            out.push_back(Context("W", f.width, "'"));
            break;
        case kMabims:
        case kTurkey2016: {
            AddAltitudeElongationQuantities(out, row.id, f.moonAltitude, f.elongation);
            break;
        }
        case kUmmAlQura:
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

std::string VerdictShortText(CriterionId c, Verdict v) {
    static const char* const kYallopTexts[] = {"not visible", "A: easily", "B: perfect sky", "C: aid to find",
                                               "D: aid only"};
    static const char* const kOdehTexts[] = {"not visible", "A: naked eye", "B: aid or eye", "C: aid only"};
    static const char* const kSchaeferTexts[] = {"not visible", "A: naked eye", "B: aid helps", "C: aid only"};
    if (c == kYallop || c == kYallopPublished) return v <= 4 ? kYallopTexts[v] : "not visible";
    if (c == kOdeh) return v <= 3 ? kOdehTexts[v] : "not visible";
    if (c == kSchaefer) return v <= 3 ? kSchaeferTexts[v] : "not visible";
    if (c == kUmmAlQura) return v == 1 ? "month begins" : "not begun";
    if (v == 1) return "visible";
    if (v == 2) return "improbable";
    return "not visible";
}

EveningComparison CompareCriteria(const Program& p) {
    EveningComparison out;
    std::vector<EveningAtSunset> evenings;
    for (int id = 0; id <= kLastCriterion; ++id) {
        const auto c = static_cast<CriterionId>(id);
        CriterionComparisonRow row;
        row.id = c;
        if (c == kRgo67) {
            char label[40];
            std::snprintf(label, sizeof label, "RGO67:Alt>%.1Lf", static_cast<long double>(p.settings.rgoMinMoonAltitude));
            row.name = label;
        } else {
            row.name = CriterionShortNameText(c, p.settings.yallopTime);
        }
        row.hasTest = CriterionHasTest(c);
        if (!row.hasTest) {
            row.note = "no test";
            row.verdictText = "No test";
            out.rows.push_back(std::move(row));
            continue;
        }
        Program q = p;
        q.settings.criterion = c;
        // Umm al-Qura is Makkah's rule wherever the user stands.
        if (c == kUmmAlQura) q.CurrentPlace = MakkahPlace();
        row.verdict = JudgeCrescent(q, kSummaryPageCall);
        row.seen = VerdictSeen(row.verdict);
        row.verdictText = VerdictText(c, row.verdict);
        if (q.eph.SunRiseSetStatus != RiseSet::kRisesAndSets) {
            out.noSunset = true;
            row.note = "no sunset";
        } else {
            row.inputs = q.crescent.criterionInputs;
            row.tested = q.crescent.lastTest;
            const CriterionId page = c == kRgo67 ? CriterionId{RgoAltitudeOnly} : c;
            // The Moon's age at the sunset judged: Makkah's for Umm al-Qura.
            const long double age = c == kUmmAlQura ? q.crescent.recentFigures.ageHours / 24.0L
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
    out.push_back({"dm", eyeMargin, ">=", static_cast<long double>(kSchaeferEyeSure), ""});
    out.push_back({"dm aid", aidMargin, ">=", 0.0L, ""});
}

void AddAltitudeElongationQuantities(std::vector<ComparedQuantity>& out, CriterionId c, long double altitude,
                                     long double elongation) {
    const bool mabims = c == kMabims;
    out.push_back({"Alt", altitude, ">=", mabims ? kMabimsAltitude : kTurkeyAltitude, "d"});
    out.push_back({"Elong", elongation, ">=", mabims ? kMabimsElongation : kTurkeyElongation, "d"});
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
