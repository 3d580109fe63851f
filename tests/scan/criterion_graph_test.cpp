#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

#include "crescent/criterion_names.hpp"
#include "crescent/ui/graph.hpp"
#include "crescent/ui/label.hpp"
#include "platform/colors.hpp"
#include "support/test_program.hpp"

namespace hilalix {
namespace {

// The graph as the scan places it on a 640 x 480 screen.
constexpr int kLeft = 639 - 175, kTop = 120, kWidth = 145, kHeight = 90;

struct GraphScreen {
    test::HeadlessProgram h;
    explicit GraphScreen(char monitor = 'C') {
        h.graphics.InitGraph(GraphDriver::Vga, GraphMode::VgaHi);
        h.p.settings.monitorType = monitor;
    }
    void Draw(std::uint8_t criterion, long double parameter = 10.0L) {
        DrawCriterionGraph(h.p, kLeft, kTop, kWidth, kHeight, criterion, parameter);
    }
    int At(int x, int y) const { return h.graphics.GetPixel(x, y); }
    // Pixels of a colour in column left + px between the frame's edges (or
    // on the bottom edge too, where a curve meets 0).
    int CountInColumn(int px, int colour, bool withBottomEdge = false) const {
        int n = 0;
        for (int y = kTop + 1; y < kTop + kHeight + (withBottomEdge ? 1 : 0); ++y) n += At(kLeft + px, y) == colour;
        return n;
    }
    bool Blank() const {
        const auto& px = h.graphics.Pixels();
        return std::all_of(px.begin(), px.end(), [](std::uint8_t c) { return c == 0; });
    }
};

TEST(CriterionGraph, NothingForCriteriaWithoutAGraph) {
    for (std::uint8_t c : {0, 13, 18, 19, 90}) {
        GraphScreen s;
        s.Draw(c);
        EXPECT_TRUE(s.Blank()) << int(c);
    }
}

TEST(CriterionGraph, CriteriaAfterTheThirteen) {
    const int bottom = kTop + kHeight;
    auto rowOf = [](long double y) { return kTop + kHeight - static_cast<int>(std::nearbyint(kHeight / 15.0 * static_cast<double>(y))); };
    // Yallop as published: the four limit curves of criterion 12.
    GraphScreen yallop, twelve;
    yallop.Draw(14);
    twelve.Draw(12);
    for (int px = 2; px < 40; ++px) EXPECT_EQ(yallop.CountInColumn(px, LightRed), twelve.CountInColumn(px, LightRed));
    // Odeh: three zone limits at W = 0: ARCV 12.8151, 9.1651, 6.2051.
    GraphScreen odeh;
    odeh.Draw(15);
    for (long double arcv : {12.8151L, 9.1651L, 6.2051L}) EXPECT_EQ(odeh.At(kLeft, rowOf(arcv)), LightRed);
    // MABIMS: the corner at elongation 6.4 and altitude 3 (20 degrees across the frame).
    GraphScreen mabims;
    mabims.Draw(16);
    const int x = kLeft + static_cast<int>(std::nearbyint(kWidth / 20.0 * 6.4));
    EXPECT_EQ(mabims.At(x, rowOf(3.0L)), LightRed);
    EXPECT_EQ(mabims.At(x, rowOf(10.0L)), LightRed);
    EXPECT_EQ(mabims.At(kLeft + kWidth - 1, rowOf(3.0L)), LightRed);
    EXPECT_NE(mabims.At(x - 3, rowOf(3.0L)), LightRed);
    EXPECT_NE(mabims.At(x, bottom - 1), LightRed);
}

TEST(CriterionGraph, FrameTicksAndCaptionsInYellow) {
    GraphScreen s;
    s.Draw(2);
    EXPECT_EQ(s.At(kLeft, kTop), Yellow);
    EXPECT_EQ(s.At(kLeft + kWidth, kTop + kHeight), Yellow);
    EXPECT_EQ(s.At(kLeft + 29, kTop + kHeight - 3), Yellow);  // x tick at 5 (nearest(5.8 x 5))
    EXPECT_EQ(s.At(kLeft + 2, kTop + kHeight - 6), Yellow);   // y tick at 1 degree
}

TEST(CriterionGraph, CurvesStartAndEndWhereTheirRulesSay) {
    struct Case {
        std::uint8_t criterion;
        int lastEmptyColumn;   // -1: none
        int firstDrawnColumn;
    };
    const Case cases[] = {
        {5, 9, 10},    // Bruin only where W > 0.25: columns 0..9 stay empty
        {6, 36, 37},   // Ilyas_A after E = 10.0 (column 36.25)
        {2, -1, 0},    // Fotheringham over the whole range
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.criterion));
        GraphScreen s;
        s.Draw(c.criterion);
        for (int px = 0; px <= c.lastEmptyColumn; ++px) EXPECT_EQ(s.CountInColumn(px, LightRed), 0) << px;
        EXPECT_EQ(s.CountInColumn(c.firstDrawnColumn, LightRed), 1);
    }
}

