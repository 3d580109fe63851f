// The real grid evaluator of the global scan: the selected criterion at
// local sunset, on its own copy of the program state, so that each worker
// thread computes independently.
#pragma once
#include <memory>

#include "scan/quick_verdict.hpp"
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
    // The verdict and the age alone (the sighting values left out), in the
    // scan's frame: what a map's grid keeps.
    GridPointResult VerdictAndAgeAt(long double dayNumber, long double latitude, long double longitude);
    // The same where the quick judgement's verdict is known to be certain
    // and equal to `verdict` (the map's refinement has shown it): the quick
    // judgement is not made again. Identical to VerdictAndAgeAt there.
    GridPointResult VerdictAndAgeKnown(long double dayNumber, long double latitude, long double longitude,
                                       Verdict verdict);
    // The quick judgement at a point with every decision it took; not
    // certain for a criterion the scan has no quick judgement for.
    QuickOutcome QuickDecisionsAt(long double dayNumber, long double latitude, long double longitude,
                                  std::vector<quick_sky::QuickDecision>& decisions);
    const Program& State() const { return p_; }

private:
    class EveningEventsOfPoint;
    GridPointResult EvaluatePoint(long double dayNumber, long double latitude, long double longitude,
                                  bool criterionFrameInTest, bool withDetails, const QuickOutcome* known = nullptr);
    void MoveTo(long double dayNumber, long double latitude, long double longitude);
    const QuickEvening& Evening();

    Program p_;
    std::shared_ptr<QuickEvenings> evenings_;    // shared by the clones
    std::shared_ptr<const QuickEvening> evening_;  // of the scan date in p_
};

}  // namespace hilalix
