// The rules calendar as the batch command and the web page hand it out:
// one JSON document, the CSV rows, and an iCalendar file (RFC 5545) with one
// all-day event per month start and per observance.
#pragma once
#include <string>

#include "cli/json_values.hpp"
#include "common/place.hpp"
#include "hijri/rules_calendar.hpp"

namespace hilalix {

// What the calendar was computed for, beside the calendar itself.
struct RulesCalendarContext {
    Place place;              // of the predicted rule
    Json placeJson;           // PlaceJson of the program it was computed on
    int criterion = 0;        // of the predicted rule
    std::string criterionName;  // "Yallop/-5 [A or B]"
    bool turkeyAtPlace = false; // criterion 17 tested at the place alone
};

// "predicted", "override", "thirty_days" or "twenty_nine_days".
const char* ProvenanceKey(Provenance p);
// For people: "predicted +1 day", "override (--override 1446-09=2025-03-01)",
// "Shaban completed 30 days (predicted gives 31)".
std::string ProvenanceText(const RulesCalendar& cal, const RulesCalendarMonth& m);
// Where a rule's own dates give this month 28 or 31 days; "" when none does.
std::string RuleLengthNote(const RulesCalendarMonth& m);

// The document: context, months side by side, observances.
Json RulesCalendarJson(const RulesCalendar& cal, const RulesCalendarContext& context);
// The month starts and the observances as rows of one table (CSV): "kind"
// says which.
Json RulesCalendarRows(const Json& document);

// The iCalendar text. dtstampUtc is "YYYYMMDDTHHMMSSZ", the time of writing.
std::string RulesCalendarIcs(const RulesCalendar& cal, const RulesCalendarContext& context,
                             const std::string& dtstampUtc);

}  // namespace hilalix
