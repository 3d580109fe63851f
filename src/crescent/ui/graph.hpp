// The framed graph of the selected criterion's dividing curve, drawn beside
// the split-screen map of the global scan.
#pragma once
#include <cstdint>

#include "common/real6.hpp"

namespace hilalix {

struct Program;

// Frame from (left, top) to (left + width, top + height), ticks and their
// end values, both captions and the curve of the criterion; nothing at all
// for criterion 0 or a criterion without a graph. altitudeParameter is RGO
// 67's minimum Moon altitude (criterionParameter of the settings).
void DrawCriterionGraph(Program& p, int left, int top, int width, int height, std::uint8_t criterion,
                        Real6 altitudeParameter);

}  // namespace hilalix
