#include "crescent/sunset_verdict.hpp"

#include "crescent/criterion_names.hpp"
#include "crescent/criterion_table.hpp"
#include "state/program.hpp"

namespace hilalix {

SunsetVerdict DescribeSunsetVerdict(const Program& p, CriterionId criterion, Verdict verdict, long double ageDays) {
    SunsetVerdict v;
    const CriterionInfo* row = FindCriterion(criterion);
    const VerdictScale scale = row ? row->scale : VerdictScale::VisibleOrNot;
    v.yallop = scale == VerdictScale::YallopCategories;
    const bool odeh = scale == VerdictScale::OdehZones;
    const bool schaefer = scale == VerdictScale::SchaeferZones;
    if (odeh) v.scoreName = "V";
    if (schaefer) v.scoreName = "dm";  // the naked eye's margin at the best time
    const OwnFrameFigures& recent = p.crescent.ownFrame;
    v.q = odeh       ? recent.score
          : schaefer ? p.crescent.schaefer.eyeMargin
                     : static_cast<long double>(p.crescent.YallopQ);
    if (verdict != Verdict::NotVisible && ageDays > 0.0L && ageDays <= 7.0L) {
        v.text = SunsetVerdict::Text::OwnWords;
        v.showQ = v.yallop || odeh || schaefer;
        v.verdictText = VerdictText(static_cast<std::uint8_t>(CriterionNumber(criterion)), verdict);
    } else if (ageDays > 7.0L || ageDays < 0.0L) {
        v.text = SunsetVerdict::Text::MoonNotNew;
    } else {
        v.text = SunsetVerdict::Text::NotVisible;
        if (schaefer) v.showQ = p.crescent.schaefer.computed;
        if (v.yallop || odeh) {
            v.showQ = odeh ? recent.computed : v.q > -99.0L;
            const bool yallopTime = row && row->traits.usesYallopTime;
            if (yallopTime && p.settings.yallopTime == 1 && p.crescent.YallopLagHours < 0.0L)
                v.text = SunsetVerdict::Text::NotApplicable;
            // Yallop as published and Odeh are judged at the best time only.
            if (!yallopTime && !recent.computed && recent.moonSets) v.text = SunsetVerdict::Text::NotApplicable;
        }
    }
    return v;
}

std::string SunsetVerdictWords(const SunsetVerdict& v) {
    switch (v.text) {
        case SunsetVerdict::Text::MoonNotNew: return "Moon not new";
        case SunsetVerdict::Text::NotApplicable: return "Not applicable";
        case SunsetVerdict::Text::NotVisible: return "Not visible";
        case SunsetVerdict::Text::OwnWords: break;
    }
    return v.verdictText;
}

}  // namespace hilalix
