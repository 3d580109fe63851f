#include "sky/sky_file.hpp"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "common/text.hpp"

namespace hilalix {
namespace {

std::string_view TrimBlanks(std::string_view s) noexcept {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

// Length of the decimal number at the start of s (0 when there is none).
std::size_t DecimalLength(std::string_view s) noexcept {
    std::size_t i = 0, digits = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    while (i < s.size() && IsDigit(s[i])) ++i, ++digits;
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && IsDigit(s[i])) ++i, ++digits;
    }
    if (digits == 0) return 0;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        std::size_t j = i + 1, expDigits = 0;
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) ++j;
        while (j < s.size() && IsDigit(s[j])) ++j, ++expDigits;
        if (expDigits == 0) return 0;
        i = j;
    }
    return i;
}

}  // namespace

std::string DamageTally::Message(std::string_view fileName, std::string_view unit) const {
    std::string m;
    if (count > 0) {
        m = std::string(fileName) + ": " + std::to_string(count) + " damaged " + std::string(unit) +
            (count == 1 ? "" : "s") + " left out (the first at " + std::string(unit) + " " +
            std::to_string(firstLine) + ")";
    }
    if (truncated) {
        m += m.empty() ? std::string(fileName) + ": " : "; ";
        m += "the file is too long, its end is left out";
    }
    return m;
}

BoundedFile ReadFileBounded(const std::string& path, std::size_t maxBytes) {
    BoundedFile f;
    if (path.empty()) return f;
    std::FILE* in = std::fopen(path.c_str(), "rb");
    if (!in) return f;
    char buffer[16384];
    std::size_t n;
    bool failed = false;
    while ((n = std::fread(buffer, 1, sizeof buffer, in)) > 0) {
        const std::size_t room = maxBytes - f.bytes.size();
        if (n > room) {
            f.bytes.insert(f.bytes.end(), buffer, buffer + room);
            f.truncated = true;
            break;
        }
        f.bytes.insert(f.bytes.end(), buffer, buffer + n);
    }
    if (!f.truncated && std::ferror(in)) failed = true;
    std::fclose(in);
    if (failed) return BoundedFile{};
    f.opened = true;
    return f;
}

std::string_view WholeLinesOf(const BoundedFile& f) noexcept {
    std::string_view text(reinterpret_cast<const char*>(f.bytes.data()), f.bytes.size());
    if (!f.truncated) return text;
    const std::size_t lastEnd = text.rfind('\n');
    return lastEnd == std::string_view::npos ? std::string_view{} : text.substr(0, lastEnd + 1);
}

bool ParseSkyNumber(std::string_view text, long double& value) noexcept {
    text = TrimBlanks(text);
    if (text.empty() || DecimalLength(text) != text.size()) return false;
    return ConvertCheckedDecimal(text, value);
}

}  // namespace hilalix
