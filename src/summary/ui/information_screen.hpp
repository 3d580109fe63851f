// The summary's glossary: one full-screen page explaining its abbreviations,
// laid over the summary and taken away again leaving the screen and the
// cursor exactly as they were.
#pragma once
#include <string_view>

#include "platform/text_screen.hpp"

namespace hilalix {

struct Program;

// Shows the glossary for the summary page p.summary.page (page 4 explains
// the Hijri numbers, pages 1 to 3 the Moon's phase, magnitude and size), waits
// for SPACE or ESC (ESC sets the abort flag) and restores the screen.
void ShowInformationScreen(Program& p);

// The whole text screen, every character with its colour, and the cursor:
// kept while the glossary covers the summary and put back afterwards.
using SavedTextScreen = TextScreen::Snapshot;
SavedTextScreen SaveTextScreen(Program& p);
void RestoreTextScreen(Program& p, const SavedTextScreen& saved);

// One glossary entry on the current row: the term in white at termColumn, the
// definition in yellow at definitionColumn, and a line end when endLine.
void WriteGlossaryEntry(Program& p, int termColumn, std::string_view term, int definitionColumn,
                        std::string_view definition, bool endLine);

}  // namespace hilalix
