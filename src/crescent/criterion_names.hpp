// How every screen names a visibility criterion: a short name on text
// screens, a long name on graphics screens, and the line of the criterion
// menu of the advanced settings. The texts are exact, blanks included.
#pragma once
#include <cstdint>
#include <string_view>

namespace hilalix {

struct Program;

// ---- Writers (defined in the screen library, crescent/ui) -------------------

// The short name at the text cursor, no line end (Yallop with the suffix of
// p.settings.yallopTime). Nothing for a number without a name.
void CriterionShortName(Program& p, std::uint8_t criterion);
// The long name as graphics text at the current graphics position.
void CriterionLongName(Program& p, std::uint8_t criterion);
// The criterion menu line followed by a line end.
void CriterionMenuLine(Program& p, std::uint8_t criterion);

// ---- Texts -------------------------------------------------------------------

// Short name; Yallop carries the suffix of the Yallop time ("/SS" sunset,
// "/BT" best time, "/-5" Sun at -5 degrees; none for another time). Empty for
// a number without a name.
std::string_view CriterionShortNameText(std::uint8_t criterion, std::uint8_t yallopTime) noexcept;
// Yallop's suffix alone ("" when the time has none).
std::string_view YallopTimeSuffix(std::uint8_t yallopTime) noexcept;
// Long name for graphics ("Yallop /-5 [A or B]" and so on). Empty when unnamed.
std::string_view CriterionLongNameText(std::uint8_t criterion, std::uint8_t yallopTime) noexcept;
// Menu line without its line end. Empty when unnamed.
std::string_view CriterionMenuLineText(std::uint8_t criterion) noexcept;

}  // namespace hilalix
