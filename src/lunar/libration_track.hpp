// The month of libration the libration graph plots: for every day of a
// calendar month the total libration in longitude and latitude at each whole
// hour from 0 h to 24 h (25 samples; the 24 h one is the next day's 0 h), and
// at 0 h the angles of that day's phase figure. Pure functions of the month,
// the place and two settings; the plot geometry for a screen size is here too.
#pragma once
#include <array>
#include <cstdint>

#include "lunar/moon_disc_geometry.hpp"

namespace hilalix {

struct Program;

inline constexpr int kLibrationHoursPerDay = 25;
inline constexpr int kLibrationMaxDays = 31;

struct LibrationTrackRequest {
    std::int16_t year = 2000;
    std::int16_t month = 1;        // 1..12
    long double latitude = 0;      // degrees, north positive
    long double longitude = 0;     // degrees, east positive
    long double zoneDegrees = 0;   // zone hours x 15, east positive
    std::int16_t height = 0;       // metres
    std::uint8_t timeMode = 0;     // 1: the hours are UT; otherwise local standard time (no summer time)
    std::uint8_t topocentric = 0;  // 1: librations and phase seen from the place
};

struct LibrationSample {
    long double universalHours = 0;  // UT from 0 h of the day (may leave 0..24)
    long double l = 0;               // total libration in longitude, degrees
    long double b = 0;               // total libration in latitude, degrees
};

// What DrawMoonPhase needs for a day's figure at 0 h (radians).
struct PhaseFigureAngles {
    long double brightLimbAngle = 0;      // chi
    long double parallacticAngle = 0;     // q
    long double longitudeDifference = 0;  // Moon's apparent minus Sun's longitude
};

struct LibrationDay {
    int day = 0;
    long double midnightDayNumber = 0;  // day number of 0 h of the date
    std::array<LibrationSample, kLibrationHoursPerDay> samples{};
    PhaseFigureAngles phase;
};

struct LibrationTrack {
    std::int16_t year = 0, month = 0;
    int dayCount = 0;  // days of the month, 28..31
    std::array<LibrationDay, kLibrationMaxDays> days{};
};

// The month's track. A month outside 1..12 gives an empty track.
LibrationTrack ComputeLibrationTrack(const LibrationTrackRequest& request) noexcept;

// The request for the month of CurrentDateTime at CurrentPlace with the
// current time mode and topocentric setting.
LibrationTrackRequest LibrationTrackRequestFor(const Program& p) noexcept;

// The day's colour (BGI colour number): days 1, 5, 10, ... 30 have their own,
// every other day is white (15).
int LibrationDayColour(int day) noexcept;
// Days 1, 5, 10, 15, 20, 25 and 30 are numbered on the graph.
bool LibrationDayIsLabelled(int day) noexcept;

// ---- Plot geometry for a screen with largest coordinates maxX, maxY ----------

// The plot spans -10 to +10 degrees of l across the whole width and as many
// degrees of b over the height below the 20-pixel header.
struct LibrationPlotFrame {
    int xc = 0, yc = 0;      // where l = 0 and b = 0 meet
    int maxX = 0, maxY = 0;  // the screen's largest coordinates
};
LibrationPlotFrame LibrationPlotFrameFor(int maxX, int maxY) noexcept;

// The pixel of a sample: the position is held at 6-byte precision and
// rounded to the nearest pixel, halves to even.
PixelPoint LibrationPlotPoint(const LibrationPlotFrame& frame, long double lDegrees, long double bDegrees) noexcept;

// Centre of the day's phase figure (radius 8) in the row along the bottom.
PixelPoint PhaseFigureCentre(int day, int maxY) noexcept;

// Moves to the month a key asks for, the way the graph's keys do after a
// month has been drawn: from 0 h of the month's last day (as the day loop
// leaves it, with EnteredHours at 24) 15 days back into the month, then
// StepCurrentTime with the key ('+' or '-' a lunation: the next or previous
// month; the day, hour and minute keys stay within the month). Returns what
// StepCurrentTime returns; CurrentDateTime then holds the month to draw.
bool StepLibrationMonth(Program& p, char key);

}  // namespace hilalix
