// The first day of a Hijri month by one of ICU's Islamic calendars, as a
// day number (0 h): "islamic-umalqura" or "islamic-civil".
#pragma once
#include <unicode/calendar.h>
#include <unicode/gregocal.h>
#include <unicode/locid.h>
#include <unicode/timezone.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "time/calendar.hpp"

namespace hilalix::test {

inline long double IcuMonthStart(const char* calendar, int yearAh, int month) {
    UErrorCode status = U_ZERO_ERROR;
    const std::string locale = std::string("en@calendar=") + calendar;
    std::unique_ptr<icu::Calendar> islamic(
        icu::Calendar::createInstance(icu::TimeZone::getGMT()->clone(), icu::Locale(locale.c_str()), status));
    islamic->clear();
    islamic->set(yearAh, month - 1, 1);
    const UDate t = islamic->getTime(status);
    icu::GregorianCalendar gregorian(icu::TimeZone::getGMT()->clone(), status);
    gregorian.setTime(t, status);
    EXPECT_TRUE(U_SUCCESS(status));
    return DayNumberFromDate(static_cast<std::int16_t>(gregorian.get(UCAL_YEAR, status)),
                             static_cast<std::int16_t>(gregorian.get(UCAL_MONTH, status) + 1),
                             gregorian.get(UCAL_DATE, status));
}

}  // namespace hilalix::test
