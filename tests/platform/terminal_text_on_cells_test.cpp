// The graphics screen's text on the character grid.
#include "platform/terminal/text_on_cells.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace hilalix {
namespace {

// 640 x 480 in 64 x 24 cells (10 x 20 pixels a cell), 8 spare columns each side.
constexpr TextGrid kGrid{640, 480, 64, 24, -8, 72, 0, 24};

GraphicsText At(int x, int y, const char* text, int colour = 10) { return {x, y, text, colour, 1, false}; }

TEST(TextOnCells, NearestCellWhereNothingClashes) {
    const auto placed = LayTextOnCells({At(312, 77, "60"), At(5, 5, "New Moon"), At(-3, 200, "x")}, kGrid);
    const std::vector<CellText> expected = {{0, 0, "New Moon", 10, false}, {31, 4, "60", 10, false}, {0, 10, "x", 10, false}};
    EXPECT_EQ(placed, expected);
}

TEST(TextOnCells, RunsOfALineFollowEachOther) {
    // Three runs that fit in 640 pixels but not in 64 cells: each starts
    // after the one before, with a blank where the pixels had a gap.
    const auto placed = LayTextOnCells({At(5, 429, "MOST [E]AST/"), At(100, 429, "[Y]OUNGEST SIGHTING:"), At(265, 429, "14N 95W"),
                                        At(330, 429, "/18N 95W")},
                                       kGrid);
    ASSERT_EQ(placed.size(), 4u);
    EXPECT_EQ(placed[0].column, 0);
    EXPECT_EQ(placed[1].column, 12);  // touching in pixels: no blank
    EXPECT_EQ(placed[2].column, 33);
    EXPECT_EQ(placed[3].column, 41);
    for (const CellText& t : placed) EXPECT_EQ(t.row, placed[0].row);
}

TEST(TextOnCells, LinesTooCloseTakeTheNextRowsAndStayInOrder) {
    // Lines ten pixels apart on rows twenty pixels high, down to the key bar.
    const auto placed = LayTextOnCells({At(5, 414, "Topocentric"), At(5, 429, "MOST"), At(5, 439, "Azi 265.90"), At(5, 449, "Age 15.48 hr"),
                                        At(240, 449, "Apparent Sunset"), At(0, 469, "[P]rint")},
                                       kGrid);
    std::vector<std::pair<std::string, int>> rows;
    for (const CellText& t : placed) rows.emplace_back(t.text, t.row);
    const std::vector<std::pair<std::string, int>> expected = {
        {"Topocentric", 19}, {"MOST", 20}, {"Azi 265.90", 21}, {"Age 15.48 hr", 22}, {"Apparent Sunset", 22}, {"[P]rint", 23}};
    EXPECT_EQ(rows, expected);
}

// The star chart at 80 x 25: a crowd of star labels drawn first, then the
// text block over them in the top-left corner. Every line of the block is
// shown whole on a row of its own, in the top rows; labels give way (some
// are left out) and never run into the block.
TEST(TextOnCells, ACrowdOfLabelsNeverBuriesTheTextBlockDrawnOverIt) {
    constexpr TextGrid g{640, 480, 80, 25, 0, 80, 0, 25};
    std::vector<GraphicsText> text;
    for (int y = 2; y < 460; y += 7)
        for (int x = 10; x < 600; x += 45) text.push_back(At(x, y, "Lab"));
    const char* block[] = {"Moon Dec: 2.779, RA: 0.525", "Sun  Dec: -3.359, RA: 23.481", "Phase: 0.0239",
                           "Bright limb angle: 248.677"};
    for (int i = 0; i < 4; ++i) text.push_back(At(5, 10 * i, block[i], 14));
    const auto placed = LayTextOnCells(text, g);
    std::vector<int> rows;
    for (const char* line : block) {
        const auto it = std::find_if(placed.begin(), placed.end(), [&](const CellText& c) { return c.text == line; });
        ASSERT_NE(it, placed.end()) << line;
        EXPECT_LT(it->row, 5) << line;
        for (const CellText& other : placed) {
            if (&other != &*it && other.row == it->row) {
                EXPECT_GE(other.column, it->column + static_cast<int>(it->text.size())) << line << " / " << other.text;
            }
        }
        rows.push_back(it->row);
    }
    std::sort(rows.begin(), rows.end());
    EXPECT_EQ(std::adjacent_find(rows.begin(), rows.end()), rows.end());  // four rows of their own
    EXPECT_LT(placed.size(), text.size());  // labels without a free row are left out
}

TEST(TextOnCells, ALongLineMovesLeftIntoTheMarginAndIsCut) {
    const auto placed = LayTextOnCells({At(560, 100, "a rather long label")}, kGrid);
    ASSERT_EQ(placed.size(), 1u);
    EXPECT_EQ(placed[0].column, 72 - 19);
    const auto cut = LayTextOnCells({At(0, 100, std::string(100, 'x').c_str())}, kGrid);
    ASSERT_EQ(cut.size(), 1u);
    EXPECT_EQ(cut[0].column, -8);
    EXPECT_EQ(cut[0].text.size(), 80u);
}

TEST(TextOnCells, VerticalTextGoesUpFromItsLowestCharacter) {
    const auto placed = LayTextOnCells({{100, 300, "Altitude", 14, 1, true}, {100, 40, "Az", 14, 1, true}}, kGrid);
    const std::vector<CellText> expected = {{10, 15, "Altitude", 14, true}, {10, 2, "Az", 14, true}};
    EXPECT_EQ(placed, expected);
}

}  // namespace
}  // namespace hilalix
