// Main-menu choice 1: the four-page table of Moon data for a place and instant.
#pragma once

namespace hilalix {

struct Program;

// Asks for the place and the date and time, then shows the summary until
// SPACE or ESC; stepping keys move the instant and everything is recomputed.
void ShowSummary(Program& p);

}  // namespace hilalix
