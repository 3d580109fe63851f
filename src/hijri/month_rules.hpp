// The rules by which calendar makers fix the first day of a Hijri month,
// each as its users apply it:
//   predicted    the first evening after the conjunction on which the chosen
//                criterion sees the crescent at the place;
//   umm-al-qura  the Saudi rule (criterion 18), tested at Makkah wherever
//                the user stands;
//   turkey-2016  the Istanbul 2016 unified rule (criterion 17) for the whole
//                Earth (crescent/unified_calendar.hpp);
//   tabular      the arithmetical calendar (hijri/tabular_calendar.hpp).
// The Hijri search, the calendar tables, the batch commands and the screens
// all judge an evening through JudgeMonthEvening.
#pragma once
#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "crescent/criteria.hpp"

namespace hilalix {

struct Program;

enum class MonthRule { Predicted, UmmAlQura, Turkey2016, Tabular };

struct MonthRuleInfo {
    MonthRule rule;
    const char* key;   // on the command line and in JSON values: "umm-al-qura"
    const char* field; // JSON and CSV field: "umm_al_qura"
    const char* name;  // for people: "Umm al-Qura"
    const char* shortName;  // a screen column of 11: "Umm al-Qura"
};
inline constexpr std::array<MonthRuleInfo, 4> kMonthRules{{
    {MonthRule::Predicted, "predicted", "predicted", "Predicted", "Predicted"},
    {MonthRule::UmmAlQura, "umm-al-qura", "umm_al_qura", "Umm al-Qura", "Umm al-Qura"},
    {MonthRule::Turkey2016, "turkey-2016", "turkey_2016", "Turkey 2016", "Turkey 2016"},
    {MonthRule::Tabular, "tabular", "tabular", "Tabular", "Tabular"},
}};
const MonthRuleInfo& InfoOf(MonthRule rule) noexcept;
std::optional<MonthRule> MonthRuleOfKey(std::string_view key) noexcept;

// The evening of p's current date judged as the Hijri search judges it, with
// the search's calling protocol: Umm al-Qura at Makkah (so a place without
// sunset does not matter), Istanbul 2016 for the whole Earth unless
// p.hijri.turkeyAtPlace, every other criterion at the place. p must be set
// up as the search sets it (date, Delta T, the lunation).
Verdict JudgeMonthEvening(Program& p);

// The first day of a Hijri month by one rule.
struct RuleMonthStart {
    long double firstDay = 0;  // day number, 0 h of the civil date of day 1
    bool seen = true;          // predicted: false when begun after the fourth evening unseen
};

// Hijri months are numbered as lunations: 1 is Muharram 1 AH.
constexpr int HijriMonthIndex(int yearAh, int month) noexcept { return 12 * (yearAh - 1) + month; }

// `count` consecutive months from the month index `first` by a rule, on a
// copy of p (its place and criterion serve the predicted rule; p is not
// changed).
std::vector<RuleMonthStart> MonthStartsByRule(const Program& p, MonthRule rule, int first, int count);

}  // namespace hilalix
