// Compiles: declared with the atlas and the scan, core code sees their
// headers, the state below every core library, and what the scan declares in
// turn (the ephemeris through the crescent).
#include "atlas/atlas.hpp"
#include "ephemeris/sun.hpp"
#include "scan/scan_search.hpp"
#include "state/program.hpp"

int CoreProbe() { return hilalix::kMaxPlaces; }
