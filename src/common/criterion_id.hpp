// The names of the crescent-visibility criteria and of their verdicts, for
// every layer: the settings hold a criterion as its number, the scan file a
// verdict as its number. What each criterion is and does is in the criterion
// table (crescent/criterion_table.hpp).
#pragma once
#include <cstdint>

namespace hilalix {

enum class CriterionId : std::uint8_t {
    Babylonian = 0,
    IbnTariq = 1,
    Fotheringham = 2,
    Maunder = 3,
    IndianSchoch = 4,
    Bruin = 5,
    IlyasA = 6,
    IlyasB = 7,
    IlyasC = 8,
    Rgo67 = 9,
    Saao = 10,
    Shaukat = 11,
    Yallop = 12,
    Schaefer = 13,
    YallopPublished = 14,  // Yallop's q as he defined it: geocentric ARCV and ARCL
    Odeh = 15,
    Mabims = 16,
    Turkey2016 = 17,
    UmmAlQura = 18,
    // Not a criterion of its own: RGO 67 judged on the Moon's altitude alone,
    // as the summary page and the Hijri search use it.
    RgoAltitudeOnly = 90,
};

constexpr int CriterionNumber(CriterionId c) noexcept { return static_cast<int>(c); }
// The number as the settings hold it.
constexpr std::uint8_t CriterionSetting(CriterionId c) noexcept { return static_cast<std::uint8_t>(c); }
// Any number names a criterion id; the table says whether it is one.
constexpr CriterionId CriterionIdOf(int number) noexcept { return static_cast<CriterionId>(number); }

// A verdict on a scale of its criterion (crescent/criterion_table.hpp):
// not visible, or visible; SAAO adds improbable; Yallop's categories A to D
// and Odeh's zones A to C. The first two count as seen ("[A or B]").
enum class Verdict : std::uint8_t {
    NotVisible = 0,
    Visible = 1,
    Improbable = 2,
    A = 1,
    B = 2,
    C = 3,
    D = 4,
};

constexpr int VerdictNumber(Verdict v) noexcept { return static_cast<int>(v); }
constexpr Verdict VerdictOf(int number) noexcept { return static_cast<Verdict>(number); }

// True when the verdict counts as a sighting (visible, improbable, A or B).
constexpr bool VerdictSeen(Verdict v) noexcept { return v == Verdict::A || v == Verdict::B; }

}  // namespace hilalix
