#include "scan/world_map_file.hpp"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <utility>
#include <vector>

#include "common/files.hpp"
#include "common/text.hpp"
#include "state/program.hpp"

namespace hilalix {
namespace {

// Length of the well-formed number at the start of text, 0 when there is none.
std::size_t NumberLength(std::string_view t) {
    std::size_t i = 0;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    const std::size_t digitsStart = i;
    while (i < t.size() && IsDigit(t[i])) ++i;
    if (i == digitsStart) return 0;
    if (i < t.size() && t[i] == '.') {
        ++i;
        while (i < t.size() && IsDigit(t[i])) ++i;
    }
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        std::size_t j = i + 1;
        if (j < t.size() && (t[j] == '+' || t[j] == '-')) ++j;
        const std::size_t expStart = j;
        while (j < t.size() && IsDigit(t[j])) ++j;
        if (j == expStart) return 0;
        i = j;
    }
    return i;
}

// 10^0 to 10^19, each exact in a long double.
constexpr long double kPowersOfTen[] = {1e0L,  1e1L,  1e2L,  1e3L,  1e4L,  1e5L,  1e6L,  1e7L,  1e8L,  1e9L,
                                        1e10L, 1e11L, 1e12L, 1e13L, 1e14L, 1e15L, 1e16L, 1e17L, 1e18L, 1e19L};

// The digits of a plain decimal read where they stand: at most 19 digits,
// with an optional point after the first; advances i past them, false for
// anything else. The whole digits as an exact integer over an exact power of
// ten: their one correctly rounded division is the value from_chars gives,
// at a fraction of its cost (the map file holds some 37,000 numbers, all of
// this form).
bool ReadPlainDecimal(std::string_view t, std::size_t& i, long double& value) noexcept {
    std::uint64_t digits = 0;
    int count = 0, fraction = -1;
    for (; i < t.size(); ++i) {
        const char c = t[i];
        if (c == '.' && fraction < 0 && count > 0) {
            fraction = 0;
            continue;
        }
        if (!IsDigit(c)) break;
        if (++count > 19) return false;
        digits = digits * 10 + static_cast<std::uint64_t>(c - '0');
        if (fraction >= 0) ++fraction;
    }
    if (count == 0) return false;
    value = static_cast<long double>(digits) / kPowersOfTen[fraction < 0 ? 0 : fraction];
    return true;
}

// The whole text a plain decimal without a sign.
bool ParseShortDecimal(std::string_view t, long double& value) noexcept {
    std::size_t i = 0;
    return ReadPlainDecimal(t, i, value) && i == t.size();
}

}  // namespace

bool ParseMapNumber(std::string_view text, long double& value) noexcept {
    if (text.empty() || NumberLength(text) != text.size()) return false;
    bool negative = false;
    if (text.front() == '+' || text.front() == '-') {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    long double v = 0.0L;
    if (ParseShortDecimal(text, v)) {
        value = negative ? -v : v;
        return true;
    }
    if (!ConvertCheckedDecimal(text, v)) return false;
    value = negative ? -v : v;
    return true;
}

namespace {

// A number of the plain form the map file is made of, read where it stands:
// an optional sign and a plain decimal. Advances i past it; false for
// anything else.
bool ReadPlainNumber(std::string_view line, std::size_t& i, long double& value) noexcept {
    bool negative = false;
    if (i < line.size() && (line[i] == '+' || line[i] == '-')) negative = line[i++] == '-';
    long double v = 0.0L;
    if (!ReadPlainDecimal(line, i, v)) return false;
    value = negative ? -v : v;
    return true;
}

// ParseLine in one pass over a line of plain numbers; false, with nothing
// handed out, for a line it cannot judge, which ParseLine then reads.
bool ParsePlainLine(std::string_view line, int& count, const WorldMapVisitor& visit,
                    std::vector<WorldMapPoint>& points) {
    points.clear();
    std::size_t i = 1;  // after the first 'x'
    for (;;) {
        WorldMapPoint pt;
        if (!ReadPlainNumber(line, i, pt.longitude) || i >= line.size() || line[i] != 'y') return false;
        ++i;
        if (!ReadPlainNumber(line, i, pt.latitude)) return false;
        const bool last = i == line.size();
        if (!last && line[i] != 'x') return false;
        if (std::fabs(pt.longitude) > kMapMaxLongitude || std::fabs(pt.latitude) > kMapMaxLatitude) return true;
        points.push_back(pt);
        if (last) break;
        ++i;
    }
    for (auto& pt : points) {
        pt.count = ++count;
        visit(pt);
    }
    return true;
}

// ParseWorldMapLine with the caller's scratch space for the line's points.
void ParseLine(std::string_view line, int& count, const WorldMapVisitor& visit, std::vector<WorldMapPoint>& points) {
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.empty()) return;
    if (line.front() == '*') {
        count = 0;
        return;
    }
    if (line.front() != 'x') return;
    if (ParsePlainLine(line, count, visit, points)) return;

    // Parse the whole line before handing out any point.
    points.clear();
    std::size_t pos = 0;
    while (pos < line.size()) {
        if (line[pos] != 'x') return;
        const std::size_t y = line.find('y', pos + 1);
        if (y == std::string_view::npos) return;
        const std::size_t next = line.find('x', y + 1);
        const std::size_t end = next == std::string_view::npos ? line.size() : next;
        WorldMapPoint pt;
        if (!ParseMapNumber(line.substr(pos + 1, y - pos - 1), pt.longitude)) return;
        if (!ParseMapNumber(line.substr(y + 1, end - y - 1), pt.latitude)) return;
        if (std::fabs(pt.longitude) > kMapMaxLongitude || std::fabs(pt.latitude) > kMapMaxLatitude) return;
        points.push_back(pt);
        pos = end;
    }
    for (auto& pt : points) {
        pt.count = ++count;
        visit(pt);
    }
}

}  // namespace

