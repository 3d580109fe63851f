// The names of the visibility criteria: a short name for text screens, a
// long name for graphics screens, and the line of the criterion menu of the
// advanced settings. The texts are exact, blanks included; the writers that
// put them on a screen are in crescent/ui/criterion_name_writers.hpp.
#pragma once
#include <cstdint>
#include <string_view>

namespace hilalix {

// Short name; Yallop carries the suffix of the Yallop time ("/SS" sunset,
// "/BT" best time, "/-5" Sun at -5 degrees; none for another time). Empty for
// a number without a name.
std::string_view CriterionShortNameText(std::uint8_t criterion, std::uint8_t yallopTime) noexcept;
// Long name for graphics ("Yallop /-5 [A or B]" and so on). Empty when unnamed.
std::string_view CriterionLongNameText(std::uint8_t criterion, std::uint8_t yallopTime) noexcept;
// Menu line without its line end. Empty when unnamed.
std::string_view CriterionMenuLineText(std::uint8_t criterion) noexcept;

// Which Yallop is which: for 12 (the default, "Yallop/-5") this program's own
// variant of his q, for 14 ("Yallop/pub") his method as he published it;
// empty for every other criterion.
std::string_view CriterionYallopNote(std::uint8_t criterion) noexcept;
// A verdict as the sunset page and the side-by-side comparison name it:
// Yallop's categories ("A: Easily visible" .. "D: Visible with optical aid
// only", also for Yallop as published), Odeh's three, Umm al-Qura's "Month
// begins" / "Month does not begin", for the other criteria "Should be
// visible" (1) and "Improbable" (2); "Not visible" for 0 and anything else.
std::string_view VerdictText(std::uint8_t criterion, std::uint8_t verdict) noexcept;

}  // namespace hilalix