TEST(CriterionGraph, RgoLineOnTheLeftEdge) {
    GraphScreen s;
    s.Draw(9, 10.0L);
    const int row10 = kTop + kHeight - 60;  // sy = 6 pixels per degree
    for (int y = kTop; y <= row10; ++y) EXPECT_EQ(s.At(kLeft, y), LightRed) << y;
    EXPECT_EQ(s.At(kLeft, row10 + 10), Yellow);  // the frame below the line
    EXPECT_EQ(s.At(kLeft + 3, row10), LightRed);  // the circle round the 10-degree point
}

TEST(CriterionGraph, YallopCurvesEndWhereTheyReachZero) {
    GraphScreen s;
    s.Draw(12);
    // A reaches 0 near W = 2.756', i.e. column 99.9; nothing drawn right of it.
    EXPECT_GE(s.CountInColumn(99, LightRed, true), 1);
    for (int px = 101; px < kWidth; ++px) EXPECT_EQ(s.CountInColumn(px, LightRed, true), 0) << px;
    // D ends near 1.782' (column 64.6): from column 65 on only three curves are left.
    EXPECT_EQ(s.CountInColumn(60, LightRed, true), 4);
    EXPECT_EQ(s.CountInColumn(66, LightRed, true), 3);
    // The letters in white at the left edge.
    int white = 0;
    for (int y = kTop; y < kTop + kHeight; ++y)
        for (int x = kLeft; x < kLeft + 8; ++x) white += s.At(x, y) == White;
    EXPECT_GT(white, 20);
}

TEST(CriterionGraph, SaaoCurvesByMonitor) {
    struct Case {
        char monitor;
        int lowerColour, upperColour;
    };
    const Case cases[] = {{'C', LightRed, LightMagenta}, {'B', Yellow, Yellow}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.monitor);
        GraphScreen s(c.monitor);
        s.Draw(10);
        const int expected = c.lowerColour == c.upperColour ? 2 : 1;
        EXPECT_EQ(s.CountInColumn(50, c.lowerColour), expected);
        EXPECT_EQ(s.CountInColumn(50, c.upperColour), expected);
    }
}

