// The files a batch command writes, and "-", which means standard output:
// the file's bytes then go there in place of the answer.
#pragma once
#include <functional>
#include <iosfwd>
#include <string>

namespace hilalix {

inline constexpr const char* kStandardOutput = "-";

struct OutputFile {
    std::string option, path;
    std::string bytes;                                 // written atomically, unless write is set
    std::function<bool(const std::string&)> write;     // writes the file itself (the PNG)
};

// Writes f atomically to its path, or to out when the path is "-".
bool WriteOutputFile(const OutputFile& f, std::ostream& out);

}  // namespace hilalix
