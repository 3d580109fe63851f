/*
 * Checks the spelling of a time-zone name in one pass, with a flag that remembers whether the next
 * character begins a component.
 */
#include "common/zone_name.hpp"

namespace hilalix {
namespace {

bool IsUpper(char c) noexcept { return c >= 'A' && c <= 'Z'; }
bool IsNameCharacter(char c) noexcept {
    return IsUpper(c) || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-' || c == '+';
}

}  // namespace

bool WellFormedZoneName(std::string_view name) noexcept {
    if (name.empty() || name.size() > kMaxZoneNameLength) return false;
    bool componentStart = true;
    for (const char c : name) {
        if (c == '/') {
            if (componentStart) return false;  // empty component, or a leading "/"
            componentStart = true;
            continue;
        }
        // The first character of a component must be a capital: "Etc/GMT-3" passes, "Etc/-3" fails
        // at the "-".
        if (componentStart ? !IsUpper(c) : !IsNameCharacter(c)) return false;
        componentStart = false;
    }
    return !componentStart;  // no trailing "/"
}

}  // namespace hilalix
