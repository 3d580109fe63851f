// The block of text that names the scan's criterion, says what it compares
// and explains the plotted symbols: one line above the full-screen map, a
// block in the right panel of the split-screen maps.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "common/real6.hpp"

namespace hilalix {

struct Program;

struct CriterionLabelNote {
    std::string text;
    int offset = 0;        // pixels below the panel's base row
    int legendVerdict = 0; // a verdict symbol beside the note, 0 none
};
struct CriterionLabelText {
    std::string title, subtitle;
    int titleShift = 0, subtitleShift = 0;  // pixels left of the panel's x0
    std::vector<CriterionLabelNote> notes;
};

// The texts for criterion c (empty title for numbers without a label).
// altitudeParameter and relativeAzimuthLimit fill RGO 67's subtitle.
CriterionLabelText CriterionLabelFor(std::uint8_t c, std::uint8_t yallopTime, Real6 altitudeParameter,
                                     Real6 relativeAzimuthLimit);

// Draws the block for the current mapType on the graphics screen.
void DrawCriterionLabel(Program& p, std::uint8_t criterion, Real6 altitudeParameter, Real6 relativeAzimuthLimit);

}  // namespace hilalix
