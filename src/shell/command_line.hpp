// The command line: the old single graphics letter ("s"/"h" choose the
// 256-colour driver in mode 3/4) and the options of this implementation.
#pragma once
#include <string>
#include <vector>

#include "state/run_options.hpp"

namespace hilalix {

enum class UiKind { Automatic, Window, Terminal, Headless };
// How the terminal shows graphics screens; Automatic asks the terminal.
enum class TerminalGraphics { Automatic, Sixel, Kitty, Symbols };

struct CommandLine {
    UiKind ui = UiKind::Automatic;
    TerminalGraphics graphics = TerminalGraphics::Automatic;
    RunOptions run;
    bool help = false;
    std::string error;  // non-empty: the command line was not understood
};

// args excludes the program name; printerEnv is $HILALIX_PRINTER (or null).
CommandLine ParseCommandLine(const std::vector<std::string>& args, const char* printerEnv);

inline constexpr const char* kUsageText =
    "usage: hilalix [s|h] [--ui window|terminal|headless] [--graphics sixel|kitty|symbols]\n"
    "               [--threads N] [--printer TARGET]\n"
    "   or: hilalix COMMAND [options]   (the commands below; hilalix COMMAND --help lists\n"
    "               its options; hilalix --version)\n"
    "  s, h         use the 256-colour graphics driver in mode 3 (800x600) or 4 (1024x768)\n"
    "  --ui         window (needs a display), terminal, or headless (keys from standard input,\n"
    "               the final screen to standard output); default: window when a display is set\n"
    "  --graphics   how the terminal shows graphics screens: sixel or kitty images, or\n"
    "               symbols with the text as characters; default: what the terminal answers\n"
    "  --threads N  worker threads of the global scan (default: all cores)\n"
    "  --printer T  none, file:PATH, device:PATH or cups:QUEUE (default: $HILALIX_PRINTER)\n";

}  // namespace hilalix
