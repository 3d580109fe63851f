#include "sky/ui/sky_screen_parts.hpp"

#include <string>

#include "atlas/ui/place_entry.hpp"
#include "platform/clock.hpp"
#include "platform/colors.hpp"
#include "platform/graphics.hpp"
#include "platform/text_screen.hpp"
#include "sky/star_catalogue.hpp"
#include "sky/star_files.hpp"
#include "sky/ui/magnitude_prompt.hpp"
#include "state/program.hpp"
#include "time/local_time.hpp"
#include "time/ui/date_entry.hpp"
#include "tui/graphics_mode.hpp"
#include "tui/program_console.hpp"

namespace hilalix {

bool EnterSkyChart(Program& p) {
    TextScreen& s = *p.dev.screen;
    s.ClrScr();
    s.GotoXY(1, 8);
    EnterPlace(p);
    if (p.shell.AbortFlag == 1) return false;
    p.time.CurrentDateTime = p.time.TodayDateTime;
    EnterDateTime(p, 0);
    if (p.shell.AbortFlag == 1) return false;
    ConvertEnteredTime(p);
    AskMaximumMagnitude(p);
    if (p.shell.AbortFlag == 1) return false;
    EnterGraphicsMode(ConsoleOf(p), p.dev.graphics, p.run.graphicsLetter);
    return p.shell.AbortFlag != 1;
}

void PlainText(Graphics& g) {
    g.SetTextStyle(TextStyle::DefaultFont, TextStyle::HorizDir, 1);
    g.SetTextJustify(TextStyle::LeftText, TextStyle::TopText);
}

void ShowStarDataMissing(Program& p) {
    Graphics& g = *p.dev.graphics;
    PlainText(g);
    g.SetColor(White);
    g.OutText(kStarDataMissingText);
    p.dev.clock->Delay(5000);
}

void ShowStarFileDamage(Program& p) {
    const std::string& damage = LoadedStarFiles(p).damage;
    Graphics& g = *p.dev.graphics;
    std::size_t start = 0;
    while (start < damage.size()) {
        std::size_t end = damage.find('\n', start);
        if (end == std::string::npos) end = damage.size();
        g.SetViewPort(0, g.GetMaxY() - 10, g.GetMaxX(), g.GetMaxY(), true);
        g.ClearViewPort();
        PlainText(g);
        g.SetColor(LightRed);
        g.OutTextXY(0, 0, std::string_view(damage).substr(start, end - start));
        p.dev.clock->Delay(2000);
        start = end + 1;
    }
    g.SetViewPort(0, 0, g.GetMaxX(), g.GetMaxY(), true);
}

void ClearBar(Graphics& g, int x1, int y1, int x2, int y2) {
    g.SetFillStyle(FillStyle::Solid, g.GetBkColor());
    g.Bar(x1, y1, x2, y2);
}

void ShowPlottingStrip(Graphics& g, int right) {
    g.SetViewPort(0, g.GetMaxY() - 10, right, g.GetMaxY(), true);
    g.ClearViewPort();
    g.SetColor(LightGray);
    PlainText(g);
    g.OutTextXY(0, 0, "Plotting in progress, please wait...");
}

ChartTextInputs ChartTextInputsOf(Program& p) {
    RememberEnteredTime(p);
    ChartTextInputs in;
    in.shown = p.time.TodayDateTime;
    in.summerTime = p.time.SummerTimeInForce == 1;
    in.universal = p.settings.timeMode == 1;
    in.topocentric = p.settings.topocentric == 1;
    in.refraction = p.settings.refraction == 1;
    return in;
}

std::string_view PlanetLetter(int planet) {
    static constexpr std::string_view kLetters[] = {"", "Me", "V", "", "M", "J", "S", "U", "N", "P"};
    return planet >= 0 && planet <= 9 ? kLetters[planet] : "";
}

int PlanetColour(int planet) { return planet == 1 ? Cyan : planet; }

void DrawPlanetMark(Program& p, int planet, int x, int y) {
    if (planet == 3) return;
    Graphics& g = *p.dev.graphics;
    g.SetColor(PlanetColour(planet));
    g.Circle(x, y, 3);
    g.OutTextXY(x, y, PlanetLetter(planet));
}

}  // namespace hilalix
