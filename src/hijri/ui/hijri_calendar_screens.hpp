// The Hijri calendar tables on screen: the sub-menu of main-menu choice 6,
// the local calendar of the current place and the trizonal calendar of the
// three reference places, as a text table or on the world map.
#pragma once

namespace hilalix {

struct Program;

// The Hijri sub-menu: local calendar, trizonal calendar as text, trizonal
// calendar on the map; repeats until its exit item.
void ShowHijriMenu(Program& p);

// Twelve months from the one containing MidnightDayNumber at the current
// place; M shows the next twelve, ESC or SPACE returns. The date is put back;
// MidnightDayNumber is left at the last date searched.
void ShowLocalCalendar(Program& p);

// Twelve months from the one containing the current date at the three zones:
// mode 0 as text, mode 1 on the map (the caller has started graphics with
// mapType 3). M shows the next twelve; on the map P prints. ESC or SPACE
// returns with the place, the date and MidnightDayNumber as they were.
void ShowTrizonalCalendar(Program& p, int mode);

}  // namespace hilalix
