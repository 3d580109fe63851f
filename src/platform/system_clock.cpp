/*
 * Reads the system time and gives it as local calendar fields.
 */
#include <ctime>

#include "platform/clock.hpp"

namespace hilalix {

DateTime LocalSystemDateTime() {
    const std::time_t t = std::time(nullptr);
    std::tm tm{};
    ::localtime_r(&t, &tm);
    // tm counts years from 1900 and months from 0, so 101 and 0 become 2001 and 1.
    return DateTime{static_cast<std::int16_t>(tm.tm_year + 1900), static_cast<std::int16_t>(tm.tm_mon + 1),
                    static_cast<std::int16_t>(tm.tm_mday),        static_cast<std::int16_t>(tm.tm_hour),
                    static_cast<std::int16_t>(tm.tm_min),         static_cast<std::int16_t>(tm.tm_sec)};
}

}  // namespace hilalix
