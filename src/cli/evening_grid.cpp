#include "cli/evening_grid.hpp"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <new>
#include <thread>

#include "cli/grid_refinement.hpp"
#include "common/worker_threads.hpp"
#include "crescent/criteria.hpp"
#include "scan/global_search.hpp"
#include "scan/map_geometry.hpp"
#include "scan/scan_evaluator.hpp"
#include "time/calendar.hpp"
#include "time/delta_t.hpp"

namespace hilalix {

// Overwrites the date, time mode, height and sunset kind in p, so a caller that still needs the
// user's values saves them first. The criterion must already be set.
long double PrepareEveningState(Program& p, const DateTime& date) {
    p.time.CurrentDateTime = date;
    p.time.TodayDateTime = date;
    p.time.SummerTimeInForce = 0;
    p.settings.timeMode = 0;
    p.CurrentPlace.height = 0;
    p.settings.sunsetKind = SunsetKindForCriterion(p.settings.criterion);
    PrepareScanConjunction(p);
    const long double day = DayNumberFromDate(date.year, date.month, date.day);
    SetScanDate(p, day);
    p.time.DeltaTHours = DeltaT(date.year, date.month, date.day);
    return day;
}

// Both ends count when the step fits: -60 to 60 by 1 gives 121, while by 7 it gives 18, ending at
// 59. The small addend keeps a quotient just under a whole number from losing the last point.
int GridCount(double low, double high, double resolution) {
    return static_cast<int>(std::floor((high - low) / resolution + 1e-9)) + 1;
}

namespace {

// The cells of one band of rows (first to last): the quick judgement at the
// corners, then each cell filled with its corners' verdict where they show it
// uniform, or judged point by point. A cell never spans a change of the zone
// meridian (clock times jump there): the columns are cut into runs of one
// zone, and each run into cells of `cell` steps that share their corner
// columns. A point belongs to the cell of which it is the first row and
// column; a run's last column and the grid's last row to the cell before.
class RefinedBand {
public:
    RefinedBand(const EveningGrid& g, int cell, long double day, CriterionGridEvaluator& evaluator)
        : g_(g), day_(day), evaluator_(evaluator) {
        int runStart = 0;
        for (int c = 1; c <= g.columns; ++c) {
            if (c < g.columns && ZoneMeridian(g.Longitude(c)) == ZoneMeridian(g.Longitude(runStart))) continue;
            const int runEnd = c - 1;
            const std::size_t firstCorner = cornerColumns_.size();
            for (int k = runStart; k < runEnd; k += cell) cornerColumns_.push_back(k);
            cornerColumns_.push_back(runEnd);
            if (cornerColumns_.size() - firstCorner == 1) {
                cells_.push_back({firstCorner, firstCorner, runEnd});  // a run of one column
            } else {
                for (std::size_t j = firstCorner; j + 1 < cornerColumns_.size(); ++j)
                    cells_.push_back({j, j + 1, j + 2 == cornerColumns_.size() ? runEnd : cornerColumns_[j + 1] - 1});
            }
            runStart = c;
        }
        for (auto& row : corners_) row.resize(cornerColumns_.size());
    }

    template <class Store>
    void Judge(int first, int last, bool lastBand, const Store& store) {
        JudgeCorners(first, corners_[0]);
        if (last != first) JudgeCorners(last, corners_[1]);
        const auto& upper = corners_[0];
        const auto& lower = last != first ? corners_[1] : corners_[0];
        const int rowEnd = lastBand ? last : std::max(first, last - 1);
        for (const Cell& cell : cells_) {
            const int c0 = cornerColumns_[cell.left], c1 = cornerColumns_[cell.right];
            Refine({first, last, rowEnd, c0, c1, cell.lastColumn},
                   {&upper[cell.left], &upper[cell.right], &lower[cell.left], &lower[cell.right]}, store);
        }
    }

private:
    // A cell: its corner rows and columns, and the last row and column it owns.
    struct Span {
        int r0, r1, rowEnd, c0, c1, columnEnd;
    };
    struct Corners {
        const CornerJudgement *a, *b, *c, *d;  // (r0, c0), (r0, c1), (r1, c0), (r1, c1)
    };

    // A cell not shown uniform is cut in halves along each side of four
    // steps or more, down to cells of two or three steps, whose points are
    // judged one by one: near a boundary only the cells it crosses are.
    template <class Store>
    void Refine(const Span& s, const Corners& k, const Store& store) {
        Verdict v = Verdict::NotVisible;
        if (CellIsUniform(*k.a, *k.b, *k.c, *k.d, v)) {
            if (v == Verdict::NotVisible) return;
            for (int row = s.r0; row <= s.rowEnd; ++row)
                for (int column = s.c0; column <= s.columnEnd; ++column)
                    store(row, column, evaluator_.VerdictAndAgeKnown(day_, g_.Latitude(row), g_.Longitude(column), v));
            return;
        }
        const bool cutRows = s.r1 - s.r0 >= 4, cutColumns = s.c1 - s.c0 >= 4;
        if (!cutRows && !cutColumns) {
            for (int row = s.r0; row <= s.rowEnd; ++row)
                for (int column = s.c0; column <= s.columnEnd; ++column)
                    store(row, column, evaluator_.VerdictAndAgeAt(day_, g_.Latitude(row), g_.Longitude(column)));
            return;
        }
        const int rm = cutRows ? (s.r0 + s.r1) / 2 : s.r1, cm = cutColumns ? (s.c0 + s.c1) / 2 : s.c1;
        // The corners of the halves: those of the cell and the new ones.
        CornerJudgement made[5];
        const CornerJudgement* at[3][3] = {{k.a, nullptr, k.b}, {nullptr, nullptr, nullptr}, {k.c, nullptr, k.d}};
        const int rows[3] = {s.r0, rm, s.r1}, columns[3] = {s.c0, cm, s.c1};
        int used = 0;
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j) {
                if (at[i][j] || (i == 1 && !cutRows) || (j == 1 && !cutColumns)) continue;
                JudgeCorner(rows[i], columns[j], made[used]);
                at[i][j] = &made[used++];
            }
        const int rowParts = cutRows ? 2 : 1, columnParts = cutColumns ? 2 : 1;
        for (int i = 0; i < rowParts; ++i) {
            const int top = cutRows ? i : 0, bottom = cutRows ? i + 1 : 2;
            const int rowEnd = cutRows && i == 0 ? rm - 1 : s.rowEnd;
            for (int j = 0; j < columnParts; ++j) {
                const int left = cutColumns ? j : 0, right = cutColumns ? j + 1 : 2;
                const int columnEnd = cutColumns && j == 0 ? cm - 1 : s.columnEnd;
                Refine({rows[top], rows[bottom], rowEnd, columns[left], columns[right], columnEnd},
                       {at[top][left], at[top][right], at[bottom][left], at[bottom][right]}, store);
            }
        }
    }

