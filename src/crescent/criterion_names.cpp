#include "crescent/criterion_names.hpp"

namespace hilalix {
namespace {

struct VerdictNames {
    std::string_view text, shortText;
};

// Each scale's verdicts from "not visible" upwards.
// A criterion that only says visible or not shares SAAO's names.
constexpr VerdictNames kWithImprobable[] = {
    {"Not visible", "not visible"}, {"Should be visible", "visible"}, {"Improbable", "improbable"}};
constexpr VerdictNames kYallopCategories[] = {{"Not visible", "not visible"},
                                              {"A: Easily visible", "A: easily"},
                                              {"B: Visible if conditions perfect", "B: perfect sky"},
                                              {"C: May need optical aid to find moon", "C: aid to find"},
                                              {"D: Visible with optical aid only", "D: aid only"}};
constexpr VerdictNames kOdehZones[] = {{"Not visible", "not visible"},
                                       {"A: Visible by naked eye", "A: naked eye"},
                                       {"B: Optical aid, may be seen by eye", "B: aid or eye"},
                                       {"C: Visible by optical aid only", "C: aid only"}};
constexpr VerdictNames kSchaeferZones[] = {{"Not visible", "not visible"},
                                           {"A: Seen by naked eye", "A: naked eye"},
                                           {"B: Optical aid helps", "B: aid helps"},
                                           {"C: Optical aid only", "C: aid only"}};
constexpr VerdictNames kMonthBegins[] = {{"Month does not begin", "not begun"}, {"Month begins", "month begins"}};

std::span<const VerdictNames> NamesOf(VerdictScale s) noexcept {
    switch (s) {
        case VerdictScale::YallopCategories:
            return kYallopCategories;
        case VerdictScale::OdehZones:
            return kOdehZones;
        case VerdictScale::SchaeferZones:
            return kSchaeferZones;
        case VerdictScale::MonthBegins:
            return kMonthBegins;
        case VerdictScale::VisibleOrNot:
        case VerdictScale::WithImprobable:
            break;
    }
    return kWithImprobable;
}

// A verdict beyond the scale is named by its first entry.
VerdictNames NamesOf(VerdictScale s, Verdict v) noexcept {
    const auto names = NamesOf(s);
    const auto n = static_cast<std::size_t>(VerdictNumber(v));
    return n < names.size() ? names[n] : names[0];
}

}  // namespace

std::string_view CriterionShortNameText(std::uint8_t criterion, std::uint8_t yallopTime) noexcept {
    const CriterionInfo* c = FindCriterion(criterion);
    if (!c || criterion != CriterionNumber(c->id)) return {};
    if (c->traits.usesYallopTime) {
        switch (yallopTime) {
            case 0:
                return "Yallop/SS";
            case 1:
                return "Yallop/BT";
            case 5:
                return "Yallop/-5";
            default:
                break;
        }
    }
    return c->shortName;
}

std::string_view CriterionLongNameText(std::uint8_t criterion, std::uint8_t yallopTime) noexcept {
    const CriterionInfo* c = FindCriterion(criterion);
    if (!c || criterion != CriterionNumber(c->id)) return {};
    if (c->traits.usesYallopTime) {
        switch (yallopTime) {
            case 0:
                return "Yallop /SS [A or B]";
            case 1:
                return "Yallop /BT [A or B]";
            case 5:
                return "Yallop /-5 [A or B]";
            default:
                break;
        }
    }
    return c->longName;
}

std::string_view CriterionMenuLineText(std::uint8_t criterion) noexcept {
    const CriterionInfo* c = FindCriterion(criterion);
    return c && criterion == CriterionNumber(c->id) ? c->menuLine : std::string_view{};
}

std::string_view CriterionNoteText(std::uint8_t criterion) noexcept {
    const CriterionInfo* c = FindCriterion(criterion);
    return c && criterion == CriterionNumber(c->id) ? c->traits.note : std::string_view{};
}

VerdictScale VerdictScaleOf(std::uint8_t criterion) noexcept {
    const CriterionInfo* c = FindCriterion(criterion);
    return c ? c->scale : VerdictScale::VisibleOrNot;
}

bool VerdictLettered(VerdictScale s, Verdict v) noexcept {
    return ScaleHasCategories(s) && v != Verdict::NotVisible && VerdictNumber(v) < static_cast<int>(NamesOf(s).size());
}

std::string_view VerdictText(std::uint8_t criterion, Verdict v) noexcept {
    return NamesOf(VerdictScaleOf(criterion), v).text;
}

std::string VerdictShortText(CriterionId c, Verdict v) {
    return std::string(NamesOf(VerdictScaleOf(static_cast<std::uint8_t>(CriterionNumber(c))), v).shortText);
}

}  // namespace hilalix
