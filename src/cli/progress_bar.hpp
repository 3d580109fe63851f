// A progress bar for long batch work, drawn on standard error only when it
// is a terminal (a null stream keeps the bar silent).
#pragma once
#include <iosfwd>
#include <string>

namespace hilalix {

class ProgressBar {
public:
    ProgressBar(std::ostream* terminal, std::string label) : out_(terminal), label_(std::move(label)) {}
    ~ProgressBar() { Finish(); }
    ProgressBar(const ProgressBar&) = delete;
    ProgressBar& operator=(const ProgressBar&) = delete;

    void Update(long long done, long long total);
    // Ends the bar's line (once).
    void Finish();

private:
    std::ostream* out_;
    std::string label_;
    int shownPercent_ = -1;
};

}  // namespace hilalix
