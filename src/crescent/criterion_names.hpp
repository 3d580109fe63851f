// The names of the visibility criteria and of their verdicts, from the
// criterion table: a short name for text screens, a long name for graphics
// screens, the line of the criterion menu of the advanced settings, and the
// verdicts by the criterion's scale. The texts are exact, blanks included;
// the writers that put them on a screen are in
// crescent/ui/criterion_name_writers.hpp.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "common/criterion_id.hpp"
#include "crescent/criterion_table.hpp"

namespace hilalix {

// Short name; Yallop carries the suffix of the Yallop time ("/SS" sunset,
// "/BT" best time, "/-5" Sun at -5 degrees; none for another time). Empty for
// a number without a name.
std::string_view CriterionShortNameText(std::uint8_t criterion, std::uint8_t yallopTime) noexcept;
// Long name for graphics ("Yallop /-5 [A or B]" and so on). Empty when unnamed.
std::string_view CriterionLongNameText(std::uint8_t criterion, std::uint8_t yallopTime) noexcept;
// Menu line without its line end. Empty when unnamed.
std::string_view CriterionMenuLineText(std::uint8_t criterion) noexcept;

// The scale of a criterion's verdicts (plain visible or not for a number
// without a row).
VerdictScale VerdictScaleOf(std::uint8_t criterion) noexcept;

// True for the scales whose verdicts are graded categories of which the
// first two count as seen (Yallop's, Odeh's and Schaefer's A and B): "[A or B]".
constexpr bool ScaleHasCategories(VerdictScale s) noexcept {
    return s == VerdictScale::YallopCategories || s == VerdictScale::OdehZones || s == VerdictScale::SchaeferZones;
}
// True when the verdict is one of the scale's lettered categories (A, B, ...).
bool VerdictLettered(VerdictScale s, Verdict v) noexcept;

// A note the batch answers give with the criterion (which Yallop is which:
// for 12, the default "Yallop/-5", this program's own variant of his q, for
// 14, "Yallop/pub", his method as he published it); empty for the others.
std::string_view CriterionNoteText(std::uint8_t criterion) noexcept;

// A verdict as the sunset page and the side-by-side comparison name it:
// Yallop's categories ("A: Easily visible" .. "D: Visible with optical aid
// only"), Odeh's three, Umm al-Qura's "Month begins" / "Month does not begin",
// for the other criteria "Should be visible" and "Improbable"; "Not visible"
// for a verdict the scale does not have.
std::string_view VerdictText(std::uint8_t criterion, Verdict v) noexcept;
// The same in at most 14 characters ("A: easily", "not visible").
std::string VerdictShortText(CriterionId c, Verdict v);

}  // namespace hilalix
