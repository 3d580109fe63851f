// Writing a criterion's name on a screen: the short name at the text cursor,
// the long name on the graphics screen and the line of the criterion menu.
#pragma once
#include <cstdint>

#include "crescent/criterion_names.hpp"

namespace hilalix {

struct Program;

// The short name at the text cursor, no line end (Yallop with the suffix of
// p.settings.yallopTime). Nothing for a number without a name.
void CriterionShortName(Program& p, std::uint8_t criterion);
// The long name as graphics text at the current graphics position.
void CriterionLongName(Program& p, std::uint8_t criterion);
// The criterion menu line followed by a line end.
void CriterionMenuLine(Program& p, std::uint8_t criterion);

}  // namespace hilalix
