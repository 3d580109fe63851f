#include "cli/progress_bar.hpp"

#include <algorithm>
#include <ostream>

namespace hilalix {

void ProgressBar::Update(long long done, long long total) {
    if (!out_ || total <= 0) return;
    // An estimated total can be passed: the bar stops at its ends.
    const int percent = static_cast<int>(std::clamp(done, 0LL, total) * 100 / total);
    if (percent == shownPercent_) return;
    shownPercent_ = percent;
    constexpr int kWidth = 40;
    const int filled = percent * kWidth / 100;
    *out_ << '\r' << label_ << " [" << std::string(static_cast<std::size_t>(filled), '#')
          << std::string(static_cast<std::size_t>(kWidth - filled), ' ') << "] " << percent << "%" << std::flush;
}

void ProgressBar::Finish() {
    if (!out_ || shownPercent_ < 0) return;
    *out_ << '\n' << std::flush;
    shownPercent_ = -1;
    out_ = nullptr;
}

}  // namespace hilalix
