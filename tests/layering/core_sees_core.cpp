// Compiles: core code includes core headers of any subsystem.
#include "atlas/atlas.hpp"
#include "program/program.hpp"
#include "scan/scan_search.hpp"

int CoreProbe() { return hilalix::kMaxPlaces; }
