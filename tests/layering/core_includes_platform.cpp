// Must not compile: core code cannot see the devices.
#include "platform/text_screen.hpp"

int CoreProbe() { return 0; }
