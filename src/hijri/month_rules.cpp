#include "hijri/month_rules.hpp"

#include <cmath>

#include "crescent/criterion_table.hpp"
#include "crescent/evening_tests.hpp"
#include "crescent/unified_calendar.hpp"
#include "hijri/hijri_month.hpp"
#include "hijri/tabular_calendar.hpp"
#include "state/program.hpp"
#include "time/calendar.hpp"
#include "time/delta_t.hpp"

namespace hilalix {
namespace {

// A date this far into the tabular month lies in the same lunation as the
// month by any rule (the tabular calendar keeps within two days of the Moon).
constexpr long double kProbeIntoMonth = 12.0L;
constexpr int kMaxProbes = 4;

// The month containing the probe date found by the search, its index checked.
RuleMonthStart SearchedMonth(Program& q, int index) {
    const int yearAh = (index - 1) / 12 + 1;
    const int month = (index - 1) % 12 + 1;
    long double probe = TabularMonthStart(yearAh, month) + kProbeIntoMonth;
    for (int attempt = 0; attempt < kMaxProbes; ++attempt) {
        const CalendarDate c = CalendarDateFromDayNumber(probe);
        q.time.MidnightDayNumber = probe;
        q.time.DeltaTHours = DeltaT(static_cast<std::int16_t>(c.year), static_cast<std::int16_t>(c.month), c.day);
        FindHijriMonthStart(q, probe);
        const int found = static_cast<int>(std::nearbyint(q.hijri.islamicLunation));
        if (found == index) break;
        probe += static_cast<long double>(index - found) * kHijriSynodicMonth;
    }
    return {q.hijri.firstEvening + 1.0L, q.hijri.lastVerdict != 0};
}

}  // namespace

const MonthRuleInfo& InfoOf(MonthRule rule) noexcept {
    for (const MonthRuleInfo& i : kMonthRules)
        if (i.rule == rule) return i;
    return kMonthRules[0];
}

std::optional<MonthRule> MonthRuleOfKey(std::string_view key) noexcept {
    for (const MonthRuleInfo& i : kMonthRules)
        if (key == i.key) return i.rule;
    return std::nullopt;
}

Verdict JudgeMonthEvening(Program& p) {
    const CriterionInfo* criterion = FindCriterion(p.settings.criterion);
    if (criterion && criterion->traits.wholeEarthRule && !p.hijri.turkeyAtPlace)
        return UnifiedCalendarMonthBegins(p).begins ? Verdict::Visible : Verdict::NotVisible;
    if (criterion && criterion->traits.judgedAtMakkah) {
        // Makkah's evening, whatever the place: a place without sunset does not matter.
        const Place saved = p.CurrentPlace;
        p.CurrentPlace = MakkahPlace();
        const Verdict v = JudgeCrescent(p, kHijriSearchCall);
        p.CurrentPlace = saved;
        return v;
    }
    return JudgeCrescent(p, kHijriSearchCall);
}

std::vector<RuleMonthStart> MonthStartsByRule(const Program& p, MonthRule rule, int first, int count) {
    std::vector<RuleMonthStart> out;
    out.reserve(static_cast<std::size_t>(count > 0 ? count : 0));
    if (rule == MonthRule::Tabular) {
        for (int i = first; i < first + count; ++i)
            out.push_back({TabularMonthStart((i - 1) / 12 + 1, (i - 1) % 12 + 1), true});
        return out;
    }
    Program q = p;
    if (rule == MonthRule::UmmAlQura) q.settings.criterion = CriterionSetting(CriterionId::UmmAlQura);
    if (rule == MonthRule::Turkey2016) {
        q.settings.criterion = CriterionSetting(CriterionId::Turkey2016);
        q.hijri.turkeyAtPlace = false;
    }
    for (int i = first; i < first + count; ++i) out.push_back(SearchedMonth(q, i));
    return out;
}

}  // namespace hilalix
