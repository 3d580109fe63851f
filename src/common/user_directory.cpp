/*
 * Picks where files are written: the current directory if the caller found it writable, else a
 * per-user directory that is created on demand and then tested.
 */
#include "common/user_directory.hpp"

#include <unistd.h>

#include <filesystem>
#include <system_error>

namespace hilalix {

namespace {

// Null, empty and relative values all fail, which sends UserDataDirectory on to its next
// candidate.
bool Absolute(const char* path) { return path && path[0] == '/'; }

}  // namespace

std::string UserDataDirectory(const char* xdgDataHome, const char* home) {
    namespace fs = std::filesystem;
    if (Absolute(xdgDataHome)) return (fs::path(xdgDataHome) / "hilalix").string();
    if (Absolute(home)) return (fs::path(home) / ".local" / "share" / "hilalix").string();
    return {};
}

bool DirectoryWritable(const std::string& dir) { return ::access(dir.c_str(), W_OK | X_OK) == 0; }

WorkingDirectoryChoice ChooseWorkingDirectory(bool currentWritable, const std::string& userDirectory) {
    if (currentWritable) return {};
    if (userDirectory.empty()) return {{}, "no user data directory (neither XDG_DATA_HOME nor HOME is set)"};
    std::error_code ec;
    std::filesystem::create_directories(userDirectory, ec);
    // create_directories reports no error for a directory that already exists, so write access
    // needs its own test.
    if (ec || !DirectoryWritable(userDirectory)) return {{}, userDirectory + " cannot be made or written"};
    return {userDirectory, {}};
}

}  // namespace hilalix
