#include "scan/world_map_file.hpp"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <memory>
#include <utility>
#include <vector>

#include "common/files.hpp"
#include "common/text.hpp"
#include "program/program.hpp"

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

}  // namespace

bool ParseMapNumber(std::string_view text, long double& value) noexcept {
    if (text.empty() || NumberLength(text) != text.size()) return false;
    return ConvertCheckedDecimal(text, value);
}

void ParseWorldMapLine(std::string_view line, int& count, const WorldMapVisitor& visit) {
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.empty()) return;
    if (line.front() == '*') {
        count = 0;
        return;
    }
    if (line.front() != 'x') return;

    // Parse the whole line before handing out any point.
    std::vector<WorldMapPoint> points;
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
    char buffer[4096];
    std::size_t n;
    // Split into lines by hand: a final line without a line end counts too.
    // A line longer than kMapMaxLineLength is ignored whole, so that a file
    // without line ends never fills the memory.
    bool tooLong = false;
    while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0) {
        for (std::size_t i = 0; i < n; ++i) {
            if (buffer[i] == '\n') {
                if (!tooLong) ParseWorldMapLine(line, count, visit);
                line.clear();
                tooLong = false;
            } else if (line.size() < kMapMaxLineLength) {
                line.push_back(buffer[i]);
            } else {
                tooLong = true;
            }
        }
    }
    if (!line.empty() && !tooLong) ParseWorldMapLine(line, count, visit);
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

void VisitWorldMap(const WorldMap& map, const WorldMapVisitor& visit) {
    for (const WorldMapPoint& pt : map.points) visit(pt);
}

}  // namespace hilalix
