// The map view after a scan: turn and tilt the globe, switch the map type,
// the grid and the sighting shown, print the screen; SPACE or ESC leaves.
#pragma once

namespace hilalix {

struct Program;

void RunScanMapView(Program& p);

}  // namespace hilalix
