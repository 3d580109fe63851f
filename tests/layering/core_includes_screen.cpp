// Must not compile: core code cannot see a screen's header.
#include "scan/ui/map_draw.hpp"

int CoreProbe() { return 0; }
