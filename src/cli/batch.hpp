// The batch front end: `hilalix COMMAND [options]` answers on standard
// output in JSON, CSV or text, and writes map files, through the same core
// operations the screens call. It reads DEFAULTS.HX and TOWNS.DAT as the
// interactive program does and never writes them.
#pragma once
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

#include "cli/map_picture.hpp"
#include "common/date_time.hpp"

namespace hilalix {

inline constexpr const char* kVersionLine = "hilalix 6.0";

struct BatchEnvironment {
    std::string dataDirectory;         // the installed data files
    DateTime now{2001, 1, 1, 0, 0, 0};  // the system's local date and time
    bool progressToTerminal = false;   // standard error is a terminal: long work shows a bar there
    MapPngWriter png;                  // `map --png` (drawn by the graphics layer); empty: no PNG
};

// True for a word that is not an option (and not the old graphics letter s
// or h), or --version: main hands the command line here, and a word that
// names no command is refused with status 2.
bool IsBatchCommand(std::string_view firstArgument);

// One line per command, "  NAME  what it answers", for the program's --help
// (the manual page is made from it).
std::string BatchCommandList();

// Runs one command line (without the program name). 0 on success, 2 for a
// command line or file that cannot be used (one line on err, nothing written).
int RunBatch(const std::vector<std::string>& args, const BatchEnvironment& env, std::ostream& out, std::ostream& err);

}  // namespace hilalix
