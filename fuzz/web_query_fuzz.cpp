// The web server's request targets: any bytes give a target of our own shape
// or a refusal naming the part at fault, and no value that passes its check
// could be read as an option or hold a control character.
#include <string>

#include "fuzz_support.hpp"
#include "web/web_query.hpp"

using namespace hilalix;

namespace {

bool Plain(const std::string& s) {
    for (unsigned char c : s)
        if (c < 0x20 || c == 0x7f) return false;
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const WebTargetParse parse = ParseWebTarget(fuzz::AsText(data, size));
    if (!parse.target) {
        fuzz::Require(!parse.errorParameter.empty() && !parse.error.empty(), "a refusal names its part");
        return 0;
    }
    const WebTarget& t = *parse.target;
    fuzz::Require(!t.path.empty() && t.path.front() == '/', "the path starts with /");
    fuzz::Require(t.path.find("..") == std::string::npos && Plain(t.path), "no climbing, no control characters");
    fuzz::Require(t.params.size() <= kMaxQueryParameters, "the parameters are bounded");
    for (const auto& [name, value] : t.params) {
        fuzz::Require(value.size() <= kMaxValueLength && Plain(name) && Plain(value), "values are bounded and plain");
        for (const auto& checked : {CheckedDate(value), CheckedInstant(value), CheckedCriterion(value, true),
                                    CheckedResolution(value), CheckedDegrees(value, -180, 180), CheckedWhole(value, -9000, 9000),
                                    CheckedPlaceName(value)})
            if (checked)
                fuzz::Require(!checked->empty() && checked->rfind("--", 0) != 0 && Plain(*checked),
                              "a checked value is never an option");
    }
    return 0;
}
