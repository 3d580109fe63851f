// The files a batch command writes, and "-", which means standard output:
// the file's bytes then go there in place of the answer.
#pragma once
#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

namespace hilalix {

inline constexpr const char* kStandardOutput = "-";

struct OutputFile {
    std::string option, path;
    std::string bytes;                                 // written atomically, unless write is set
    std::function<bool(const std::string&)> write;     // writes the file itself (the PNG)
};

// Writes every file, all or none: each to a temporary file beside it, and
// only when all of them are complete (and the devices among them written)
// are they renamed into place; "-" goes to out. Returns the file that could
// not be written, or null.
const OutputFile* WriteOutputFiles(const std::vector<OutputFile>& files, std::ostream& out);

}  // namespace hilalix
