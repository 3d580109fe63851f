#include "crescent/sunset_verdict.hpp"

#include "crescent/criterion_names.hpp"
#include "state/program.hpp"

namespace hilalix {

SunsetVerdict DescribeSunsetVerdict(const Program& p, CriterionId criterion, Verdict verdict, long double ageDays) {
    SunsetVerdict v;
    v.yallop = criterion == kYallop || criterion == kYallopPublished;
    const bool odeh = criterion == kOdeh;
    const bool schaefer = criterion == kSchaefer;
    if (odeh) v.scoreName = "V";
    if (schaefer) v.scoreName = "dm";  // the naked eye's margin at the best time
    const RecentCriterionFigures& recent = p.crescent.recentFigures;
    v.q = odeh       ? recent.score
          : schaefer ? p.crescent.schaefer.eyeMargin
                     : static_cast<long double>(p.crescent.YallopQ);
    if (verdict > 0 && ageDays > 0.0L && ageDays <= 7.0L) {
        v.text = SunsetVerdict::Text::OwnWords;
        v.showQ = v.yallop || odeh || schaefer;
        v.verdictText = VerdictText(criterion, verdict);
    } else if (ageDays > 7.0L || ageDays < 0.0L) {
        v.text = SunsetVerdict::Text::MoonNotNew;
    } else {
        v.text = SunsetVerdict::Text::NotVisible;
        if (schaefer) v.showQ = p.crescent.schaefer.computed;
        if (v.yallop || odeh) {
            v.showQ = odeh ? recent.computed : v.q > -99.0L;
            if (criterion == kYallop && p.settings.yallopTime == 1 && p.crescent.YallopLagHours < 0.0L)
                v.text = SunsetVerdict::Text::NotApplicable;
            // Yallop as published and Odeh are judged at the best time only.
            if (criterion != kYallop && !recent.computed && recent.moonSets) v.text = SunsetVerdict::Text::NotApplicable;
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
