// The dialogue that chooses the observing place: from the atlas by name, with
// a scrolling pick list, or typed in.
#pragma once

namespace hilalix {

struct Program;

// Chooses CurrentPlace. On return either AbortFlag is 1 or CurrentPlace is
// complete; a name not in the atlas asks for its coordinates.
void EnterPlace(Program& p);

// The place line on row 2: name, latitude, longitude, zone and height.
void ShowPlaceBanner(Program& p);

}  // namespace hilalix
