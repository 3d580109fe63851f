#include "cli/output_file.hpp"

#include <unistd.h>

#include <cstdlib>
#include <ostream>
#include <utility>
#include <vector>

#include "common/files.hpp"

namespace hilalix {

namespace {

// The bytes of a file: given, or written by its writer into a private
// temporary file and read back.
bool OutputBytes(const OutputFile& f, std::vector<std::uint8_t>& bytes) {
    if (!f.write) {
        bytes.assign(f.bytes.begin(), f.bytes.end());
        return true;
    }
    const char* tmp = std::getenv("TMPDIR");
    std::string name = std::string(tmp && *tmp ? tmp : "/tmp") + "/hilalix-XXXXXX";
    const int fd = ::mkstemp(name.data());
    if (fd < 0) return false;
    ::close(fd);
    bool ok = f.write(name);
    if (ok) {
        auto read = ReadWholeFile(name);
        ok = read.has_value();
        if (ok) bytes = std::move(*read);
    }
    ::unlink(name.c_str());
    return ok;
}

}  // namespace

const OutputFile* WriteOutputFiles(const std::vector<OutputFile>& files, std::ostream& out) {
    FileSet set;
    std::vector<std::vector<std::uint8_t>> contents(files.size());
    for (std::size_t i = 0; i < files.size(); ++i) {
        const OutputFile& f = files[i];
        if (!OutputBytes(f, contents[i])) return &f;
        if (f.path != kStandardOutput && !set.Stage(f.path, contents[i])) return &f;
    }
    if (!set.Commit()) {
        for (const OutputFile& f : files)
            if (f.path == set.FailedPath()) return &f;
        return &files.front();
    }
    for (std::size_t i = 0; i < files.size(); ++i) {
        if (files[i].path != kStandardOutput) continue;
        out.write(reinterpret_cast<const char*>(contents[i].data()), static_cast<std::streamsize>(contents[i].size()));
        if (!out.flush()) return &files[i];
    }
    return nullptr;
}

}  // namespace hilalix
