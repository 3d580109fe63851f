// The on-screen side of a typed local time that met a change of the clocks.
#pragma once

namespace hilalix {

struct Program;

// After the conversion of a typed time: when the clocks skipped it or pass it
// twice, one line in light red saying which time is used, left to be read.
void ShowTypedClockNote(Program& p);

}  // namespace hilalix
