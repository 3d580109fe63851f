// The program's outer shell: start-up, credits, the main menu loop and the
// exit sequence.
#pragma once
#include <functional>

namespace hilalix {

struct Program;

// Runs one main-menu choice (1..10) to completion; 11 is the exit item.
using MenuChoiceRunner = std::function<void(Program&, int choice)>;

// Start-up, the menu loop until "X. Exit to DOS", the closing credits.
// Returns the exit code (0).
int RunMainLoop(Program& p, const MenuChoiceRunner& runChoice);

// The main menu; returns 1..11 and remembers it as the next highlight.
int MainMenu(Program& p);

void ShowStartCredits(Program& p);
void ShowExitCredits(Program& p);

}  // namespace hilalix
