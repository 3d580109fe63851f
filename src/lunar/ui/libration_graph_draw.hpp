// The monthly libration graph on the graphics screen.
#pragma once

namespace hilalix {

struct Program;
struct LibrationTrack;

// The header of the month (title, place, position mode, the 0 h legend),
// the axes with their degree ticks, and "Calculation in progress" at the
// bottom until the key bar covers it.
void DrawLibrationGraphFrame(Program& p, int year, int month);

// Every day of the month in its colour: a single pixel for each hour, a
// 3 x 3 square at 0 h, the numbers of the labelled days, and the row of
// phase figures along the bottom.
void DrawLibrationTrack(Program& p, const LibrationTrack& track);

}  // namespace hilalix