void ParseWorldMapLine(std::string_view line, int& count, const WorldMapVisitor& visit) {
    std::vector<WorldMapPoint> points;
    ParseLine(line, count, visit, points);
}

std::string FindWorldMap(const Program& p) { return FindDataFile(p.run.dataDirectory, "worldmap.dat"); }

void ParseWorldMapText(std::string_view text, const WorldMapVisitor& visit) {
    int count = 0;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        if (line.size() <= kMapMaxLineLength) ParseWorldMapLine(line, count, visit);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    }
}

bool ReadWorldMap(const std::string& path, const WorldMapVisitor& visit) {
    if (path.empty()) return false;
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return false;
    int count = 0;
    std::string line;
    std::vector<WorldMapPoint> points;
    std::vector<char> buffer(1 << 16);
    std::size_t n;
    // Split into lines by hand: a final line without a line end counts too.
    // A line longer than kMapMaxLineLength is ignored whole, so that a file
    // without line ends never fills the memory.
    bool tooLong = false;
    auto take = [&](const char* from, std::size_t length) {
        if (tooLong || line.size() + length > kMapMaxLineLength) {
            tooLong = true;
            line.clear();
            return;
        }
        line.append(from, length);
    };
    while ((n = std::fread(buffer.data(), 1, buffer.size(), f)) > 0) {
        const char* at = buffer.data();
        const char* const end = at + n;
        while (at < end) {
            const char* eol = static_cast<const char*>(std::memchr(at, '\n', static_cast<std::size_t>(end - at)));
            if (!eol) {
                take(at, static_cast<std::size_t>(end - at));
                break;
            }
            take(at, static_cast<std::size_t>(eol - at));
            if (!tooLong) ParseLine(line, count, visit, points);
            line.clear();
            tooLong = false;
            at = eol + 1;
        }
    }
    if (!line.empty() && !tooLong) ParseLine(line, count, visit, points);
    std::fclose(f);
    return true;
}

WorldMapLoad LoadWorldMapFile(const std::string& path) {
    auto map = std::make_shared<WorldMap>();
    // Far above the shipped map's 5,000 points: an endless file costs no more.
    const bool found = ReadWorldMap(path, [&](const WorldMapPoint& pt) {
        if (map->points.size() < kMapMaxPoints) map->points.push_back(pt);
    });
    map->points.shrink_to_fit();
    return {std::move(map), !found};
}

const WorldMap& LoadedWorldMap(Program& p) {
    if (!p.data.worldMap) {
        WorldMapLoad load = LoadWorldMapFile(FindWorldMap(p));
        p.data.worldMap = std::move(load.map);
        p.data.worldMapMissing = load.missing;
    }
    return *p.data.worldMap;
}

bool WorldMapFound(Program& p) {
    LoadedWorldMap(p);
    return !p.data.worldMapMissing;
}

}  // namespace hilalix
