// Must not compile: declared with the ephemeris only, core code cannot see
// the header of a core library it does not declare.
#include "ephemeris/sun.hpp"
#include "scan/scan_search.hpp"

int CoreProbe() { return 0; }
