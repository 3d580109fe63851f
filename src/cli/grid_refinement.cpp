#include "cli/grid_refinement.hpp"

#include <algorithm>
#include <cmath>

namespace hilalix {

bool CellIsUniform(const CornerJudgement& a, const CornerJudgement& b, const CornerJudgement& c,
                   const CornerJudgement& d, Verdict& verdict) {
    const CornerJudgement* corners[4] = {&a, &b, &c, &d};
    for (const CornerJudgement* k : corners)
        if (!k->certain || k->verdict != a.verdict || k->zone != a.zone || k->decisions.size() != a.decisions.size())
            return false;
    for (std::size_t i = 0; i < a.decisions.size(); ++i) {
        const double v[4] = {a.decisions[i].distance, b.decisions[i].distance, c.decisions[i].distance,
                             d.decisions[i].distance};
        double margin = 0, clearance = INFINITY;
        for (int k = 0; k < 4; ++k) {
            if (!(v[k] > 0) && !(v[k] < 0)) return false;  // on the boundary (or NaN)
            if ((v[k] > 0) != (v[0] > 0)) return false;     // the boundary runs through the cell
            margin = std::max(margin, corners[k]->decisions[i].margin);
        }
        for (double x : v) clearance = std::min(clearance, std::fabs(x) - margin);
        // Along the columns, along the rows, and the change of the one along the other.
        const double change = std::max(std::fabs(v[0] - v[1]), std::fabs(v[2] - v[3])) +
                              std::max(std::fabs(v[0] - v[2]), std::fabs(v[1] - v[3])) +
                              std::fabs(v[0] - v[1] - v[2] + v[3]);
        if (!(clearance > 0) || !(clearance > kRefinementSafety * change)) return false;
    }
    verdict = a.verdict;
    return true;
}

}  // namespace hilalix
