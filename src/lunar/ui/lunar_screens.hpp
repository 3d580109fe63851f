// The two screens of the main menu that show the Moon's face.
#pragma once

namespace hilalix {

struct Program;

// Main-menu choice 4: the Moon as a large disc with its lit part at the
// place and instant entered, optionally with craters and their names, the
// orientation marks and the selenographic grid; the keys step the instant.
void ShowMoonCloseUp(Program& p);

// Main-menu choice 7: the libration of one calendar month at the place
// entered, hour by hour, with a phase figure for every day; + and - step the month.
void ShowLibrationGraph(Program& p);

}  // namespace hilalix
