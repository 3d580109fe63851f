// The values of the batch command line: dates, instants, numbers, ranges,
// criteria. Each parser names the argument in its message, so that a wrong
// value gives one clear line (and exit status 2).
#pragma once
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include "common/date_time.hpp"

namespace hilalix {

// A value the command line cannot use; what() is the line for the user.
class ArgumentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

inline constexpr int kFirstYear = 500, kLastYear = 2100;

// "YYYY-MM-DD", the year 500..2100 and a day the month has.
DateTime ParseDate(const std::string& option, const std::string& text);
// "YYYY-MM-DDTHH:MM" or "YYYY-MM-DDTHH:MM:SS"; 24:00 ends the day, as in
// the date entry of the interactive program.
DateTime ParseInstant(const std::string& option, const std::string& text);

// "HH:MM" or "HH:MM:SS" (00:00 to 24:00) into the time fields of a DateTime.
DateTime ParseTimeOfDay(const std::string& option, const std::string& text);

// A finite decimal number within [low, high].
double ParseNumber(const std::string& option, const std::string& text, double low, double high,
                   const char* what);
// A whole number within [low, high].
long ParseWhole(const std::string& option, const std::string& text, long low, long high, const char* what);

struct LatitudeRange {
    double low = -60, high = 60;
};
// "LOW:HIGH" in degrees, -90 <= LOW < HIGH <= 90.
LatitudeRange ParseLatitudeRange(const std::string& option, const std::string& text);

struct PictureSize {
    int width = 640, height = 480;
};
// "WxH".
PictureSize ParsePictureSize(const std::string& option, const std::string& text);

// A criterion by number (0..18, not 13) or by name, with any case, blanks and
// punctuation ("Yallop", "ibn tariq", "RGO67", "indian/schoch"); "all"
// when allowAll. Returns kAllCriteria for "all".
inline constexpr int kAllCriteria = -1;
int ParseCriterion(const std::string& option, const std::string& text, bool allowAll);

}  // namespace hilalix
