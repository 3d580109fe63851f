// What a key does to the view of the local sky: turning the panel to a
// compass quarter, zooming across, up or both ways (with presets on F1 to
// F10), back to no zoom, and the faintest magnitude drawn.
#pragma once
#include <cstdint>

namespace hilalix {

struct Settings;

// Zoom factors move in steps of this, between the limits tested before a step.
inline constexpr long double kSkyZoomStep = 0.1L;
inline constexpr long double kSkyZoomMax = 3.0L;
inline constexpr long double kSkyZoomMin = 0.1L;

// key: the character of the remembered key ('N'/'n', 'E'/'e', 'S'/'s',
// 'W'/'w' the quarters; 'Z'/'z' both zooms up or down, 'X'/'x' across,
// 'Y'/'y' up; 'D' no zoom; 'M'/'m' one magnitude fainter or brighter; 'C',
// 'A', 'L', 'V' only redraw), 0 for an extended key. extended: the scan
// code of an extended key, upper-cased (F1 ';' .. F10 'D'), 0 for none.
// viewMode: 1 horizon panel, -1 all-sky disc. Changes the view settings
// and returns true when the picture is to be drawn again.
bool ApplyLocalSkyKey(Settings& settings, std::int8_t viewMode, char key, char extended) noexcept;

}  // namespace hilalix
