// The real grid evaluator of the global scan: the selected criterion at
// local sunset, on its own copy of the program state, so that each worker
// thread computes independently.
#pragma once
#include <memory>

#include "scan/scan_search.hpp"
#include "state/program.hpp"

namespace hilalix {

// Makes dayNumber (0 h of a date) the scan date: the date of CurrentDateTime
// and TodayDateTime and the day number the ephemeris runs on.
void SetScanDate(Program& p, long double dayNumber);

struct QuickEvening;
class QuickEvenings;

class CriterionGridEvaluator : public GridEvaluator {
public:
    // Copies the state as it is now (settings, sunset kind, conjunction, Delta
    // T); the copy never touches the devices.
    explicit CriterionGridEvaluator(const Program& p);
    std::unique_ptr<GridEvaluator> Clone() const override;
    // The verdict and the age; the sighting values only through DetailsAt.
    GridPointResult Evaluate(long double dayNumber, int latitude, int longitude, bool criterionFrameInTest) override;
    SightingDetails DetailsAt(long double dayNumber, int latitude, int longitude) override;
    // The verdict, the age and the sighting values at any point, for grids finer than whole degrees.
    GridPointResult EvaluateAt(long double dayNumber, long double latitude, long double longitude,
                               bool criterionFrameInTest);
    const Program& State() const { return p_; }

private:
    class EveningEventsOfPoint;
    GridPointResult EvaluatePoint(long double dayNumber, long double latitude, long double longitude,
                                  bool criterionFrameInTest, bool withDetails);
    const QuickEvening& Evening();

    Program p_;
    std::shared_ptr<QuickEvenings> evenings_;    // shared by the clones
    std::shared_ptr<const QuickEvening> evening_;  // of the scan date in p_
};

}  // namespace hilalix
