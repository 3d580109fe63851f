// The date and time dialogue that starts a calculation.
#pragma once

namespace hilalix {

struct Program;

// mode 0: year, month, day, hour, minute, second; 1: year, month, day;
// 2: year and month. Each field proposes its value in CurrentDateTime and
// ENTER accepts it. ESC sets AbortFlag (the fields entered before stay).
void EnterDateTime(Program& p, int mode);

}  // namespace hilalix
