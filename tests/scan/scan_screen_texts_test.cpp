// The texts of the scan screen stand clear of the map: after the scan and
// after every redraw key, no coastline or grid dot runs through a label, the
// criterion legend, the header or the age legend, on every map type.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "crescent/ui/label.hpp"
#include "platform/colors.hpp"
#include "platform/graphics.hpp"
#include "scan/map_geometry.hpp"
#include "scan_runner.hpp"

namespace hilalix {
namespace {

struct Text {
    int x, y;
    std::string text;
    int colour;
};

// The cell of the text holds exactly the text: its glyphs in its colour and
// black around them.
std::string Crossed(const Graphics& screen, const Text& t) {
    test::HeadlessProgram reference;
    Graphics& g = reference.graphics;
    g.InitGraph(GraphDriver::Vga, GraphMode::VgaHi);
    g.SetColor(t.colour);
    g.OutTextXY(t.x, t.y, t.text);
    int wrong = 0;
    for (int y = t.y; y < t.y + g.TextHeight(t.text); ++y)
        for (int x = t.x; x < t.x + g.TextWidth(t.text); ++x) wrong += screen.GetPixel(x, y) != g.GetPixel(x, y);
    return wrong == 0 ? "" : "\"" + t.text + "\": " + std::to_string(wrong) + " pixels wrong";
}

// Where the texts of a Yallop scan stand on a 640 x 480 screen.
std::vector<Text> ScreenTexts(int mapType) {
    const int right = 639, bottom = 479;
    const CriterionLabelText label = CriterionLabelFor(12, 5, 10.0L, 0.2L);
    std::vector<Text> texts;
    if (mapType == 0) {
        texts.push_back({2, 3, "New Moon: 10 Mar 2024", LightGreen});
        const std::string line = label.title + "- " + label.subtitle;
        texts.push_back({right - 8 * static_cast<int>(line.size()), 15, line, LightRed});
        texts.push_back({7, 30, "A:easily visible", Yellow});
        texts.push_back({7, 40, "B:vis if perfect condition", Yellow});
        texts.push_back({230, 30, "C:optical aid to find moon", Yellow});
        texts.push_back({230, 40, "D:vis with optical aid only", Yellow});
    } else {
        const int x0 = right - 160, y0 = 240;
        texts.push_back({right - 210, 5, "New Moon: 10 Mar 2024", LightGreen});
        texts.push_back({x0 - label.titleShift, 90, label.title, LightRed});
        texts.push_back({x0 - label.subtitleShift, 100, label.subtitle, Yellow});
        for (const auto& n : label.notes) texts.push_back({x0 - 55, y0 + n.offset, n.text, Yellow});
    }
    // The age legend: five rows a column, 56 pixels apart.
    const int legendX = mapType == 0 ? right - 162 : 472;
    const std::vector<AgeBand> bands = AgeLegendBands();
    for (std::size_t i = 0; i < bands.size(); ++i) {
        texts.push_back({legendX + 56 * static_cast<int>(i / 5), bottom - 70 + 10 * static_cast<int>(i % 5),
                         bands[i].text, bands[i].colour});
    }
    return texts;
}

TEST(ScanScreen, TextsStandClearOfTheMapAfterTheScanAndEveryRedraw) {
    for (int mapType : {0, 1, 2}) {
        SCOPED_TRACE(mapType);
        test::ScanRunner r(mapType);
        // G twice redraws the map with the grid off and on again; on the
        // globe a turn to the east redraws it too.
        const std::string viewKeys = mapType == 2 ? std::string("GG") + '\0' + char(Key::Right) : "GG";
        const std::vector<Text> texts = ScreenTexts(mapType);
        int looks = 0;
        r.keys.beforeKey = [&](std::size_t remaining) {
            if (remaining > viewKeys.size() + 1) return;  // not yet in the map view
            if (mapType == 2 && remaining == 2) return;   // between the two codes of the arrow
            ++looks;
            for (const Text& t : texts) EXPECT_EQ(Crossed(r.h.graphics, t), "") << remaining << " keys to come";
        };
        r.Run('1', viewKeys);
        EXPECT_EQ(looks, mapType == 2 ? 4 : 3);
    }
}

}  // namespace
}  // namespace hilalix
