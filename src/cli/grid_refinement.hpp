// The refinement of a full-evening map: the grid is cut into cells of up to
// kCellPoints x kCellPoints steps; the quick judgement is made at the cells'
// corners with every decision it takes on the way, and a cell whose corners
// show it uniform is filled with their verdict, while every other cell is cut
// in halves, and those again, down to cells of two or three steps whose
// points are judged one by one. So the work grows with the zones' boundaries
// rather than with the map's area (the Moon's age is still computed at every
// visible point, as the map shows it).
//
// A cell is uniform when at its four corners the quick judgement is certain,
// gives the same verdict in the same zone of clock time, and takes the same
// decisions (the same number, each on the same side of its boundary); and
// when for every decision the smallest clearance from its margin at the
// corners exceeds kRefinementSafety times the most the decision's quantity
// changes across the cell, as the differences between the corners (its
// derivatives along the two axes and their change) show it. Inside such a
// cell every point then takes each decision as the corners do, with room to
// spare, so the quick judgement there is certain and gives the same verdict:
// the verdict every point would get. The tests compare the refined map with
// the one judged point by point on many evenings and criteria.
#pragma once
#include <vector>

#include "crescent/criteria.hpp"
#include "scan/quick_sky.hpp"

namespace hilalix {

inline constexpr int kCellPoints = 16;
inline constexpr double kRefinementSafety = 2.0;

struct CornerJudgement {
    bool certain = false;
    Verdict verdict = Verdict::NotVisible;
    int zone = 0;  // the zone meridian of the corner's clock time
    std::vector<quick_sky::QuickDecision> decisions;
};

// Corners in the order (first row, first column), (first row, last column),
// (last row, first column), (last row, last column). Sets verdict when true.
bool CellIsUniform(const CornerJudgement& a, const CornerJudgement& b, const CornerJudgement& c,
                   const CornerJudgement& d, Verdict& verdict);

}  // namespace hilalix
