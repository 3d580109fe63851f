#include "app/dispatch.hpp"

#include "atlas/ui/atlas_screens.hpp"
#include "eclipses/ui/eclipses_screen.hpp"
#include "hijri/ui/hijri_calendar_screens.hpp"
#include "lunar/ui/lunar_screens.hpp"
#include "scan/ui/global_scan.hpp"
#include "shell/ui/options_menu.hpp"
#include "sky/ui/local_sky.hpp"
#include "sky/ui/star_chart.hpp"
#include "state/program.hpp"
#include "summary/ui/summary_screen.hpp"

namespace hilalix {

// Each screen runs to completion and returns to the main menu. A choice
// whose screen is not in this build returns at once.
void RunMenuChoice(Program& p, int choice) {
    switch (choice) {
        case 1: ShowSummary(p); break;  // Moon data summary
        case 2: ShowStarChart(p); break;  // star chart
        case 3: ShowLocalSky(p); break;   // local sky
        case 4: ShowMoonCloseUp(p); break;  // Moon close-up
        case 5: RunGlobalScan(p); break;  // global crescent scan
        case 6: ShowHijriMenu(p); break;  // Hijri calendar menu
        case 7: ShowLibrationGraph(p); break;  // libration graph
        case 8: ShowEclipsesOfYear(p); break;  // eclipses of a year
        case 9: RunAtlas(p, 0); break;  // atlas maintenance
        case 10: RunOptionsMenu(p); break;  // options menu
        default: break;
    }
}

}  // namespace hilalix
