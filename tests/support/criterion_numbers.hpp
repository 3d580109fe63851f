// The tests' tables give criteria and verdicts by their numbers, as the
// settings, the scan file and the batch output hold them: these let a test
// compare an id or a verdict with a number and print it as one.
#pragma once
#include <ostream>

#include "common/criterion_id.hpp"

namespace hilalix {

constexpr bool operator==(Verdict v, int number) noexcept { return VerdictNumber(v) == number; }
constexpr bool operator==(CriterionId c, int number) noexcept { return CriterionNumber(c) == number; }

inline std::ostream& operator<<(std::ostream& out, Verdict v) { return out << "verdict " << VerdictNumber(v); }
inline std::ostream& operator<<(std::ostream& out, CriterionId c) { return out << "criterion " << CriterionNumber(c); }

}  // namespace hilalix
