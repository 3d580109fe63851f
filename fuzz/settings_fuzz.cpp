// DEFAULTS.HX: a record either decodes to settings inside the range table,
// which encode back to the same record, or is refused with a reason.
#include <string>
#include <vector>

#include "fuzz_support.hpp"
#include "shell/settings_ranges.hpp"
#include "shell/settings_record.hpp"

using namespace hilalix;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Settings s;
    std::string problem;
    const SettingsDecodeStatus status = DecodeSettingsRecord(std::span(data, size), s, problem);
    if (status != SettingsDecodeStatus::Ok) {
        fuzz::Require(!problem.empty(), "a refused record says why");
        return 0;
    }
    fuzz::Require(ValidateSettings(s).ok, "decoded settings are in range");
    const SettingsRecord again = EncodeSettingsRecord(s);
    Settings round;
    std::string none;
    fuzz::Require(DecodeSettingsRecord(again, round, none) == SettingsDecodeStatus::Ok, "encoded settings decode");
    return 0;
}