TEST(CriterionLabel, Texts) {
    const auto rgo = CriterionLabelFor(9, 5, 10.0L, 0.2L);
    EXPECT_EQ(rgo.title, "Criterion: RGO SHEET 67");
    EXPECT_EQ(rgo.subtitle, "Rel azi<0.200 & Alt>10.00  ");
    EXPECT_EQ(rgo.notes.size(), 2u);

    // The default criterion is told apart from Yallop's published method.
    const auto yallop = CriterionLabelFor(12, 5, 10.0L, 0.2L);
    EXPECT_EQ(yallop.title, "Criterion: YALLOP VARIANT ");
    EXPECT_EQ(yallop.subtitle, "Rel Alt when sun -5" + std::string(1, char(248)) + "/Width");
    ASSERT_EQ(yallop.notes.size(), 7u);
    EXPECT_EQ(yallop.notes[0].text, "When sun is at -5 degrees");
    EXPECT_EQ(yallop.notes[2].legendVerdict, 1);
    EXPECT_EQ(yallop.notes[5].legendVerdict, 4);
    EXPECT_EQ(CriterionLabelFor(12, 1, 10, 0.2L).notes[0].text, "Best time= sunset+(4/9)*lag");

    const auto bruin = CriterionLabelFor(5, 5, 10, 0.2L);
    EXPECT_EQ(bruin.notes[0].offset, 20);  // one line lower than the others
    EXPECT_EQ(CriterionLabelFor(13, 5, 10, 0.2L).title, "Criterion: SCHAEFER 1988 ");
    EXPECT_EQ(CriterionLabelFor(13, 5, 10, 0.2L).notes[3].legendVerdict, 3);

    const auto published = CriterionLabelFor(14, 5, 10, 0.2L);
    EXPECT_EQ(published.title, "Criterion: YALLOP 1997 ");
    EXPECT_EQ(published.notes[1].text, "As Yallop published it");
    EXPECT_EQ(published.notes[2].legendVerdict, 1);
    EXPECT_EQ(CriterionLabelFor(15, 5, 10, 0.2L).notes[3].text, "C:optical aid only");
    EXPECT_EQ(CriterionLabelFor(16, 5, 10, 0.2L).subtitle, "Alt>=3 & Elong>=6.4");
    EXPECT_EQ(CriterionLabelFor(17, 5, 10, 0.2L).title, "Criterion: TURKEY 2016 ");
    EXPECT_EQ(CriterionLabelFor(18, 5, 10, 0.2L).subtitle, "Makkah: conj & moonset");
    EXPECT_TRUE(CriterionLabelFor(19, 5, 10, 0.2L).title.empty());
}

// On the split-screen and globe maps the block stands in the right panel of
// a 640-pixel screen: no title, subtitle or note runs off its edge.
TEST(CriterionLabel, EveryBlockFitsTheRightPanel) {
    constexpr int kScreenWidth = 640, kGlyphWidth = 8, kPanelX = 639 - 160;
    const auto rightEdge = [](int x, std::string text) {
        while (!text.empty() && text.back() == ' ') text.pop_back();  // a trailing blank draws nothing
        return x + kGlyphWidth * static_cast<int>(text.size());
    };
    for (int c = 0; c <= 18; ++c) {
        for (int yallopTime : {0, 1, 5}) {
            const CriterionLabelText t = CriterionLabelFor(static_cast<std::uint8_t>(c),
                                                           static_cast<std::uint8_t>(yallopTime), 10.0L, 0.2L);
            if (t.title.empty()) continue;
            SCOPED_TRACE("criterion " + std::to_string(c) + ", Yallop time " + std::to_string(yallopTime));
            EXPECT_LE(rightEdge(kPanelX - t.titleShift, t.title), kScreenWidth) << t.title;
            EXPECT_LE(rightEdge(kPanelX - t.subtitleShift, t.subtitle), kScreenWidth) << t.subtitle;
            const int notesX = kPanelX - (ScaleHasCategories(VerdictScaleOf(static_cast<std::uint8_t>(c))) ? 55 : 50);
            for (const CriterionLabelNote& n : t.notes) EXPECT_LE(rightEdge(notesX, n.text), kScreenWidth) << n.text;
        }
    }
}

TEST(CriterionLabel, DrawnByMapTypeAndNothingForAnUnknownNumber) {
    struct Case {
        std::uint8_t criterion;
        int mapType;
        int x, y;  // a pixel that must be lit (a legend symbol)
    };
    const Case cases[] = {
        {12, 0, 2, 34},                 // full map: verdict 1 beside "A:easily visible"
        {10, 0, 195, 34},               // SAAO: the single pixel of "improbable"
        {12, 1, 639 - 160 - 60, 274},   // split map: beside "A:easily visible"
        {14, 0, 2, 34},                 // Yallop as published: the same legend
        {15, 0, 2, 34},                 // Odeh: verdict 1 beside "A:visible by naked eye"
        {13, 0, 2, 34},                 // Schaefer's model: verdict 1 beside "A:seen by naked eye"
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.criterion));
        GraphScreen s;
        s.h.p.settings.mapType = static_cast<std::int16_t>(c.mapType);
        DrawCriterionLabel(s.h.p, c.criterion, 10.0L, 0.2L);
        EXPECT_EQ(s.At(c.x, c.y), Yellow);
    }
    GraphScreen none;
    DrawCriterionLabel(none.h.p, 19, 10.0L, 0.2L);
    EXPECT_TRUE(none.Blank());
}

}  // namespace
}  // namespace hilalix
