// The atlas menu and the loop that runs its actions.
#include "atlas/atlas.hpp"
#include "atlas/ui/atlas_screens.hpp"
#include "state/program.hpp"
#include "tui/menu.hpp"
#include "tui/program_console.hpp"

namespace hilalix {

int AtlasMenu(Program& p) {
    static const MenuLayout kAtlasMenu{
        .title = "          A T L A S   D A T A B A S E         ",
        .titleBackground = 2,
        .titleColourOnly = true,
        .items = {" 1. Add data", " 2. Delete data", " 3. Change data", " 4. View data", " X. Exit to Main Menu"},
        .fieldWidth = 33,
        .indent = 13,
        .firstItemRow = 9,
        .directKeys = "1234X",
        .escSelectsLast = true,
        .prompt = "Use cursor keys or 1-4 to make choice",
        .promptColumn = 5,
        .promptRow = 20,
        .windowBottom = 22,
    };
    return RunSubMenu(ConsoleOf(p), kAtlasMenu, 4);
}

void RunAtlas(Program& p, int choice) {
    do {
        if (choice != 6) choice = AtlasMenu(p);
        switch (choice) {
            case 1:
                LoadAtlas(p);
                if (AddPlace(p)) SaveAtlas(p);
                break;
            case 2:
                LoadAtlas(p);
                if (DeletePlace(p)) SaveAtlas(p);
                break;
            case 3:
                LoadAtlas(p);
                if (ChangePlace(p)) SaveAtlas(p);
                break;
            case 4:
                LoadAtlas(p);
                SortAtlasIndex(p);
                BrowseAtlas(p);
                break;
            case 6:
                LoadAtlas(p);
                FindPlaceByName(p, p.CurrentPlace.name);
                break;
            default:
                break;
        }
    } while (choice != 5 && choice != 6);
}

}  // namespace hilalix
