// The middle bands of the summary: the entered instant (page 1), sunset with
// the verdict (page 2) and the Sun 5 degrees down with the best time (page 3).
#include <algorithm>
#include <string>

#include "hijri/ui/hijri_page_screen.hpp"
#include "platform/colors.hpp"
#include "platform/text_screen.hpp"
#include "state/program.hpp"
#include "summary/ui/summary_draw.hpp"
#include "summary/ui/summary_fields.hpp"
#include "time/ui/writers.hpp"

namespace hilalix {
namespace {

// The page number over the rule of row 6, the colours of "Time:" and
// "Sunset:" in the frame, and the cleared band.
void BeginBand(Program& p, int page, int timeColor, int sunsetColor) {
    TextScreen& s = *p.dev.screen;
    s.Window(38, 6, 74, 6);
    s.TextColor(Green);
    s.TextBackground(Black);
    s.Write(std::to_string(page) + " of 4");
    s.Window(2, 1, 80, 25);
    s.GotoXY(52, 4);
    WriteIn(p, timeColor, "Time:");
    s.GotoXY(50, 5);
    WriteIn(p, sunsetColor, "Sunset:");
    s.Window(2, 7, 78, 13);
    s.ClrScr();
}

void WritePhaseLine(Program& p, int row, const SituationFigures& at) {
    TextScreen& s = *p.dev.screen;
    s.GotoXY(1, row);
    WriteIn(p, White, " Phase:");
    s.TextColor(LightGray);
    WriteAlignedReal(p, at.phase, 6, 4, 10);
    WriteIn(p, White, "  Mag: ");
    s.TextColor(LightGray);
    WriteAlignedReal(p, at.magnitude, 6, 2, 24);
    WriteIn(p, White, "  Width:");
    WriteIn(p, LightGray, FixedText(at.width, 0, 2) + "m");
    GoToColumn(p, 40);
    WriteIn(p, White, " Semi-Diam:");
    WriteIn(p, LightGray, FixedText(at.semiDiameter, 0, 3));
    WriteIn(p, White, " Distance:");
    WriteIn(p, LightGray, FixedText(at.distanceKm, 0, 2) + "km");
}

void WriteAgeField(Program& p, int row, const char* label, long double ageDays) {
    TextScreen& s = *p.dev.screen;
    s.GotoXY(40, row);
    WriteIn(p, White, label);
    s.TextColor(LightGray);
    WriteAlignedReal(p, ageDays * 24.0L, 8, 2, 56);
    s.Write("h");
    GoToColumn(p, 61);
    WriteDaysHoursMinutes(p, ageDays, 'D', 'H', 'M', 'T', 0, 0);
}

// The five lines shared by pages 2 and 3, from band row `first`.
void WriteSituationLines(Program& p, int first, const SituationFigures& at) {
    WriteLeftField(p, first, " Moon Alt:", at.moonAltitude, kAngleUnits);
    WriteRightField(p, first, " Moon Azi:", at.moonAzimuth, kAngleUnits);
    WriteLeftField(p, first + 1, " Sun Alt:", at.sunAltitude, kAngleUnits);
    WriteRightField(p, first + 1, " Sun Azi:", at.sunAzimuth, kAngleUnits);
    WriteLeftField(p, first + 2, " Rel Alt:", at.moonAltitude - at.sunAltitude, kAngleUnits);
    WriteRightField(p, first + 2, " Rel Azi:", at.moonAzimuth - at.sunAzimuth, kAngleUnits);
    WriteLeftField(p, first + 3, " Elongation: ", at.elongation, kAngleUnits);
    WriteAgeField(p, first + 3, " Moon Age: ", at.ageDays);
    WritePhaseLine(p, first + 4, at);
}

}  // namespace

void ShowAtTimePage(Program& p, const SummaryFrame&, const SituationFigures& at) {
    BeginBand(p, 1, LightRed, White);
    WriteLeftField(p, 1, " Moon Alt:", at.moonAltitude, kAngleUnits);
    WriteRightField(p, 1, " Moon Azi:", at.moonAzimuth, kAngleUnits);
    WriteLeftField(p, 2, " Moon Dec:", at.moonDeclination, kAngleUnits);
    WriteRightField(p, 2, " Moon RA:", at.moonRightAscension, kTimeUnits);
    WriteLeftField(p, 3, " Sun Alt:", at.sunAltitude, kAngleUnits);
    WriteRightField(p, 3, " Sun Azi:", at.sunAzimuth, kAngleUnits);
    WriteLeftField(p, 4, " Sun Dec:", at.sunDeclination, kAngleUnits);
    WriteRightField(p, 4, " Sun RA:", at.sunRightAscension, kTimeUnits);
    WriteLeftField(p, 5, " Rel Alt:", at.moonAltitude - at.sunAltitude, kAngleUnits);
    WriteRightField(p, 5, " Rel Azi:", at.moonAzimuth - at.sunAzimuth, kAngleUnits);
    WriteLeftField(p, 6, " Elongation:", at.elongation, kAngleUnits);
    WriteAgeField(p, 6, " Moon Age:", at.ageDays);
    WritePhaseLine(p, 7, at);
    DrawSummaryKeyBar(p);
}

void ShowSunsetPage(Program& p, const SunsetBand& band) {
    TextScreen& s = *p.dev.screen;
    BeginBand(p, 2, White, LightRed);
    s.GotoXY(1, 1);
    WriteIn(p, LightGreen, band.apparentSunset ? " AT APPARENT SUNSET> " : " AT GEOMETRIC SUNSET> ");
    if (band.noSunset) {
        s.GotoXY(25, 4);
        WriteIn(p, White, " No sunset today!");
        DrawSummaryKeyBar(p);
        return;
    }
    std::string verdict;
    int verdictColour = Cyan;
    switch (band.text) {
        case SunsetBand::Text::OwnWords: verdict = band.verdictText; verdictColour = LightRed; break;
        case SunsetBand::Text::MoonNotNew: verdict = "Moon not new"; break;
        case SunsetBand::Text::NotVisible: verdict = "Not visible"; break;
        case SunsetBand::Text::NotApplicable: verdict = "Not applicable"; break;
    }
    const std::string score =
        band.showQ ? std::string(",") + band.scoreName + FixedText(band.q, 0, 3) + ")" : std::string(")");
    // The verdict goes to column 41, or one blank after a label that reaches
    // it (a long name with a negative score); when the line would then pass
    // the frame, it starts in the first column instead of the second.
    constexpr int kVerdictColumn = 41, kLastColumn = 77;
    const std::string title = " New Moon Visibility ";
    const int labelLength = static_cast<int>(title.size() + 1 + band.criterionLabel.size() + score.size());
    const bool shift = std::max(kVerdictColumn, labelLength + 2) + static_cast<int>(verdict.size()) - 1 > kLastColumn;
    s.GotoXY(1, 2);
    WriteIn(p, White, shift ? title.substr(1) : title);
    WriteIn(p, LightGray, "(" + band.criterionLabel);
    const int afterLabel = s.WhereX();
    s.Write(")");
    WriteSituationLines(p, 3, band.at);

    s.GotoXY(afterLabel, 2);
    if (band.showQ) WriteIn(p, LightGray, score);
    s.GotoXY(std::max(kVerdictColumn, s.WhereX() + 1), 2);
    WriteIn(p, verdictColour, verdict);
    DrawSummaryKeyBar(p, true);
}

void ShowMinus5Page(Program& p, const Minus5Band& band) {
    TextScreen& s = *p.dev.screen;
    BeginBand(p, 3, White, White);
    s.GotoXY(1, 1);
    WriteIn(p, LightGreen, std::string(" WHEN SUN IS ~5") + static_cast<char>(248) + " BELOW HORIZON>  ");
    if (band.unreachable) {
        s.GotoXY(20, 4);
        WriteIn(p, White, " Sun does not reach -5 deg today!");
        DrawSummaryKeyBar(p);
        return;
    }
    GoToColumn(p, 51);
    WriteIn(p, LightRed, " Time: ");
    WriteSexagesimalAt(p, 61, band.timeShown, kTimeUnits);
    WriteClockSuffix(p, 73, band.starred, band.universalMode);
    if (band.showBestTime) {
        s.GotoXY(45, 2);
        WriteIn(p, LightRed, "Best Time: ");
        WriteSexagesimalAt(p, 61, band.bestTime, kTimeUnits);
        WriteClockSuffix(p, 73, band.bestTimeStarred, band.universalMode);
    }
    WriteSituationLines(p, 3, band.at);
    DrawSummaryKeyBar(p);
}

void DrawSummaryBand(Program& p, const SummaryPage& page) {
    switch (p.summary.page) {
        case 2: ShowSunsetPage(p, page.sunset); break;
        case 3: ShowMinus5Page(p, page.minus5); break;
        case 4:
            ShowHijriPage(p, page.hijri);
            DrawSummaryKeyBar(p);
            break;
        default: ShowAtTimePage(p, page.frame, page.atTime); break;
    }
}

}  // namespace hilalix
