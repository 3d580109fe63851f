#include "hijri/rules_calendar.hpp"

#include <cmath>
#include <map>

#include "hijri/hijri_month.hpp"

namespace hilalix {
namespace {

int Days(long double from, long double to) { return static_cast<int>(std::lround(static_cast<double>(to - from))); }

constexpr int YearOf(int index) { return (index - 1) / 12 + 1; }
constexpr int MonthOf(int index) { return (index - 1) % 12 + 1; }

// An announced first day lies within a day or two of the tabular one, as
// every rule's does; one further off is a typing error.
constexpr long double kOverrideReach = 4.0L;
constexpr std::size_t kTabularColumn = 3;
static_assert(kMonthRules[kTabularColumn].rule == MonthRule::Tabular);

std::size_t BasisColumn(MonthRule basis) {
    for (std::size_t i = 0; i < kRuleCount; ++i)
        if (kMonthRules[i].rule == basis) return i;
    return 0;
}

}  // namespace

std::string HijriMonthName(int month) { return HijriMonthOf(month).name; }

std::string MonthStartLabel(int yearAh, int month) {
    return "1 " + HijriMonthName(month) + " " + std::to_string(yearAh) + " AH";
}

RulesCalendar ComputeRulesCalendar(const Program& p, const RulesCalendarRequest& request,
                                   const std::function<void(int, int)>& progress) {
    RulesCalendar cal;
    cal.request = request;
    const int first = request.firstMonth, last = request.lastMonth;
    const int count = last - first + 2;  // and the month after, for the last one's length
    if (count < 2) return cal;

    std::map<int, const MonthOverride*> announced;
    for (const MonthOverride& o : request.overrides) {
        const auto [at, fresh] = announced.emplace(HijriMonthIndex(o.yearAh, o.month), &o);
        if (!fresh && at->second->firstDay != o.firstDay) {
            cal.error = at->second->source + " and " + o.source + ": two first days for " + HijriMonthName(o.month) +
                        " " + std::to_string(o.yearAh);
            return cal;
        }
    }

    std::array<std::vector<RuleMonthStart>, kRuleCount> byRule;
    for (std::size_t r = 0; r < kRuleCount; ++r) {
        byRule[r] = MonthStartsByRule(p, kMonthRules[r].rule, first, count);
        if (progress) progress(static_cast<int>(r + 1) * count, static_cast<int>(kRuleCount) * count);
    }

    // The adopted chain, one month beyond the last.
    const std::size_t basis = BasisColumn(request.basis);
    std::vector<long double> adopted(static_cast<std::size_t>(count));
    std::vector<RulesCalendarMonth> months(static_cast<std::size_t>(count));
    for (int k = 0; k < count; ++k) {
        const auto i = static_cast<std::size_t>(k);
        RulesCalendarMonth& m = months[i];
        m.yearAh = YearOf(first + k);
        m.month = MonthOf(first + k);
        m.monthName = HijriMonthName(m.month);
        for (std::size_t r = 0; r < kRuleCount; ++r) m.ruleFirstDay[r] = byRule[r][i].firstDay;
        m.predictedSeen = byRule[0][i].seen;
        const long double rule = byRule[basis][i].firstDay + static_cast<long double>(request.adjustDays);
        const auto found = announced.find(first + k);
        if (const MonthOverride* o = found == announced.end() ? nullptr : found->second) {
            m.firstDay = o->firstDay;
            m.provenance = Provenance::Override;
            m.overrideSource = o->source;
            if (std::fabs(o->firstDay - m.ruleFirstDay[kTabularColumn]) > kOverrideReach) {
                cal.error = o->source + ": more than " + std::to_string(static_cast<int>(kOverrideReach)) +
                            " days from the month's dates by the rules";
                return cal;
            }
            if (k > 0) {
                const int before = Days(adopted[i - 1], m.firstDay);
                if (before != 29 && before != 30) {
                    cal.error = o->source + ": " + months[i - 1].monthName + " " + std::to_string(months[i - 1].yearAh) +
                                " would have " + std::to_string(before) + " days; a month has 29 or 30";
                    return cal;
                }
            }
        } else if (k == 0) {
            m.firstDay = rule;
        } else {
            const int before = Days(adopted[i - 1], rule);
            m.basisDaysBefore = before;
            if (before < 29) {
                m.firstDay = adopted[i - 1] + 29.0L;
                m.provenance = Provenance::TwentyNineDays;
            } else if (before > 30) {
                m.firstDay = adopted[i - 1] + 30.0L;
                m.provenance = Provenance::ThirtyDays;
            } else {
                m.firstDay = rule;
            }
        }
        adopted[i] = m.firstDay;
    }
    for (int k = 0; k + 1 < count; ++k) {
        const auto i = static_cast<std::size_t>(k);
        months[i].days = Days(adopted[i], adopted[i + 1]);
        for (std::size_t r = 0; r < kRuleCount; ++r)
            months[i].ruleDays[r] = Days(byRule[r][i].firstDay, byRule[r][i + 1].firstDay);
    }
    months.pop_back();

    for (const MonthOverride& o : request.overrides) {
        const int index = HijriMonthIndex(o.yearAh, o.month);
        if (index < first || index > last) cal.unusedOverrides.push_back(o);
    }
    for (RulesCalendarMonth& m : months) {
        const long double end = m.firstDay + static_cast<long double>(m.days) - 1.0L;
        if (request.from && end < *request.from) continue;
        if (request.to && m.firstDay > *request.to) continue;
        for (const ObservanceInfo& info : kObservances) {
            if (info.month != m.month) continue;
            RulesCalendarObservance ob;
            ob.info = &info;
            ob.yearAh = m.yearAh;
            ob.date = m.firstDay + static_cast<long double>(info.day - 1);
            for (std::size_t r = 0; r < kRuleCount; ++r)
                ob.ruleDate[r] = m.ruleFirstDay[r] + static_cast<long double>(info.day - 1);
            if (request.from && ob.date < *request.from) continue;
            if (request.to && ob.date > *request.to) continue;
            cal.observances.push_back(ob);
        }
        cal.months.push_back(std::move(m));
    }
    return cal;
}

}  // namespace hilalix
