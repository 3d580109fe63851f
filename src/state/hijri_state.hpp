// Program-wide state of the Hijri month search: the results of the last
// FindHijriMonthStart, valid until the next call.
#pragma once
#include <cstdint>

namespace hilalix {

struct HijriState {
    long double firstEvening = 0.0L;     // day number, 0 h of the date on whose evening the month began
    std::int16_t dayOfMonth = 0;         // day of the month beginning at sunset on the given date
    long double islamicLunation = 0.0L;  // lunations since the first Hijri month
    std::uint16_t lastVerdict = 0;       // verdict of the last evening examined (0: never seen)
    std::int16_t eveningsExamined = 0;   // 4: stopped without a sighting or seen on the fourth
    long double conjunctionDate = 0.0L;  // day number, 0 h of the date of the month's conjunction
    // How the search applies the Istanbul 2016 rule (criterion 17): for the
    // whole Earth, as the calendar that follows it does, or at the place alone.
    bool turkeyAtPlace = false;
};

}  // namespace hilalix
