#include "sky/chart_rules.hpp"

#include <cmath>

namespace hilalix {

bool StarWithinMagnitudeLimit(const StarRecord& r, std::int16_t maxStarMagnitude) noexcept {
    return r.magnitudeHundredths < maxStarMagnitude * 100;
}

bool StarChartReadsRecord(const StarRecord& r) noexcept { return r.decDegrees <= 65; }

bool OnEquatorialChart(long double precessedDecDegrees) noexcept { return std::fabs(precessedDecDegrees) < 55.0L; }

bool FigurePointOnEquatorialChart(long double decDegrees) noexcept {
    return -52.0L < decDegrees && decDegrees <= 60.0L;
}

std::string BrightStarLabel(std::string_view name, std::uint8_t labelLength) {
    if (labelLength == 0) return {};
    if (labelLength >= 2) name = name.substr(0, labelLength);
    return std::string(name);
}

std::vector<std::string> BrightStarLabels(const std::vector<std::string_view>& names, std::uint8_t labelLength) {
    std::vector<std::string> labels;
    labels.reserve(names.size());
    for (std::size_t i = 0; i < names.size(); ++i) {
        std::string label = BrightStarLabel(names[i], labelLength);
        if (labelLength >= 2) {
            const auto sharedBySomeOther = [&](std::size_t length) {
                for (std::size_t j = 0; j < names.size(); ++j)
                    if (j != i && names[j] != names[i] && names[j].substr(0, length) == names[i].substr(0, length))
                        return true;
                return false;
            };
            std::size_t length = label.size();
            while (length < names[i].size() && sharedBySomeOther(length)) ++length;
            label = std::string(names[i].substr(0, length));
        }
        labels.push_back(std::move(label));
    }
    return labels;
}

char ViewDirectionOfAzimuth(long double a) noexcept {
    if (45.0L < a && a <= 135.0L) return 'E';
    if (135.0L < a && a <= 225.0L) return 'S';
    if (225.0L < a && a <= 315.0L) return 'W';
    return 'N';
}

PanelWindow HorizonPanelWindow(char viewDirection) noexcept {
    switch (viewDirection) {
    case 'E': return {90, 0, 180, "<N", "S>"};
    case 'S': return {180, 90, 270, "<E", "W>"};
    case 'W': return {270, 180, 360, "<S", "N>"};
    default: return {0, 270, 90, "<W", "E>"};
    }
}

}  // namespace hilalix
