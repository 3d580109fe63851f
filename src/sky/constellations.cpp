#include "sky/constellations.hpp"

namespace hilalix {
namespace {

bool InFigureRange(long double ra, long double dec) noexcept {
    return ra >= kFigureRightAscensionMin && ra <= kFigureRightAscensionMax && dec >= -90.0L && dec <= 90.0L;
}

bool IsControl(char c) noexcept {
    const auto u = static_cast<unsigned char>(c);
    return u < 0x20 || u == 0x7F;
}

// Ends the figure in progress, keeping it when it has points.
void CloseFigure(ConstellationData& data, ConstellationFigure& figure) {
    if (!figure.points.empty()) data.figures.push_back(std::move(figure));
    figure = ConstellationFigure{};
}

}  // namespace

bool ParseConstellationPoints(std::string_view line, std::vector<ConstellationPoint>& points) {
    if (line.empty() || (line.front() != 'x' && line.front() != 'X') || line.size() > kSkyTextMaxLineLength) {
        return false;
    }
    const bool solid = line.front() == 'x';
    std::vector<ConstellationPoint> read;
    std::size_t pos = 1;  // just after the x that opens the current point
    while (true) {
        const std::size_t y = line.find('y', pos);
        if (y == std::string_view::npos) return false;
        const std::size_t next = line.find('x', y + 1);
        const std::size_t end = next == std::string_view::npos ? line.size() : next;
        ConstellationPoint pt;
        pt.solid = solid;
        if (!ParseSkyNumber(line.substr(pos, y - pos), pt.rightAscension) ||
            !ParseSkyNumber(line.substr(y + 1, end - y - 1), pt.declination) ||
            !InFigureRange(pt.rightAscension, pt.declination)) {
            return false;
        }
        read.push_back(pt);
        if (next == std::string_view::npos) break;
        pos = next + 1;
    }
    points.insert(points.end(), read.begin(), read.end());
    return true;
}

bool ParseConstellationName(std::string_view line, ConstellationName& name) {
    if (line.size() <= 5 || line.front() != '#' || line.size() > kSkyTextMaxLineLength) return false;
    const std::string_view abbreviation = line.substr(1, 3);
    for (char c : abbreviation) {
        if (IsControl(c)) return false;
    }
    const std::size_t comma = line.find(',', 5);
    if (comma == std::string_view::npos) return false;
    ConstellationName n;
    if (!ParseSkyNumber(line.substr(5, comma - 5), n.rightAscension) ||
        !ParseSkyNumber(line.substr(comma + 1), n.declination) || !InFigureRange(n.rightAscension, n.declination)) {
        return false;
    }
    n.abbreviation = std::string(abbreviation);
    name = std::move(n);
    return true;
}

ConstellationLoad ParseConstellations(std::string_view text, bool truncated) {
    ConstellationLoad load;
    DamageTally damage;
    damage.truncated = truncated;
    ConstellationFigure figure;
    ForEachLine(text, [&](std::string_view line, std::size_t number) {
        if (line.empty()) return;
        switch (line.front()) {
        case '#':
            if (line.size() > 5) {
                ConstellationName name;
                if (ParseConstellationName(line, name)) {
                    load.data.names.push_back(std::move(name));
                } else {
                    damage.Note(number);
                }
            }
            break;
        case '*':
            CloseFigure(load.data, figure);
            break;
        case 'x':
        case 'X':
            if (!ParseConstellationPoints(line, figure.points)) {
                damage.Note(number);
                CloseFigure(load.data, figure);
            }
            break;
        default:
            break;
        }
    });
    CloseFigure(load.data, figure);
    load.status = damage.Status();
    load.message = damage.Message(kConstellationFileName, "line");
    return load;
}

ConstellationLoad LoadConstellations(const std::string& path) {
    const BoundedFile f = ReadFileBounded(path, kConstellationMaxBytes);
    if (!f.opened) return ConstellationLoad{};
    return ParseConstellations(WholeLinesOf(f), f.truncated);
}

}  // namespace hilalix
