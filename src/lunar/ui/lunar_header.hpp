// The place in the top right-hand corner of the lunar graphics screens.
#pragma once

namespace hilalix {

struct Program;

// In the current colour, 5 pixels from the right edge: the name of
// CurrentPlace at y = 0; at y = 12 its latitude with N or S where
// "88:88N 188:88W" would start and its longitude with E or W so that it ends
// at the edge.
void DrawPlaceCorner(Program& p);

}  // namespace hilalix
