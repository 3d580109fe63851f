// The dialogues that start a calculation: the observing place (from the atlas
// by name, with a scrolling pick list, or typed in) and the date and time.
#pragma once
#include <cstdint>

namespace hilalix {

struct Program;

// mode 0: year, month, day, hour, minute, second; 1: year, month, day;
// 2: year and month. Each field proposes its value in CurrentDateTime and
// ENTER accepts it. ESC sets AbortFlag (the fields entered before stay).
void EnterDateTime(Program& p, int mode);

// Chooses CurrentPlace. On return either AbortFlag is 1 or CurrentPlace is
// complete; a name not in the atlas asks for its coordinates.
void EnterPlace(Program& p);

// The place line on row 2: name, latitude, longitude, zone and height.
void ShowPlaceBanner(Program& p);

}  // namespace hilalix
