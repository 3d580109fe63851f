// The on-screen side of the sidereal-to-clock conversion.
#pragma once

namespace hilalix {

struct Program;

// Light red at column 1 of the current text row, then white again.
void WriteAmbiguityMessage(Program& p);

// SiderealConvert (time/sidereal.hpp) that also writes the ambiguity message
// when a sidereal time occurs twice on the civil day.
void SiderealConvertOnScreen(Program& p, long double dn, long double hours, char mode);

}  // namespace hilalix
