#include "cli/output_file.hpp"

#include <unistd.h>

#include <cstdlib>
#include <ostream>
#include <vector>

#include "common/files.hpp"

namespace hilalix {

bool WriteOutputFile(const OutputFile& f, std::ostream& out) {
    if (f.path != kStandardOutput) {
        return f.write ? f.write(f.path)
                       : WriteFileAtomically(f.path, std::vector<std::uint8_t>(f.bytes.begin(), f.bytes.end()));
    }
    if (!f.write) {
        out.write(f.bytes.data(), static_cast<std::streamsize>(f.bytes.size()));
        return static_cast<bool>(out.flush());
    }
    // A writer that wants a path: a private temporary file, copied out and removed.
    const char* tmp = std::getenv("TMPDIR");
    std::string name = std::string(tmp && *tmp ? tmp : "/tmp") + "/hilalix-XXXXXX";
    const int fd = ::mkstemp(name.data());
    if (fd < 0) return false;
    ::close(fd);
    bool ok = f.write(name);
    if (ok) {
        const auto bytes = ReadWholeFile(name);
        ok = bytes.has_value();
        if (ok) out.write(reinterpret_cast<const char*>(bytes->data()), static_cast<std::streamsize>(bytes->size()));
        ok = ok && static_cast<bool>(out.flush());
    }
    ::unlink(name.c_str());
    return ok;
}

}  // namespace hilalix
