// How a batch command reports what went wrong on standard error: one line of
// text naming the command and the argument ("hilalix moon: --place X: no
// such place"), or with --errors json one JSON object a line, for scripts.
#pragma once
#include <iosfwd>
#include <string>
#include <vector>

namespace hilalix {

enum class ErrorForm { Text, JsonLines };

// The form --errors asks for, found before the command line is parsed, so
// that a line CLI11 refuses is reported in it too. Anything but "json" is text.
ErrorForm ErrorsOption(const std::vector<std::string>& args);

class ErrorReport {
public:
    ErrorReport(std::ostream& err, std::string command, ErrorForm form);
    // Reports an error; returns the exit status 2.
    int Fail(const std::string& message) const;
    // Reports a warning (a damaged file passed over); the command goes on.
    void Warn(const std::string& message) const;

private:
    void Write(const char* level, const std::string& message) const;
    std::ostream& err_;
    std::string command_;
    ErrorForm form_;
};

}  // namespace hilalix
