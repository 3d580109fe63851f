// What page 4 of the Moon data summary shows: the Hijri date of the current
// day and how its month began.
#pragma once
#include <cstdint>
#include <string>

namespace hilalix {

struct Program;

struct HijriPage {
    std::string criterionName;   // short name, "Yallop/-5" etc.
    bool yallop = false;         // " [A or B]" after the name
    std::int16_t dayOfMonth = 0;
    std::string monthName;
    std::int32_t year = 0;
    long double dayNumber = 0;   // 0 h of the current date
    // No sunset on the date (midnight sun or polar night): the day's start or
    // end is not "at sunset".
    bool startsWithoutSunset = false, endsWithoutSunset = false;
    long double hijriDayNumber = 0;
    long double islamicLunation = 0;
    long double astronomicalLunation = 0;
    bool seen = false;           // false: not seen on the first three evenings
    long double firstEvening = 0;
};

// Runs FindHijriMonthStart for the current date and collects the page.
HijriPage ComputeHijriPage(Program& p);

}  // namespace hilalix
