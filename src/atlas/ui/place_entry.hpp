// The dialogue that chooses the observing place: from the atlas by name, with
// a scrolling pick list, or typed in.
#pragma once

namespace hilalix {

struct Program;

// Chooses CurrentPlace. On return either AbortFlag is 1 or CurrentPlace is
// complete; a name not in the atlas asks for its coordinates.
void EnterPlace(Program& p);

// The place line on row 2: name, latitude, longitude, zone and height, within
// `width` columns. With zoneNameInForce the zone is the time-zone name
// ("TZ:Australia/Adelaide") while that name decides the clock times, shortened
// from the left when the line would be too long.
void ShowPlaceBanner(Program& p, bool zoneNameInForce = false, int width = 77);

}  // namespace hilalix
