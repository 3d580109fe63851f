// Tests that read the system's time-zone database (tzdata) skip, saying why,
// where it is not installed.
#pragma once
#include <gtest/gtest.h>

#include "time/zone_database.hpp"

#define HX_SKIP_WITHOUT_TZDATA()                                                       \
    do {                                                                               \
        if (::hilalix::CheckZoneName("Etc/UTC") != ::hilalix::ZoneNameCheck::Known)     \
            GTEST_SKIP() << "no time-zone database (package tzdata) on this system";   \
    } while (false)
