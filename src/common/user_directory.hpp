// Where the interactive program keeps DEFAULTS.HX, TOWNS.DAT, TOWNZONE.TXT,
// scan.dat and its screen pictures: the current directory, as always, when
// it can be written; otherwise the user's data directory, so that an
// installed program started from /, a read-only mount or a system folder can
// still save its settings and edits.
#pragma once
#include <string>

namespace hilalix {

// $XDG_DATA_HOME/hilalix, or $HOME/.local/share/hilalix when XDG_DATA_HOME is
// unset, empty or relative (as the XDG base directory rules say). Empty when
// neither gives an absolute directory.
std::string UserDataDirectory(const char* xdgDataHome, const char* home);

// True when a file can be created in dir by this user.
bool DirectoryWritable(const std::string& dir);

struct WorkingDirectoryChoice {
    std::string directory;  // empty: stay in the current directory
    std::string error;      // non-empty: the user's directory could not be made
};

// Stays in a writable current directory; otherwise makes the user's data
// directory (with its parents) and names it. Nothing is moved or copied.
WorkingDirectoryChoice ChooseWorkingDirectory(bool currentWritable, const std::string& userDirectory);

}  // namespace hilalix
