#include "common/text.hpp"

#include <charconv>
#include <cmath>

namespace hilalix {

bool ConvertCheckedDecimal(std::string_view text, long double& value) noexcept {
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    long double v = 0.0L;
    const auto r = std::from_chars(text.data(), text.data() + text.size(), v);
    if (r.ec != std::errc() || r.ptr != text.data() + text.size() || !std::isfinite(v)) return false;
    value = negative ? -v : v;
    return true;
}

std::string_view TrimLine(std::string_view s) noexcept {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

std::string FileNameWord(std::string_view name) {
    std::string word;
    bool gap = false;
    for (unsigned char c : name) {
        const bool letterOrDigit = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || IsDigit(static_cast<char>(c));
        if (letterOrDigit) {
            if (gap && !word.empty()) word += '-';
            word += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
            gap = false;
        } else {
            gap = true;
        }
    }
    return word;
}

}  // namespace hilalix
