// The names written beside the largest craters of the close-up. Only craters
// over 200 km across are named, and the label table has 21 places; when more
// craters than that qualify, the 21 largest keep their names.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "state/crater_label.hpp"

namespace hilalix {

struct Crater;

inline constexpr long double kCraterLabelMinimumKm = 200.0L;

// True for a crater big enough for a name (strictly over 200 km).
inline bool CraterWantsLabel(long double diameterKm) noexcept { return diameterKm > kCraterLabelMinimumKm; }

// The name as a label shows it: cut to 20 characters.
std::string CraterLabelName(std::string_view name);

// The indices (in file order) of the craters that get a label: those over
// 200 km; of more than 21, the 21 largest, an earlier crater winning a tie.
std::vector<std::size_t> SelectCraterLabels(const std::vector<Crater>& craters);
// The same among the craters marked in `facing` (one flag a crater): those
// whose centre the libration has turned to the Earth.
std::vector<std::size_t> SelectCraterLabels(const std::vector<Crater>& craters, const std::vector<bool>& facing);

}  // namespace hilalix
