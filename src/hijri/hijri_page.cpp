#include "hijri/hijri_page.hpp"

#include "crescent/criteria.hpp"
#include "crescent/criterion_names.hpp"
#include "ephemeris/rise_set.hpp"
#include "hijri/hijri_month.hpp"
#include "state/program.hpp"

namespace hilalix {
namespace {

// Whether the Sun sets at the current place on the date of dayNumber.
bool SunSetsOn(const Program& p, long double dayNumber) {
    Program q = p;
    q.time.MidnightDayNumber = dayNumber;
    SunRiseSet(q, 2);
    return q.eph.SunRiseSetStatus == RiseSet::kRisesAndSets;
}

}  // namespace

HijriPage ComputeHijriPage(Program& p) {
    HijriPage page;
    page.criterionName = CriterionShortNameText(p.settings.criterion, p.settings.yallopTime);
    page.yallop = ScaleHasCategories(VerdictScaleOf(p.settings.criterion));  // " [A or B]"
    page.dayNumber = p.time.MidnightDayNumber;
    page.startsWithoutSunset = !SunSetsOn(p, page.dayNumber);
    page.endsWithoutSunset = !SunSetsOn(p, page.dayNumber + 1.0L);

    FindHijriMonthStart(p, page.dayNumber);
    const HijriMonth month = HijriMonthOf(p.hijri.islamicLunation);
    page.dayOfMonth = p.hijri.dayOfMonth;
    page.monthName = month.name;
    page.year = month.year;
    page.hijriDayNumber = HijriDayNumber(page.dayNumber);
    page.islamicLunation = p.hijri.islamicLunation;
    page.astronomicalLunation = AstronomicalLunation(p.hijri.islamicLunation);
    page.seen = p.hijri.lastVerdict != 0;
    page.firstEvening = p.hijri.firstEvening;
    return page;
}

}  // namespace hilalix
