// Printing the graphics screen from the key P of a chart or map: the
// questions in the bottom strip, then an ESC/P or PCL dump to the printer.
#pragma once

namespace hilalix {

struct Program;

// The printer of the run (p.dev.printer) reports itself ready; false without one.
bool PrinterReady(Program& p);

// With printAtOnce the first print starts at once; afterwards the strip offers
// "[P]rint again, SPACE BAR to return to the chart..." until SPACE or ESC.
// Just above the strip, until the next key, a line says where a print went
// or which printer was tried and why it is not ready. On return the viewport
// is the bottom strip (clipping on) and the drawing colour 7; AbortFlag is 0
// after any print attempt.
void PrintScreenDialog(Program& p, bool printAtOnce = true);

}  // namespace hilalix
