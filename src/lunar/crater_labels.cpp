#include "lunar/crater_labels.hpp"

#include <algorithm>

#include "lunar/moonface_file.hpp"

namespace hilalix {

std::string CraterLabelName(std::string_view name) {
    return std::string(name.substr(0, kCraterLabelNameLength));
}

std::vector<std::size_t> SelectCraterLabels(const std::vector<Crater>& craters) {
    return SelectCraterLabels(craters, std::vector<bool>(craters.size(), true));
}

std::vector<std::size_t> SelectCraterLabels(const std::vector<Crater>& craters, const std::vector<bool>& facing) {
    std::vector<std::size_t> chosen;
    for (std::size_t i = 0; i < craters.size(); ++i) {
        if (i < facing.size() && facing[i] && CraterWantsLabel(craters[i].diameter)) chosen.push_back(i);
    }
    // The table holds 21 names. Keeping the largest names the features a
    // reader looks for first; a stable sort lets the earlier crater win a tie.
    if (chosen.size() > static_cast<std::size_t>(kCraterLabelCapacity)) {
        std::stable_sort(chosen.begin(), chosen.end(), [&](std::size_t a, std::size_t b) {
            return craters[a].diameter > craters[b].diameter;
        });
        chosen.resize(kCraterLabelCapacity);
        std::sort(chosen.begin(), chosen.end());
    }
    return chosen;
}

}  // namespace hilalix