    void JudgeCorner(int row, int column, CornerJudgement& c) {
        c.decisions.reserve(kDecisionRoom);
        const long double longitude = g_.Longitude(column);
        const QuickOutcome q = evaluator_.QuickDecisionsAt(day_, g_.Latitude(row), longitude, c.decisions);
        c.certain = q.certain;
        c.verdict = q.verdict;
        c.zone = ZoneMeridian(longitude);
    }

    static constexpr std::size_t kDecisionRoom = 256;
    struct Cell {
        std::size_t left, right;  // corner columns (indices into cornerColumns_)
        int lastColumn;           // the last column the cell owns
    };

    void JudgeCorners(int row, std::vector<CornerJudgement>& out) {
        for (std::size_t j = 0; j < cornerColumns_.size(); ++j) JudgeCorner(row, cornerColumns_[j], out[j]);
    }

    const EveningGrid& g_;
    long double day_;
    CriterionGridEvaluator& evaluator_;
    std::vector<int> cornerColumns_;
    std::vector<Cell> cells_;
    std::vector<CornerJudgement> corners_[2];
};

}  // namespace

EveningGrid ComputeEveningGrid(const Program& prepared, const EveningGridRequest& request, int threads,
                               const std::function<void(int, int)>& progress) {
    EveningGrid g;
    g.resolution = request.resolution;
    g.latitudeLow = request.latitudeLow;
    g.latitudeHigh = request.latitudeHigh;
    g.rows = GridCount(request.latitudeLow, request.latitudeHigh, request.resolution);
    g.columns = GridCount(-180.0, 180.0, request.resolution);
    g.verdict.assign(static_cast<std::size_t>(g.rows) * static_cast<std::size_t>(g.columns), 0);
    g.ageHours.assign(g.verdict.size(), 0.0f);

    // The work is handed out in bands of rows: one row each when every
    // point is judged, a row of cells each when the grid is refined.
    // Cells of kCellPoints steps, smaller where the grid has too few rows
    // of them to keep every worker busy (the map is the same either way).
    const int workers = ScanThreadCount(threads);
    const int cell = std::clamp((g.rows - 1) / std::max(1, 3 * workers), 4, kCellPoints);
    const int band = request.everyPoint ? 1 : cell;
    const int bands = request.everyPoint ? g.rows : std::max(1, (g.rows - 1 + band - 1) / band);
    std::atomic<int> nextRow{0}, doneRows{0}, running{0};
    auto store = [&](int row, int column, const GridPointResult& r) {
        if (r.verdict < 1 || r.verdict > 4) return;
        g.verdict[g.Index(row, column)] = r.verdict;
        g.ageHours[g.Index(row, column)] = static_cast<float>(r.ageDays * 24.0L);
    };
    auto rows = [&](CriterionGridEvaluator& evaluator) {
        RefinedBand refined(g, cell, request.dayNumber, evaluator);
        for (int b = nextRow++; b < bands; b = nextRow++) {
            if (request.everyPoint) {
                const long double latitude = g.Latitude(b);
                for (int column = 0; column < g.columns; ++column)
                    store(b, column, evaluator.VerdictAndAgeAt(request.dayNumber, latitude, g.Longitude(column)));
                ++doneRows;
                continue;
            }
            const int first = b * band, last = std::min(first + band, g.rows - 1);
            const bool lastBand = b == bands - 1;
            refined.Judge(first, last, lastBand, store);
            doneRows += lastBand ? last - first + 1 : last - first;
        }
    };
    auto work = [&](int) {
        try {
            CriterionGridEvaluator evaluator(prepared);  // each worker its own copy of the state
            rows(evaluator);
        } catch (const std::bad_alloc&) {
            // No room for this worker's copy: it takes no row, the others and
            // the calling thread take them all.
        }
        --running;
    };
    const int wanted = std::max(1, std::min(workers, bands));
    running = wanted;
    WorkerThreads pool(wanted, work, prepared.run.startThread);
    running -= wanted - pool.Started();
    if (progress) {
        while (doneRows.load() < g.rows && running.load() > 0) {
            progress(doneRows.load(), g.rows);
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
    }
    pool.Join();
    g.threadsWanted = wanted;
    g.threadsStarted = pool.Started();
    if (nextRow.load() < bands) {
        // The rows no worker took (none could start, or none had room).
        CriterionGridEvaluator evaluator(prepared);
        rows(evaluator);
    }
    if (progress) progress(g.rows, g.rows);
    return g;
}

}  // namespace hilalix
