// Where an equatorial position falls on the screen in the three sky
// projections: the equatorial chart (declination against right ascension),
// the horizon panel (altitude against azimuth, one compass quarter wide) and
// the all-sky disc (zenith at the centre, north up, east to the left).
#pragma once
#include <cstdint>

#include "common/real6.hpp"
#include "ephemeris/coordinates.hpp"

namespace hilalix {

struct Program;

enum class ChartProjection : std::int8_t { Equatorial = 0, HorizonPanel = 1, AllSkyDisc = -1 };

// The drawing area of one picture, built by the calling chart.
struct ChartFrame {
    std::int16_t width = 0;          // W, pixels
    std::int16_t height = 0;         // H, pixels
    ChartProjection projection = ChartProjection::Equatorial;
    std::int16_t centreAzimuth = 0;  // A0, degrees, at the middle of the horizon panel
    std::int16_t leftAzimuth = 0;    // AL, degrees, at its left edge
    std::int16_t rightAzimuth = 0;   // AR, degrees, at its right edge
    Real6 horizontalScale = 1.0L;    // kx, zoom across (1 = unzoomed)
    Real6 verticalScale = 1.0L;      // ky, zoom up
};

// The sky of the chart instant as the horizon projections see it, and the
// disc of the all-sky view.
struct SkyView {
    long double localSiderealTime = 0;  // hours, 0..24
    long double latitude = 0;           // degrees, north positive, never exactly +-90
    bool refraction = false;            // apply refraction to the altitude
    std::int16_t temperatureC = 25;
    std::int16_t pressureMb = 1010;
    char viewDirection = 'N';           // the quarter the panel faces: 'N', 'E', 'S' or 'W'
    std::int16_t discCentreX = 0;       // cx, pixels
    std::int16_t discCentreY = 0;       // cy
    std::int16_t discRadius = 0;        // R
};

struct ChartPoint {
    int x = 0, y = 0;          // pixels from the top-left corner, within the 16-bit range
    bool inWindow = false;     // horizon panel: the azimuth lies in its window; the
                               // other projections: true. False for a position that
                               // is not a finite number (x = y = 0 then).
    long double altitude = 0;  // degrees, horizon projections only (0 on the equatorial chart)
    long double azimuth = 0;   // degrees from north through east
};

// The latitude the horizon conversion works with: a place exactly at a pole
// moved off it by 1e-7 degrees (as a 6-byte real, as the place holds it).
long double PoleSafeLatitude(long double latitudeDegrees) noexcept;

// The view at local standard time localHours (hours from 0h of the entered
// date) at the current place. refractionMode 1 always refracts, -1 never,
// anything else follows the refraction setting. The disc is left 0: the
// local sky sets it. Reads p only.
SkyView SkyViewAt(const Program& p, long double localHours, std::int16_t refractionMode);

// Altitude (refracted when the view asks) and azimuth of raDegrees, decDegrees.
HorizontalResult HorizonPosition(const SkyView& view, long double raDegrees, long double decDegrees) noexcept;

// The horizon panel's azimuth window: AL < A < AR, or, when the panel faces
// north, A > AL or A0 <= A < AR (the window wraps through 0).
bool InAzimuthWindow(long double azimuth, const ChartFrame& frame, char viewDirection) noexcept;

// Screen position of ra (hours, any value) and dec (degrees):
//   equatorial: x = Round(W - RA/24 W kx), y = Round((50 - Dec)/50 (H div 2) ky),
//     0h at the right edge, +50 degrees at the top;
//   horizon panel: x = Round(cos h sin(A - A0) (W div 2) kx) + W div 2,
//     y = H - Round(sin h H ky);
//   all-sky disc: x = cx - Round(R kx cos h sin A), y = cy - Round(R ky cos h cos A).
// Round is half to even.
ChartPoint ProjectToChart(const ChartFrame& frame, const SkyView& view, long double raHours,
                          long double decDegrees) noexcept;

// The same for a body already in altitude and azimuth (degrees) on the
// horizon panel or the all-sky disc; on the equatorial chart x = y = 0.
ChartPoint ProjectHorizonPosition(const ChartFrame& frame, const SkyView& view, long double altitude,
                                  long double azimuth) noexcept;

}  // namespace hilalix
