#include "summary/ui/information_screen.hpp"

#include <string>

#include "platform/colors.hpp"
#include "platform/text_screen.hpp"
#include "state/program.hpp"
#include "tui/program_console.hpp"
#include "tui/toolkit.hpp"

namespace hilalix {
namespace {

struct GlossaryEntry {
    int termColumn;
    std::string_view term;
    int definitionColumn;
    std::string_view definition;
    bool endLine;
};

constexpr GlossaryEntry kCommonTop[] = {
    {2, "Alt:", 7, "Altitude in degrees", false},
    {32, "Azi:", 37, "Azimuth in degrees, clockwise from North", true},
    {2, "Dec:", 7, "Declination", false},
    {32, "RA:", 37, "Right Ascension", true},
    {2, "Rel Alt:", 11, "Relative altitude between moon & sun in degrees", true},
    {2, "Rel Azi:", 11, "Relative azimuth between moon & sun in degrees", true},
    {2, "Elongation:", 14, "Angular separation between moon & sun in degrees", true},
    {2, "Apparent sunset:", 20, "Top of sun on horizon, refraction/parallax corrected", true},
    {2, "Geometric sunset:", 20, "Centre of sun on horizon, refrac/parallax uncorrected", true},
    {2, "[Topo]centric:", 17, "as seen from earth's surface; data corrected for parallax", true},
    {2, "[Geo]centric: ", 17, "as seen from earth's centre; data uncorrected for parallax", true},
    {2, "Refrac on:", 14, "alt, azi & other data corrected for refraction", true},
    {2, "Refrac off:", 14, "alt, azi & other data uncorrected for refraction", true},
};

constexpr GlossaryEntry kHijriRows[] = {
    {2, "Hijri Day:", 13, "Days since sunset on 15 July 622 (the first Hijri Day)", true},
    {2, "Islamic Lunation no:", 23, "Lunations since first Hijri month which began at", true},
    {2, "", 23, "sunset on 15 July 622", true},
    {2, "Astronomical Lunation no:", 28, "Lunations since conjunction of 17 Jan 1923", true},
};

constexpr GlossaryEntry kMoonRows[] = {
    {2, "Phase:", 9, "Fractional illumination of lunar disk; 1.00 = 100% illuminated", true},
    {2, "Mag:", 9, "Magnitude of the moon", true},
    {2, "Width:", 9, "Crescent Width in arc-minutes", true},
    {2, "Semi-Diam:", 12, " Semi-diameter of moon in degrees", true},
    {2, "Distance:", 11, " Distance between centres of earth & moon in kilometres", true},
};

constexpr GlossaryEntry kCommonBottom[] = {
    {2, "Best time:", 13, "Sunset+(4/9)*lag", false},
    {32, "Mag Dec:", 41, "Magnetic Declination in degrees", true},
    {2, "JD:", 6, "Julian Day Number", false},
    {32, "JDE:", 38, "Julian Ephemeris Day", true},
    {2, "TZ:", 6, "Time Zone", false},
    {20, "*", 22, "1 hour added for Daylight Saving Time", true},
    {2, "LT:", 6, "Local Time", false},
    {20, "UT:", 24, "Universal Time", false},
    {42, "TD:", 46, "Terrestrial Dynamical Time", true},
};

template <std::size_t N>
void WriteEntries(Program& p, const GlossaryEntry (&entries)[N]) {
    for (const GlossaryEntry& e : entries)
        WriteGlossaryEntry(p, e.termColumn, e.term, e.definitionColumn, e.definition, e.endLine);
}

}  // namespace

SavedTextScreen SaveTextScreen(Program& p) { return p.dev.screen->Save(); }

void RestoreTextScreen(Program& p, const SavedTextScreen& saved) { p.dev.screen->Restore(saved); }

void WriteGlossaryEntry(Program& p, int termColumn, std::string_view term, int definitionColumn,
                        std::string_view definition, bool endLine) {
    TextScreen& s = *p.dev.screen;
    s.TextColor(White);
    s.GotoXY(termColumn, s.WhereY());
    s.Write(term);
    s.TextColor(Yellow);
    s.GotoXY(definitionColumn, s.WhereY());
    s.Write(definition);
    if (endLine) s.WriteLn();
}

void ShowInformationScreen(Program& p) {
    TextScreen& s = *p.dev.screen;
    const SavedTextScreen saved = SaveTextScreen(p);

    s.ClrScr();
    s.FullWindow();
    s.TextBackground(Black);
    s.ClrScr();
    // The box is larger than the screen, so it frames the whole screen.
    DrawFrameBox(ConsoleOf(p), 3, 2, 78, 24, 'b');

    s.Window(2, 1, 80, 25);
    s.TextBackground(LightRed);
    s.TextColor(Yellow);
    s.GotoXY(1, 2);
    s.Write(std::string(77, ' '));
    s.GotoXY(32, 2);
    s.Write("INFORMATION");
    s.WriteLn();
    s.TextBackground(Black);

    const bool hijriPage = p.summary.page == 4;
    WriteEntries(p, kCommonTop);
    if (hijriPage)
        WriteEntries(p, kHijriRows);
    else
        WriteEntries(p, kMoonRows);
    WriteEntries(p, kCommonBottom);

    s.TextColor(White);
    s.Write(std::string(77, char(196)));
    s.WriteLn();
    s.TextColor(LightRed);
    if (hijriPage) s.WriteLn();
    s.GotoXY(24, s.WhereY());
    s.Write("Press SPACE BAR to return...");

    WaitSpaceOrEsc(ConsoleOf(p));
    RestoreTextScreen(p, saved);
}

}  // namespace hilalix
