// A full-evening zone map: every point of a longitude/latitude grid judged
// by the criterion on the evening of one date, as the global scan judges
// its points (the same evaluator, the same state), but all of them and at
// any resolution. Rows run on all cores; each point depends on nothing but
// its own place, so the grid is the same for any thread count.
#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "common/date_time.hpp"
#include "state/program.hpp"

namespace hilalix {

// The state the global scan judges a date on, for the evening of `date`:
// local time without summer time, height 0, the criterion's sunset kind,
// the new moon nearest to the date (for the Moon's age, in p.scan) and
// Delta T of the date. Returns the day number of the date (0 h).
long double PrepareEveningState(Program& p, const DateTime& date);

struct EveningGridRequest {
    long double dayNumber = 0;  // 0 h of the date whose evening is judged
    double resolution = 1.0;    // degrees between grid points
    double latitudeLow = -60, latitudeHigh = 60;
    bool everyPoint = false;    // judge every point instead of refining (the same grid, slower)
};

struct EveningGrid {
    double resolution = 1.0;
    double latitudeLow = -60, latitudeHigh = 60;
    int rows = 0, columns = 0;  // rows from south to north, columns from longitude -180 east
    std::vector<std::uint8_t> verdict;  // rows x columns; 0 not visible, 1..4 the criterion's classes
    std::vector<float> ageHours;        // the Moon's age at sunset, for visible points
    int threadsWanted = 1, threadsStarted = 1;  // the workers asked for and those that started

    double Latitude(int row) const { return latitudeLow + row * resolution; }
    double Longitude(int column) const { return -180.0 + column * resolution; }
    std::size_t Index(int row, int column) const {
        return static_cast<std::size_t>(row) * static_cast<std::size_t>(columns) + static_cast<std::size_t>(column);
    }
};

// Grid points per axis: LOW, LOW + r, ... up to HIGH (and -180 .. 180).
int GridCount(double low, double high, double resolution);

// Judges every point on `threads` worker threads (0 = all cores; started by
// prepared.run.startThread) from the prepared state; where none can be
// started, on the calling thread. progress(doneRows, rows) is called from the
// calling thread.
EveningGrid ComputeEveningGrid(const Program& prepared, const EveningGridRequest& request, int threads,
                               const std::function<void(int, int)>& progress = {});

}  // namespace hilalix
