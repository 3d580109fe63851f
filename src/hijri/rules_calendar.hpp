// The Hijri calendar as calendar makers publish it: per month the first day
// by each rule side by side, the day adopted on one rule (the basis) with
// the announced overrides and a shift of the whole calendar, where each
// adopted date came from, and the observances of the adopted calendar.
//
// An adopted month always has 29 or 30 days: when the crescent is not seen
// on the evening of the 29th the month completes 30 days, and a month never
// ends before its 29th day. After an override the later months follow from
// it. Where a rule's own dates would give a month of 28 or 31 days, the
// month says so.
#pragma once
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "hijri/month_rules.hpp"

namespace hilalix {

struct Program;

// The first day of a month as a committee announced it.
struct MonthOverride {
    int yearAh = 0, month = 0;
    long double firstDay = 0;  // day number, 0 h
    std::string source;        // "--override 1446-09=2025-03-01" or "FILE line 3"
};

struct RulesCalendarRequest {
    int firstMonth = 0, lastMonth = 0;  // HijriMonthIndex, inclusive
    MonthRule basis = MonthRule::Predicted;
    int adjustDays = 0;                 // added to every date of the basis
    std::vector<MonthOverride> overrides;
    // Keep only the months with a day in [from, to] (day numbers, 0 h).
    std::optional<long double> from, to;
};

inline constexpr std::size_t kRuleCount = kMonthRules.size();

// The Hijri years a calendar may show: the program's civil years (to 2100)
// hold their months and the first of the year after.
inline constexpr int kFirstCalendarYearAh = 1, kLastCalendarYearAh = 1522;

enum class Provenance {
    Rule,            // the basis rule's date (with the shift)
    Override,        // an announced date
    ThirtyDays,      // the basis gives 31 days: the month before completed 30
    TwentyNineDays,  // the basis gives 28 days: the month before lasted 29
};

struct RulesCalendarMonth {
    int yearAh = 0, month = 0;
    std::string monthName;
    std::array<long double, kRuleCount> ruleFirstDay{};  // in kMonthRules order
    std::array<int, kRuleCount> ruleDays{};              // days to the rule's next month
    bool predictedSeen = true;  // false: the predicted month began after four unseen evenings
    long double firstDay = 0;   // adopted
    int days = 0;               // adopted: 29 or 30
    Provenance provenance = Provenance::Rule;
    std::string overrideSource;  // for Provenance::Override
    int basisDaysBefore = 0;     // ThirtyDays / TwentyNineDays: the month before by the basis date
};

struct ObservanceInfo {
    const char* name;
    int month, day;
};
inline constexpr std::array<ObservanceInfo, 9> kObservances{{
    {"New year", 1, 1},
    {"Ashura", 1, 10},
    {"Mawlid", 3, 12},
    {"Isra and Mi'raj", 7, 27},
    {"Ramadan begins", 9, 1},
    {"Laylat al-Qadr", 9, 27},
    {"Eid al-Fitr", 10, 1},
    {"Day of Arafah", 12, 9},
    {"Eid al-Adha", 12, 10},
}};

struct RulesCalendarObservance {
    const ObservanceInfo* info = nullptr;
    int yearAh = 0;
    long double date = 0;                             // adopted, day number 0 h
    std::array<long double, kRuleCount> ruleDate{};   // by each rule's own month start
};

struct RulesCalendar {
    RulesCalendarRequest request;
    std::vector<RulesCalendarMonth> months;
    std::vector<RulesCalendarObservance> observances;
    std::vector<MonthOverride> unusedOverrides;  // for months outside the table
    std::string error;  // an override that would give the month before it 28 or 31 days (nothing else is set)
};

// The months of the request at p's place with p's criterion (for the
// predicted rule); p is not changed. progress, when given, is called with
// the months done and the months in all.
RulesCalendar ComputeRulesCalendar(const Program& p, const RulesCalendarRequest& request,
                                   const std::function<void(int, int)>& progress = {});

// "1 Ramadhan 1446 AH".
std::string MonthStartLabel(int yearAh, int month);
// The name of month 1..12 as the tables write it.
std::string HijriMonthName(int month);

}  // namespace hilalix
