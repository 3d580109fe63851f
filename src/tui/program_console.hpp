// The widgets' console of the program's devices, for the screens. Made
// afresh at each call so that it follows a monitor type just edited.
#pragma once
#include "state/program.hpp"
#include "tui/console.hpp"

namespace hilalix {

inline Console ConsoleOf(Program& p) {
    return {*p.dev.screen, *p.dev.keys, *p.dev.clock, p.settings.monitorType == 'B', p.shell};
}

}  // namespace hilalix
