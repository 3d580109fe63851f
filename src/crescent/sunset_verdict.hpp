// How page 2 of the summary words a criterion's verdict at sunset: the
// verdict's own text for a new Moon of at most seven days, "Moon not new"
// outside that, "Not visible", or "Not applicable" where the criterion's own
// instant does not exist; with Yallop's q or Odeh's V beside it when it was
// computed. The summary's band and the side-by-side comparison share it.
#pragma once
#include <cstdint>
#include <string>

#include "crescent/criteria.hpp"

namespace hilalix {

struct Program;

enum class SunsetText : std::uint8_t { OwnWords, MoonNotNew, NotVisible, NotApplicable };

struct SunsetVerdict {
    using Text = SunsetText;
    Text text = Text::NotVisible;  // OwnWords: the verdict's own text
    std::string verdictText;  // for Text::OwnWords
    bool yallop = false;      // q beside the label (Yallop and Yallop as published)
    bool showQ = false;
    long double q = 0;
    const char* scoreName = "q";  // "V" for Odeh, "dm" for Schaefer's model
};

// After the test of `criterion` (90 for RGO 67 on altitude alone) ran on p
// with `verdict`; ageDays is the Moon's age at the sunset of the settings.
SunsetVerdict DescribeSunsetVerdict(const Program& p, CriterionId criterion, Verdict verdict, long double ageDays);

// The words of the text: the verdict's, or "Moon not new", "Not applicable", "Not visible".
std::string SunsetVerdictWords(const SunsetVerdict& v);

}  // namespace hilalix
