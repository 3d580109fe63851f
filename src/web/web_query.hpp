// The request line of the local web application, read strictly: a path of
// the program's own, and a query of known names with values of known shapes.
// Anything else is refused with the name of the part at fault, so that no
// text of a request ever reaches a file name, a command line option or a
// shell: every value that is passed on has been checked against its shape.
#pragma once
#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace hilalix {

inline constexpr std::size_t kMaxTargetLength = 2048;
inline constexpr std::size_t kMaxQueryParameters = 16;
inline constexpr std::size_t kMaxValueLength = 64;

struct WebTarget {
    std::string path;                           // decoded, e.g. "/api/map"
    std::map<std::string, std::string> params;  // decoded, each name at most once
};

struct WebTargetParse {
    std::optional<WebTarget> target;
    std::string errorParameter;  // the parameter (or "path", "query") at fault
    std::string error;           // what is wrong with it
};

// Splits "PATH?QUERY" and percent-decodes both ('+' is a space in the
// query). Refuses: a target longer than kMaxTargetLength, a path that does
// not start with "/", holds "..", a backslash, a NUL or a control character,
// bad percent escapes, more than kMaxQueryParameters parameters, a name given
// twice, a value longer than kMaxValueLength.
WebTargetParse ParseWebTarget(std::string_view target);

// The shapes of the values the API takes. Each returns the canonical text to
// pass on, or nullopt when the value does not have the shape.
std::optional<std::string> CheckedDate(std::string_view value);        // YYYY-MM-DD, a real day, years 1..9999
std::optional<std::string> CheckedCriterion(std::string_view value, bool allowAll);  // 0..99, or "all" when allowed
std::optional<std::string> CheckedResolution(std::string_view value);  // 0.25, 0.5, 1, 2, 5
std::optional<std::string> CheckedDegrees(std::string_view value, double low, double high);  // a decimal number in range
std::optional<std::string> CheckedWhole(std::string_view value, long low, long high);         // digits, in range
std::optional<std::string> CheckedPlaceName(std::string_view value);  // letters, digits, space and . , ' ( ) - /
std::optional<std::string> CheckedInstant(std::string_view value);    // YYYY-MM-DDTHH:MM[:SS]

}  // namespace hilalix
