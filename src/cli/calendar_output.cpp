#include "cli/calendar_output.hpp"

#include <cctype>
#include <cmath>
#include <cstdio>

#include "cli/batch_run.hpp"
#include "common/text.hpp"
#include "time/calendar.hpp"

namespace hilalix {
namespace {

std::string DateOf(long double dayNumber) { return DayNumberTexts(dayNumber).date; }

std::string WeekdayOf(long double dayNumber) {
    const CalendarDate c = CalendarDateFromDayNumber(dayNumber);
    return WeekdayName(c.day, static_cast<std::int16_t>(c.month), static_cast<std::int16_t>(c.year));
}

std::string MonthKey(int yearAh, int month) {
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d", yearAh, month);
    return text;
}

std::string BasisText(const RulesCalendar& cal, const RulesCalendarContext& c) {
    const MonthRuleInfo& basis = InfoOf(cal.request.basis);
    std::string text = basis.name;
    if (cal.request.basis == MonthRule::Predicted) {
        const Place& p = c.place;
        char where[96];
        if (p.name.empty())
            std::snprintf(where, sizeof where, "%.4f, %.4f", static_cast<double>(static_cast<long double>(p.latitude)),
                          static_cast<double>(static_cast<long double>(p.longitude)));
        else
            std::snprintf(where, sizeof where, "%s", p.name.c_str());
        text += std::string(" at ") + where + " by " + c.criterionName;
    }
    if (cal.request.adjustDays != 0)
        text += (cal.request.adjustDays > 0 ? ", +" : ", ") + std::to_string(cal.request.adjustDays) + " day" +
                (std::abs(cal.request.adjustDays) == 1 ? "" : "s");
    return text;
}

const RulesCalendarMonth* MonthOf(const RulesCalendar& cal, int yearAh, int month) {
    for (const RulesCalendarMonth& m : cal.months)
        if (m.yearAh == yearAh && m.month == month) return &m;
    return nullptr;
}

// The month before m, by name and year.
std::string MonthBefore(const RulesCalendarMonth& m) {
    const int month = m.month == 1 ? 12 : m.month - 1;
    return HijriMonthName(month) + " " + std::to_string(m.month == 1 ? m.yearAh - 1 : m.yearAh);
}

// ---- iCalendar (RFC 5545) ------------------------------------------------------

// TEXT values escape backslash, semicolon, comma and line ends.
std::string IcsText(const std::string& s) {
    std::string out;
    for (char c : s) {
        if (c == '\\' || c == ';' || c == ',') out += '\\';
        if (c == '\n') {
            out += "\\n";
            continue;
        }
        out += c;
    }
    return out;
}

// A content line folded after 75 octets, never inside a UTF-8 sequence, and ended by CRLF.
void IcsLine(std::string& out, const std::string& line) {
    std::size_t at = 0, room = 75;
    while (line.size() - at > room) {
        std::size_t cut = at + room;
        while (cut > at && (static_cast<unsigned char>(line[cut]) & 0xC0) == 0x80) --cut;
        out.append(line, at, cut - at);
        out += "\r\n ";
        at = cut;
        room = 74;  // after the leading blank
    }
    out.append(line, at, std::string::npos);
    out += "\r\n";
}

// The proleptic Gregorian date of a day number, as iCalendar counts (the
// program's own dates are Julian before 1582).
std::string IcsDate(long double dayNumber) {
    const long long jdn = static_cast<long long>(std::floor(dayNumber + 2415020.0L + 0.5L));
    // Richards' algorithm for the Gregorian calendar.
    const long long f = jdn + 1401 + (((4 * jdn + 274277) / 146097) * 3) / 4 - 38;
    const long long e = 4 * f + 3, g = (e % 1461) / 4, h = 5 * g + 2;
    const long long day = (h % 153) / 5 + 1, month = (h / 153 + 2) % 12 + 1, year = e / 1461 - 4716 + (14 - month) / 12;
    char text[64];
    std::snprintf(text, sizeof text, "%04lld%02lld%02lld", year, month, day);
    return text;
}

// What the UIDs of one calendar share: the basis, and for the predicted
// rule the place and the criterion, so that calendars of different bases
// live side by side in one application and a new run replaces its own events.
std::string UidSuffix(const RulesCalendar& cal, const RulesCalendarContext& c) {
    std::string s = InfoOf(cal.request.basis).key;
    if (cal.request.basis == MonthRule::Predicted) {
        char where[64];
        std::snprintf(where, sizeof where, "%.4f%+.4f", static_cast<double>(static_cast<long double>(c.place.latitude)),
                      static_cast<double>(static_cast<long double>(c.place.longitude)));
        s += "-c" + std::to_string(c.criterion) + "-" + FileNameWord(where);
    }
    return s + "@hilalix";
}

void IcsEvent(std::string& out, const std::string& uid, const std::string& stamp, long double day,
              const std::string& summary, const std::string& description) {
    IcsLine(out, "BEGIN:VEVENT");
    IcsLine(out, "UID:" + uid);
    IcsLine(out, "DTSTAMP:" + stamp);
    IcsLine(out, "DTSTART;VALUE=DATE:" + IcsDate(day));
    IcsLine(out, "DTEND;VALUE=DATE:" + IcsDate(day + 1.0L));
    IcsLine(out, "SUMMARY:" + IcsText(summary));
    IcsLine(out, "DESCRIPTION:" + IcsText(description));
    IcsLine(out, "TRANSP:TRANSPARENT");
    IcsLine(out, "END:VEVENT");
}

}  // namespace

const char* ProvenanceKey(Provenance p) {
    switch (p) {
        case Provenance::Override: return "override";
        case Provenance::ThirtyDays: return "thirty_days";
        case Provenance::TwentyNineDays: return "twenty_nine_days";
        case Provenance::Rule: break;
    }
    return "rule";
}

std::string ProvenanceText(const RulesCalendar& cal, const RulesCalendarMonth& m) {
    const std::string basis = InfoOf(cal.request.basis).key;
    switch (m.provenance) {
        case Provenance::Override: return "override (" + m.overrideSource + ")";
        case Provenance::ThirtyDays:
            return MonthBefore(m) + " completed 30 days (" + basis + " gives " + std::to_string(m.basisDaysBefore) + ")";
        case Provenance::TwentyNineDays:
            return MonthBefore(m) + " kept 29 days (" + basis + " gives " + std::to_string(m.basisDaysBefore) + ")";
        case Provenance::Rule: break;
    }
    const int n = cal.request.adjustDays;
    if (n == 0) return basis;
    return basis + (n > 0 ? " +" : " ") + std::to_string(n) + (std::abs(n) == 1 ? " day" : " days");
}

std::string RuleLengthNote(const RulesCalendarMonth& m) {
    std::string note;
    for (std::size_t r = 0; r < kRuleCount; ++r) {
        const int days = m.ruleDays[r];
        if (days == 29 || days == 30) continue;
        note += (note.empty() ? "" : "; ") + std::string(kMonthRules[r].name) + " gives " + std::to_string(days) + " days";
    }
    return note;
}

Json RulesCalendarJson(const RulesCalendar& cal, const RulesCalendarContext& context) {
    const RulesCalendarRequest& r = cal.request;
    Json j;
    j["command"] = "calendar";
    j["place"] = context.placeJson;
    j["criterion_id"] = context.criterion;
    j["criterion"] = context.criterionName;
    j["turkey_2016"] = context.turkeyAtPlace ? "at the place" : "whole Earth";
    j["basis"] = InfoOf(r.basis).key;
    j["basis_text"] = BasisText(cal, context);
    j["adjust_days"] = r.adjustDays;
    const bool wholeYear = !r.from && !r.to && (r.firstMonth - 1) % 12 == 0 && r.lastMonth == r.firstMonth + 11;
    j["year_ah"] = wholeYear ? Json((r.firstMonth - 1) / 12 + 1) : Json(nullptr);
    j["from"] = r.from ? Json(DateOf(*r.from)) : Json(nullptr);
    j["to"] = r.to ? Json(DateOf(*r.to)) : Json(nullptr);
    Json announced = Json::array();
    for (const MonthOverride& o : r.overrides)
        announced.push_back({{"month", MonthKey(o.yearAh, o.month)}, {"first_day", DateOf(o.firstDay)}, {"source", o.source}});
    j["overrides"] = std::move(announced);
    Json unused = Json::array();
    for (const MonthOverride& o : cal.unusedOverrides) unused.push_back(o.source);
    j["overrides_outside_the_table"] = std::move(unused);

    Json months = Json::array();
    for (const RulesCalendarMonth& m : cal.months) {
        Json row;
        row["year_ah"] = m.yearAh;
        row["month"] = m.month;
        row["month_name"] = m.monthName;
        row["label"] = MonthStartLabel(m.yearAh, m.month);
        for (std::size_t k = 0; k < kRuleCount; ++k) {
            const std::string field = kMonthRules[k].field;
            row[field] = DateOf(m.ruleFirstDay[k]);
            row[field + "_days"] = m.ruleDays[k];
        }
        row["predicted_seen"] = m.predictedSeen;
        row["first_day"] = DateOf(m.firstDay);
        row["weekday"] = WeekdayOf(m.firstDay);
        row["days"] = m.days;
        row["provenance"] = m.provenance == Provenance::Rule ? Json(InfoOf(r.basis).key) : Json(ProvenanceKey(m.provenance));
        row["provenance_text"] = ProvenanceText(cal, m);
        const std::string note = RuleLengthNote(m);
        row["note"] = note.empty() ? Json(nullptr) : Json(note);
        months.push_back(std::move(row));
    }
    j["months"] = std::move(months);

    Json observances = Json::array();
    for (const RulesCalendarObservance& o : cal.observances) {
        Json row;
        row["name"] = o.info->name;
        row["year_ah"] = o.yearAh;
        row["month"] = o.info->month;
        row["day"] = o.info->day;
        row["hijri_date"] = std::to_string(o.info->day) + " " + HijriMonthName(o.info->month) + " " +
                            std::to_string(o.yearAh) + " AH";
        row["date"] = DateOf(o.date);
        row["weekday"] = WeekdayOf(o.date);
        for (std::size_t k = 0; k < kRuleCount; ++k) row[kMonthRules[k].field] = DateOf(o.ruleDate[k]);
        observances.push_back(std::move(row));
    }
    j["observances"] = std::move(observances);
    return j;
}

Json RulesCalendarRows(const Json& document) {
    Json rows = Json::array();
    for (const Json& m : document["months"]) {
        Json row;
        row["kind"] = "month_start";
        row["year_ah"] = m["year_ah"];
        row["month"] = m["month"];
        row["day"] = 1;
        row["name"] = m["label"];
        row["date"] = m["first_day"];
        row["weekday"] = m["weekday"];
        for (const MonthRuleInfo& i : kMonthRules) row[i.field] = m[i.field];
        row["days"] = m["days"];
        row["provenance"] = m["provenance_text"];
        row["note"] = m["note"];
        rows.push_back(std::move(row));
    }
    for (const Json& o : document["observances"]) {
        Json row;
        row["kind"] = "observance";
        row["year_ah"] = o["year_ah"];
        row["month"] = o["month"];
        row["day"] = o["day"];
        row["name"] = o["name"];
        row["date"] = o["date"];
        row["weekday"] = o["weekday"];
        for (const MonthRuleInfo& i : kMonthRules) row[i.field] = o[i.field];
        rows.push_back(std::move(row));
    }
    return rows;
}

std::string RulesCalendarIcs(const RulesCalendar& cal, const RulesCalendarContext& context,
                             const std::string& dtstampUtc) {
    std::string out;
    const std::string basis = BasisText(cal, context);
    const std::string suffix = UidSuffix(cal, context);
    IcsLine(out, "BEGIN:VCALENDAR");
    IcsLine(out, "VERSION:2.0");
    IcsLine(out, std::string("PRODID:-//Hilalix//") + kVersionLine + " Hijri calendar//EN");
    IcsLine(out, "CALSCALE:GREGORIAN");
    IcsLine(out, "METHOD:PUBLISH");
    IcsLine(out, "X-WR-CALNAME:" + IcsText("Hijri calendar (" + basis + ")"));
    for (const RulesCalendarMonth& m : cal.months) {
        const std::string label = MonthStartLabel(m.yearAh, m.month);
        IcsEvent(out, MonthKey(m.yearAh, m.month) + "-01-month-start-" + suffix, dtstampUtc, m.firstDay, label,
                 "Basis: " + basis + ". First day: " + ProvenanceText(cal, m) + ". The month has " +
                     std::to_string(m.days) + " days.");
    }
    for (const RulesCalendarObservance& o : cal.observances) {
        const RulesCalendarMonth* m = MonthOf(cal, o.yearAh, o.info->month);
        char day[8];
        std::snprintf(day, sizeof day, "-%02d-", o.info->day);
        const std::string hijri = std::to_string(o.info->day) + " " + HijriMonthName(o.info->month) + " " +
                                  std::to_string(o.yearAh) + " AH";
        IcsEvent(out, MonthKey(o.yearAh, o.info->month) + day + FileNameWord(o.info->name) + "-" + suffix, dtstampUtc, o.date,
                 std::string(o.info->name) + " (" + hijri + ")",
                 "Basis: " + basis + ". " + MonthStartLabel(o.yearAh, o.info->month) + ": " +
                     (m ? ProvenanceText(cal, *m) : std::string("-")) + ".");
    }
    IcsLine(out, "END:VCALENDAR");
    return out;
}

}  // namespace hilalix
