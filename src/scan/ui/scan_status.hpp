// The texts of the global-scan screen: the header with the conjunction, the
// line naming the date being scanned and the sighting panel.
#pragma once
#include <cstdint>
#include <string>

namespace hilalix {

struct Program;
struct SightingDetails;

// kind 1 the header (split maps: with the criterion graph), kind 2 the date
// being scanned, kind 3 the sighting panel; withLabel 1 adds the criterion
// label block, whose RGO 67 altitude is the minimum Moon altitude the test
// uses. Ends with the full-screen viewport.
void ShowScanStatus(Program& p, int kind, int withLabel);
// Every text of the screen, the criterion label included: drawn after the map
// (each on a cleared background where it sits over the map), so that no
// coastline or grid line runs through them.
void ShowScanTexts(Program& p);

// "15N 60W", "0 180E": whole degrees with their hemisphere letters.
std::string SightingPositionText(int latitude, int longitude);
// The two lines of the panel for one sighting.
std::string SightingAnglesText(const SightingDetails& d);
std::string SightingAgeText(const SightingDetails& d);

}  // namespace hilalix
