// Drawing the world map of the global scan on the graphics screen: flat map
// and globe with their graticules, the age legend, the scan's points, and
// the redraws of the map view. Other screens use DrawFlatMap (the three-zone
// Hijri calendar, with mapType 3) and DrawDottedCircle (the lunar close-up).
#pragma once
#include <cstdint>
#include <string>

#include "common/real6.hpp"

namespace hilalix {

struct Program;
class ScanFileWriter;

// p.scan.geometry from the graphics screen's size and the mapType setting.
void SetMapGeometry(Program& p);

// The coastlines of worldmap.dat on the flat map, white, solid lines; nothing
// when the file is missing.
void DrawFlatMap(Program& p);
// Meridians, parallels and degree labels when the grid is on (shortened 1:
// meridians from -60 to 60 only), then the age legend in any case.
void DrawFlatGraticule(Program& p, std::uint8_t shortened);
void DrawAgeLegend(Program& p);
// The key of a map file above the age legend: a point's pattern is its
// verdict class, its colour the Moon's age.
void DrawPatternColourKey(Program& p);

// Outline and coastlines of the globe turned by rotation and tilted by tilt.
void DrawGlobeMap(Program& p, Real6 rotation, Real6 tilt);
// Dotted parallels and meridians, one pixel per degree, near side only.
void DrawGlobeGraticule(Program& p, int longitudeSpacing, int latitudeSpacing);

// mode 1: a progress dot (always at the flat position); mode 0: a result
// point with the verdict's symbol in the colour of value (the Moon's age in hours).
// Any longitude and latitude: a full-evening map plots points between whole degrees.
void PlotMapPoint(Program& p, int mode, int verdict, long double longitude, long double latitude, Real6 value);
void DrawDottedCircle(Program& p, int centreX, int centreY, int radius, int colour);

// The screen at the start of a scan: graphics on (AbortFlag when it cannot
// start), the empty map of the current mapType.
void PrepareScanMap(Program& p);
// Redraws the map from scan.dat: in the same presentation (next 0, only the
// map area is cleared) or in the next one (next 1: full, split, sphere).
void RedrawScanMap(Program& p, std::uint8_t next);

// Creates scan.dat for the search; "Disk write error" on the graphics screen
// when it cannot be created (the search goes on without a file).
void OpenScanFile(Program& p, ScanFileWriter& file);
// "Disk write error" on the map, below the status lines: scan.dat could not be filled.
void ShowDiskWriteError(Program& p);
// Plots every record of scan.dat on the current map; when the file lacks
// records (a full disk) or cannot be read, the points the search found, and
// returns the line to show on the map ("" when none).
std::string ReplotScanFile(Program& p);

}  // namespace hilalix
