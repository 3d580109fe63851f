#include "platform/terminal/text_on_cells.hpp"

#include <algorithm>
#include <cmath>
#include <map>

namespace hilalix {
namespace {

constexpr int kGapPixels = 4;  // runs further apart than this keep a blank cell between them

struct Line {
    int y = 0, row = 0;
    std::vector<CellText> runs;  // left to right
};

bool Overlap(const Line& a, const Line& b) {
    for (const CellText& p : a.runs)
        for (const CellText& q : b.runs)
            if (p.column < q.column + static_cast<int>(q.text.size()) && q.column < p.column + static_cast<int>(p.text.size()))
                return true;
    return false;
}

// Along one line: no run starts before the previous one ends; then the line
// is moved left if it runs past the last column, and cut there.
void SpreadAlongLine(Line& line, const std::vector<const GraphicsText*>& source, const TextGrid& g, double cellWidth) {
    int end = g.firstColumn - 1, endPixel = 0;
    for (std::size_t i = 0; i < source.size(); ++i) {
        const GraphicsText& t = *source[i];
        const int box = 8 * t.charSize;
        int column = static_cast<int>(std::floor((t.x + box / 2) / cellWidth));
        if (i > 0) column = std::max(column, end + (t.x - endPixel >= kGapPixels ? 1 : 0));
        column = std::max(column, g.firstColumn);
        line.runs.push_back({column, 0, t.text, t.colour, false});
        end = column + static_cast<int>(t.text.size());
        endPixel = t.x + box * static_cast<int>(t.text.size());
    }
    const int over = std::min(end - g.endColumn, line.runs.front().column - g.firstColumn);
    for (CellText& r : line.runs) {
        if (over > 0) r.column -= over;
        const int room = g.endColumn - r.column;
        r.text.resize(static_cast<std::size_t>(std::clamp(room, 0, static_cast<int>(r.text.size()))));
    }
    std::erase_if(line.runs, [](const CellText& r) { return r.text.empty(); });
}

}  // namespace

std::vector<CellText> LayTextOnCells(const std::vector<GraphicsText>& text, const TextGrid& g) {
    std::vector<CellText> out;
    if (g.columns <= 0 || g.rows <= 0 || g.frameWidth <= 0 || g.frameHeight <= 0) return out;
    const double cellWidth = static_cast<double>(g.frameWidth) / g.columns;
    const double cellHeight = static_cast<double>(g.frameHeight) / g.rows;
    auto rowOf = [&](const GraphicsText& t) { return static_cast<int>(std::floor((t.y + 4 * t.charSize) / cellHeight)); };

    std::map<int, std::vector<const GraphicsText*>> byY;  // horizontal runs per pixel row, in drawing order
    for (const GraphicsText& t : text) {
        if (!t.vertical) {
            byY[t.y].push_back(&t);
            continue;
        }
        const int column = static_cast<int>(std::floor((t.x + 4 * t.charSize) / cellWidth));
        if (column < g.firstColumn || column >= g.endColumn) continue;
        const int bottom = std::min(rowOf(t), g.endRow - 1);
        const int count = std::min(static_cast<int>(t.text.size()), bottom - g.firstRow + 1);
        if (count > 0) out.push_back({column, bottom, t.text.substr(0, static_cast<std::size_t>(count)), t.colour, true});
    }

    std::vector<Line> lines;
    std::vector<std::size_t> drawnLast;  // per line: the drawing index of its last run
    for (auto& [y, runs] : byY) {
        std::size_t last = 0;
        for (const GraphicsText* t : runs) last = std::max(last, static_cast<std::size_t>(t - text.data()));
        std::stable_sort(runs.begin(), runs.end(), [](const GraphicsText* a, const GraphicsText* b) { return a->x < b->x; });
        Line line;
        line.y = y;
        line.row = std::clamp(rowOf(*runs.front()), g.firstRow, g.endRow - 1);
        SpreadAlongLine(line, runs, g, cellWidth);
        if (line.runs.empty()) continue;
        lines.push_back(std::move(line));
        drawnLast.push_back(last);
    }
    // Text drawn later lies on top in the picture, so it is placed first: at
    // its own row when that is free, else at the nearest free row (below
    // before above). A line with no free row left is not shown, so that a
    // crowd of labels never buries a block of text drawn over them.
    std::vector<std::size_t> order(lines.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return drawnLast[a] > drawnLast[b]; });
    std::vector<const Line*> placed;
    std::vector<bool> shown(lines.size(), false);
    const auto free = [&](const Line& line, int row) {
        for (const Line* other : placed)
            if (other->row == row && Overlap(*other, line)) return false;
        return true;
    };
    for (std::size_t i : order) {
        Line& line = lines[i];
        const int wanted = line.row;
        for (int d = 0; d < g.endRow - g.firstRow; ++d) {
            const int below = wanted + d, above = wanted - d;
            if (below < g.endRow && free(line, below)) {
                line.row = below;
            } else if (d > 0 && above >= g.firstRow && free(line, above)) {
                line.row = above;
            } else {
                continue;
            }
            shown[i] = true;
            placed.push_back(&line);
            break;
        }
    }
    std::vector<Line> kept;
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (shown[i]) kept.push_back(std::move(lines[i]));
    lines = std::move(kept);
    // Then lines that came out in the wrong order (a block of text drawn line
    // after line) swap their rows back wherever both still fit there.
    const auto fitsAt = [&](const Line& line, int row, const Line& besides) {
        for (const Line& other : lines)
            if (&other != &line && &other != &besides && other.row == row && Overlap(other, line)) return false;
        return true;
    };
    for (bool swapped = true; swapped;) {
        swapped = false;
        for (Line& a : lines)
            for (Line& b : lines)
                if (a.y < b.y && a.row > b.row && fitsAt(a, b.row, b) && fitsAt(b, a.row, a)) {
                    std::swap(a.row, b.row);
                    swapped = true;
                }
    }
    std::stable_sort(lines.begin(), lines.end(), [](const Line& a, const Line& b) { return a.row < b.row; });
    for (Line& line : lines)
        for (CellText& r : line.runs) {
            r.row = line.row;
            out.push_back(std::move(r));
        }
    return out;
}

}  // namespace hilalix
