// The cyan box at the top of the entry screens that shows the current value
// of a field and how to accept it.
#pragma once
#include <string>
#include <string_view>

namespace hilalix {

struct Console;

// Draws the box at (1, 1), 52 wide, 3 high, writes the two lines at column 2
// of rows 2 and 3, and puts the cursor back where it was on a blue background.
void ShowProposalBox(const Console& con, std::string_view currentText, std::string_view acceptText, int width = 52);

// The text form of WriteDegreesMinutes as one string: "21:25N", "0:00".
std::string AngleText(long double value, char positive, char negative);

}  // namespace hilalix
