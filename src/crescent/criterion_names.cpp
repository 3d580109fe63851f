#include "crescent/criterion_names.hpp"

#include <iterator>

namespace hilalix {

namespace {

constexpr std::string_view kShortNames[] = {
    "Babylonian", "Ibn Tariq", "Fotheringham", "Maunder", "Indian/Schoch", "Bruin", "Ilyas_A",
    "Ilyas_B",    "Ilyas_C",   "RGO 67",       "SAAO",    "Shaukat",       "Yallop", "Schaefer",
    "Yallop/pub", "Odeh",      "MABIMS",       "Turkey 2016", "Umm al-Qura",
};

constexpr std::string_view kMenuLines[] = {
    " 0 (Babylonian........Age>24h,Lag>48m)",
    " 1 (Ibn Tariq.........[Alt, Lag]",
    " 2 (Fotheringham......[Alt, Rel Azi])",
    " 3 (Maunder...........[Alt, Rel Azi])",
    " 4 (Indian/Schoch.....[Alt, Rel Azi])",
    " 5 (Bruin.............[Alt, Crescent width]",
    " 6 (Ilyas_A...........[Alt, Elong])",
    " 7 (Ilyas_B...........[Lag, Lat])",
    " 8 (Ilyas_C...........[Alt, Rel Azi])",
    " 9 (RGO 67............[Alt, (Rel Azi)])",
    " 10 (SAAO.............[Alt, Rel Azi])",
    " 11 (Shaukat..........[Alt, Crescent width])",
    " 12 (Yallop...........[Alt, Crescent width])",
    " 13 (Schaefer 1988....[Contrast model])",
    " 14 (Yallop published.[Rel Alt, Width])",
    " 15 (Odeh 2004........[Rel Alt, Width])",
    " 16 (MABIMS 2021......[Alt>=3, Elong>=6.4])",
    " 17 (Turkey 2016......[Alt>=5, Elong>=8])",
    " 18 (Umm al-Qura......[Makkah: conj, moonset])",
};

constexpr std::uint8_t kYallop = 12;
constexpr std::uint8_t kSchaefer = 13;
constexpr std::uint8_t kYallopPublished = 14;
constexpr std::uint8_t kOdeh = 15;
constexpr std::uint8_t kNamed = 19;
static_assert(std::size(kShortNames) == kNamed && std::size(kMenuLines) == kNamed);

}  // namespace

std::string_view CriterionShortNameText(std::uint8_t criterion, std::uint8_t yallopTime) noexcept {
    if (criterion == kYallop) {
        switch (yallopTime) {
            case 0: return "Yallop/SS";
            case 1: return "Yallop/BT";
            case 5: return "Yallop/-5";
            default: return "Yallop";
        }
    }
    return criterion < kNamed ? kShortNames[criterion] : std::string_view{};
}

std::string_view CriterionLongNameText(std::uint8_t criterion, std::uint8_t yallopTime) noexcept {
    if (criterion == kYallop) {
        switch (yallopTime) {
            case 0: return "Yallop /SS [A or B]";
            case 1: return "Yallop /BT [A or B]";
            case 5: return "Yallop /-5 [A or B]";
            default: return "Yallop";
        }
    }
    if (criterion == kYallopPublished) return "Yallop published [A or B]";
    if (criterion == kOdeh) return "Odeh 2004 [A or B]";
    if (criterion == kSchaefer) return "Schaefer 1988 [A or B]";
    return criterion < kNamed ? kShortNames[criterion] : std::string_view{};
}

std::string_view CriterionMenuLineText(std::uint8_t criterion) noexcept {
    return criterion < kNamed ? kMenuLines[criterion] : std::string_view{};
}

std::string_view VerdictText(std::uint8_t criterion, std::uint8_t verdict) noexcept {
    static constexpr std::string_view kYallopTexts[] = {"Not visible", "A: Easily visible",
                                                        "B: Visible if conditions perfect",
                                                        "C: May need optical aid to find moon",
                                                        "D: Visible with optical aid only"};
    static constexpr std::string_view kOdehTexts[] = {"Not visible", "A: Visible by naked eye",
                                                      "B: Optical aid, may be seen by eye",
                                                      "C: Visible by optical aid only"};
    static constexpr std::string_view kSchaeferTexts[] = {"Not visible", "A: Seen by naked eye",
                                                          "B: Optical aid helps", "C: Optical aid only"};
    constexpr std::uint8_t kUmmAlQura = 18;
    if (criterion == kYallop || criterion == kYallopPublished) return verdict <= 4 ? kYallopTexts[verdict] : "Not visible";
    if (criterion == kOdeh) return verdict <= 3 ? kOdehTexts[verdict] : "Not visible";
    if (criterion == kSchaefer) return verdict <= 3 ? kSchaeferTexts[verdict] : "Not visible";
    if (criterion == kUmmAlQura) return verdict == 1 ? "Month begins" : "Month does not begin";
    return verdict == 1 ? "Should be visible" : verdict == 2 ? "Improbable" : "Not visible";
}

std::string_view CriterionYallopNote(std::uint8_t criterion) noexcept {
    if (criterion == kYallop)
        return "this program's own Yallop variant (topocentric, at the instant of the settings), not his "
               "published method";
    if (criterion == kYallopPublished) return "Yallop's method as he published it (NAO Technical Note 69, 1997)";
    return {};
}

}  // namespace hilalix
