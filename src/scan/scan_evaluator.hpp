// The real grid evaluator of the global scan: the selected criterion at
// local sunset, on its own copy of the program state, so that each worker
// thread computes independently.
#pragma once
#include <memory>

#include "program/program.hpp"
#include "scan/scan_search.hpp"

namespace hilalix {

// Makes dayNumber (0 h of a date) the scan date: the date of CurrentDateTime
// and TodayDateTime and the day number the ephemeris runs on.
void SetScanDate(Program& p, long double dayNumber);

class CriterionGridEvaluator : public GridEvaluator {
public:
    // Copies the state as it is now (settings, sunset kind, conjunction, Delta
    // T); the copy never touches the devices.
    explicit CriterionGridEvaluator(const Program& p);
    std::unique_ptr<GridEvaluator> Clone() const override;
    GridPointResult Evaluate(long double dayNumber, int latitude, int longitude, bool criterionFrameInTest) override;
    // The same at any point, for grids finer than whole degrees.
    GridPointResult EvaluateAt(long double dayNumber, long double latitude, long double longitude,
                               bool criterionFrameInTest);
    const Program& State() const { return p_; }

private:
    Program p_;
};

}  // namespace hilalix
