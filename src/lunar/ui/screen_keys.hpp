// The keys of the lunar graphics screens: the extended keys that step the
// instant (Del/Ins a day, End/Home an hour, PgDn/PgUp a minute) and the
// screen's own characters.
#pragma once
#include <string_view>

#include "tui/toolkit.hpp"

namespace hilalix {

struct Program;

// The next key that is a stepping extended key (given as its scan code) or,
// once passed through normalise, one of the characters of accepted; any
// other key is read and dropped.
KeyPress ReadLunarScreenKey(Program& p, char (*normalise)(char), std::string_view accepted);

}  // namespace hilalix
