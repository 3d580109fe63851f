// The PNG of a full-evening map, drawn on the graphics framebuffer exactly
// as the scan screen draws its result: the map of the chosen presentation,
// the header, the criterion label, the points with their verdict symbols
// and age colours, the sighting panel and the map over the points.
#pragma once
#include "cli/map_picture.hpp"

namespace hilalix {

// The writer main hands to the batch commands.
MapPngWriter GraphicsMapPngWriter();

}  // namespace hilalix
