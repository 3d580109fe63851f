// Finding the program's data files and writing files safely.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace hilalix {

// The path of a data file: the current directory first, then the installed
// data directory (empty: none). Empty when neither has it. Names are tried as
// given, then in upper and lower case.
std::string FindDataFile(const std::string& dataDirectory, std::string_view name);

// Reads a whole file; nullopt when it cannot be opened or read.
std::optional<std::vector<std::uint8_t>> ReadWholeFile(const std::string& path);

// Writes bytes to a uniquely named temporary file beside path (so that two
// running programs never share one), syncs it to disk and renames it over
// path, then syncs the directory; a crash or a full disk never leaves a
// half-written file. A replaced file keeps its permission bits. Returns false
// (leaving the old file untouched and no temporary file behind) on any failure.
// A symbolic link stays and the file it names is replaced; a device or a pipe
// (/dev/stdout, a FIFO) is written as it is, never replaced; a directory in
// the way is a failure.
bool WriteFileAtomically(const std::string& path, const std::vector<std::uint8_t>& bytes);

// A name for keeping a damaged file aside that no file has yet: path.bad,
// then path.bad2, path.bad3, ... so an earlier copy is never overwritten.
std::string FreeBackupName(const std::string& path);

}  // namespace hilalix
