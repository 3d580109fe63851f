// Writing a criterion's name on the text screen and the graphics screen:
// CriterionShortName, CriterionLongName and CriterionMenuLine, declared with
// the texts in crescent/criterion_names.hpp.
#pragma once

#include "crescent/criterion_names.hpp"
