// Runs one main-menu choice.
#pragma once

namespace hilalix {

struct Program;

// 1 summary, 2 star chart, 3 local sky, 4 Moon close-up, 5 global scan,
// 6 Hijri calendar menu, 7 libration graph, 8 eclipses, 9 atlas, 10 options.
void RunMenuChoice(Program& p, int choice);

}  // namespace hilalix
