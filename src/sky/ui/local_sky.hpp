// The local sky: the sky above the place at the instant, as a horizon panel
// 180 degrees wide facing one compass quarter (altitude against azimuth) or
// as an all-sky disc with the zenith at the centre. Stars, constellations,
// the Sun and its track over the day, the Moon as its phase figure and the
// planets; keys turn the view, zoom, switch layers, hide the texts and print.
#pragma once
#include <cstdint>

#include "sky/chart_projection.hpp"

namespace hilalix {

struct Program;
struct ChartBodies;

// The main-menu choice; opens facing the quarter that holds the Moon.
void ShowLocalSky(Program& p);

// One complete picture with zoom factors kx, ky, the panel facing direction
// ('N', 'E', 'S', 'W') and mode 1 (panel) or -1 (disc). False when
// STARDATA.DAT is missing (after the message, 5 seconds).
bool DrawLocalSky(Program& p, long double kx, long double ky, char direction, std::int8_t mode);

// A body at altitude h and azimuth A (degrees) of kind 'S' the Sun, 'M' the
// Moon (its phase figure from the bodies' angles), 'D' a dot of the Sun's
// track, 'P' planet number planet. Nothing below or on the horizon, or
// outside the panel's azimuth window.
void PlotSkyBody(Program& p, long double h, long double A, char kind, const ChartFrame& frame, const SkyView& view,
                 int planet, const ChartBodies& bodies);

// Faces the quarter that holds the azimuth (degrees).
void SetViewDirection(Program& p, long double azimuth);

// The key bar for the view mode; empty in the clean view.
void DrawSkyKeyBar(Program& p, std::uint8_t clean, std::int8_t mode);

}  // namespace hilalix
