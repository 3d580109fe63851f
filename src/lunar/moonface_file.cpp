#include "lunar/moonface_file.hpp"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <memory>

#include "common/files.hpp"
#include "state/program.hpp"

namespace hilalix {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Columns first..last (1-based, inclusive) of the line, as far as it goes.
std::string_view Columns(std::string_view line, std::size_t first, std::size_t last) {
    if (line.size() < first) return {};
    return line.substr(first - 1, last - first + 1);
}

std::string_view TrimBlanks(std::string_view t) {
    while (!t.empty() && IsBlank(t.front())) t.remove_prefix(1);
    while (!t.empty() && IsBlank(t.back())) t.remove_suffix(1);
    return t;
}

// A plain decimal number between blanks: optional sign, digits with at most
// one point, at least one digit. Anything else (a letter, an exponent, two
// numbers) is not a number here.
bool ParseDecimal(std::string_view field, long double& value) {
    std::string_view t = TrimBlanks(field);
    bool negative = false;
    if (!t.empty() && (t.front() == '+' || t.front() == '-')) {
        negative = t.front() == '-';
        t.remove_prefix(1);
    }
    int digits = 0, points = 0;
    for (char c : t) {
        if (IsDigit(c)) {
            ++digits;
        } else if (c == '.') {
            ++points;
        } else {
            return false;
        }
    }
    if (digits == 0 || points > 1) return false;
    long double v = 0.0L;
    const auto r = std::from_chars(t.data(), t.data() + t.size(), v, std::chars_format::fixed);
    if (r.ec != std::errc() || r.ptr != t.data() + t.size() || !std::isfinite(v)) return false;
    value = negative ? -v : v;
    return true;
}

// The name field with runs of blanks made one blank and none left at the
// ends; false for a control character.
bool CleanName(std::string_view field, std::string& name) {
    name.clear();
    for (char c : field) {
        const unsigned char u = static_cast<unsigned char>(c);
        if ((u < 0x20 && c != '\t') || u == 0x7F) return false;
        if (IsBlank(c)) {
            if (!name.empty() && name.back() != ' ') name.push_back(' ');
        } else {
            name.push_back(c);
        }
    }
    if (!name.empty() && name.back() == ' ') name.pop_back();
    return true;
}

// The hemisphere letter in column col: +1 for the positive letter, -1 for
// the negative one, 0 for anything else.
int Hemisphere(std::string_view line, std::size_t col, char positive, char negative) {
    if (line.size() < col) return 0;
    const char c = line[col - 1];
    if (c == positive || c == positive + ('a' - 'A')) return 1;
    if (c == negative || c == negative + ('a' - 'A')) return -1;
    return 0;
}

}  // namespace

bool ParseCraterLine(std::string_view line, Crater& crater, bool& damaged) {
    damaged = false;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (TrimBlanks(line).empty()) return false;
    damaged = true;
    // The diameter field is the last one read; a line that does not reach it is no crater.
    if (line.size() < 56) return false;
    Crater c;
    if (!CleanName(Columns(line, 4, 27), c.name)) return false;
    const int ns = Hemisphere(line, 39, 'N', 'S');
    const int ew = Hemisphere(line, 51, 'E', 'W');
    if (ns == 0 || ew == 0) return false;
    if (!ParseDecimal(Columns(line, 32, 36), c.latitude)) return false;
    if (!ParseDecimal(Columns(line, 44, 48), c.longitude)) return false;
    if (!ParseDecimal(Columns(line, 56, 61), c.diameter)) return false;
    c.latitude *= ns;
    c.longitude *= ew;
    c.diameter = std::fabs(c.diameter);
    if (std::fabs(c.latitude) > 90.0L || std::fabs(c.longitude) > 180.0L) return false;
    damaged = false;
    crater = std::move(c);
    return true;
}

CraterFileResult ParseMoonFace(std::string_view text) {
    CraterFileResult result;
    bool truncated = false;
    if (text.size() > kMoonFaceMaxBytes) {
        text = text.substr(0, kMoonFaceMaxBytes);
        truncated = true;
    }
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t end = text.find('\n', pos);
        // A cut-off file ends in the middle of a line: that fragment is not read.
        if (end == std::string_view::npos && truncated) break;
        if (end == std::string_view::npos) end = text.size();
        const std::string_view line = text.substr(pos, end - pos);
        pos = end + 1;
        Crater c;
        bool damaged = false;
        if (ParseCraterLine(line, c, damaged)) {
            if (c.diameter >= kCraterSkipDiameterKm) {
                ++result.oversizedCraters;
                continue;
            }
            if (result.craters.size() >= kMoonFaceMaxCraters) {
                truncated = true;
                break;
            }
            result.craters.push_back(std::move(c));
        } else if (damaged) {
            ++result.damagedLines;
        }
    }
    if (truncated || result.damagedLines > 0) {
        result.status = CraterFileStatus::Damaged;
        result.message = "moonface.dat is damaged: ";
        if (result.damagedLines > 0) {
            result.message += std::to_string(result.damagedLines) + " line(s) skipped";
            if (truncated) result.message += ", ";
        }
        if (truncated) result.message += "only the first part read";
    }
    return result;
}

CraterFileResult ReadMoonFace(const std::string& path) {
    CraterFileResult missing;
    missing.status = CraterFileStatus::Missing;
    missing.message = std::string(kCraterDatabaseMissingText);
    if (path.empty()) return missing;
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return missing;
    // One byte beyond the limit tells a long file from one exactly at it.
    std::string text;
    char buffer[65536];
    std::size_t n;
    while (text.size() <= kMoonFaceMaxBytes && (n = std::fread(buffer, 1, sizeof buffer, f)) > 0) {
        text.append(buffer, n);
    }
    const bool readError = std::ferror(f) != 0;
    std::fclose(f);
    if (readError) return missing;
    return ParseMoonFace(text);
}

std::string FindMoonFace(const Program& p) { return FindDataFile(p.run.dataDirectory, "moonface.dat"); }

const CraterList& LoadedCraters(Program& p) {
    if (!p.data.craters) {
        CraterFileResult file = ReadMoonFace(FindMoonFace(p));
        auto list = std::make_shared<CraterList>();
        list->craters = std::move(file.craters);
        p.data.craters = std::move(list);
        p.data.cratersMissing = file.status == CraterFileStatus::Missing;
    }
    return *p.data.craters;
}

bool CraterFileFound(Program& p) {
    LoadedCraters(p);
    return !p.data.cratersMissing;
}

}  // namespace hilalix
