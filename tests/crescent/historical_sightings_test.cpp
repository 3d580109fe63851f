// Yallop's test against documented first-crescent sightings and failures.
// The criterion is a prediction, not an oracle: the test asks that it agrees
// with most of the records and lists the evenings where it does not.
//
// Sources of the records:
//  [S93]  B. E. Schaefer, I. A. Ahmad, L. Doggett, "Records for young Moon
//         sightings", Quarterly Journal of the Royal Astronomical Society 34,
//         53 (1993).
//  [ICOP] Islamic Crescents' Observation Project, monthly observation reports,
//         astronomycenter.net/icop/: Muharram 1421 (muh21), Ramadan 1422 (ram22),
//         Sha'ban 1423 (sha23), Dhul-Qa'da 1424 (kea24), Dhul-Hijja 1424
//         (hej24), Muharram 1427 (muh27).
//  [IOL]  "Maankykers keep watch for start of Ramadaan", Cape Argus / IOL,
//         2001 November 16 (Crescent Observers Society, Cape Town).
//  [COS]  Crescent Observers Society sighting at Three Anchor Bay, Cape Town,
//         reported 2017 June 25 ("Moon sighting Cape Town").
//  [NYC]  Observer's report "June's 21 hour crescent", Central Park, New York,
//         2007 June 16 (7x50 binoculars first, then the naked eye).
#include <cstdio>
#include <string>

#include <gtest/gtest.h>

#include "support/criterion_numbers.hpp"

#include "crescent/criteria.hpp"
#include "crescent/evening.hpp"
#include "state/program.hpp"

namespace hilalix {
namespace {

enum class Observed { NakedEye, Seen, NotSeen };  // Seen: optical aid used, or the means not stated

struct Record {
    std::int16_t year, month, day;  // local date of the evening
    test::EveningPlace place;
    const char* where;
    Observed observed;
    const char* source;
};

const Record kRecords[] = {
    {1990, 2, 25, {35.6L, -83.5L, -5, 1500}, "Great Smoky Mountains, Tennessee (O'Meara, 15.5 h)", Observed::NakedEye, "S93"},
    {2000, 4, 5, {5.33L, 103.14L, 8, 10}, "KUSZA Observatory, Terengganu", Observed::Seen, "ICOP muh21"},
    {2001, 11, 15, {-33.92L, 18.42L, 2, 10}, "Cape Town", Observed::NotSeen, "IOL; ICOP ram22"},
    {2001, 11, 16, {4.89L, 114.94L, 8, 10}, "Brunei", Observed::Seen, "ICOP ram22"},
    {2002, 10, 6, {29.37L, 47.98L, 3, 10}, "Kuwait", Observed::NotSeen, "ICOP sha23"},
    {2002, 10, 6, {32.42L, -110.96L, -7, 842}, "Tucson, Arizona", Observed::Seen, "ICOP sha23"},
    {2003, 12, 23, {-33.92L, 18.42L, 2, 10}, "Cape Town", Observed::NotSeen, "ICOP kea24"},
    {2003, 12, 24, {2.2L, 102.25L, 8, 10}, "Al-Khawarizmi Observatory, Melaka", Observed::NakedEye, "ICOP kea24"},
    {2004, 1, 22, {30.28L, 57.08L, 3.5L, 1750}, "Kerman, Iran", Observed::Seen, "ICOP hej24"},
    {2006, 1, 29, {26.65L, 49.95L, 3, 10}, "Safwa, Saudi Arabia (clear western sky)", Observed::NotSeen, "ICOP muh27"},
    {2007, 6, 15, {40.78L, -73.97L, -5, 40}, "Central Park, New York", Observed::NakedEye, "NYC"},
    {2017, 6, 24, {-33.91L, 18.40L, 2, 10}, "Three Anchor Bay, Cape Town", Observed::NotSeen, "COS"},
};

// Yallop's categories: A easily visible, B visible in perfect conditions,
// C may need optical aid to find the crescent, D optical aid only.
bool Agrees(Observed o, Verdict verdict) {
    const int v = VerdictNumber(verdict);
    switch (o) {
        case Observed::NakedEye: return v >= 1 && v <= 3;
        case Observed::Seen: return v >= 1 && v <= 4;
        case Observed::NotSeen: return v == 0 || v == 4;
    }
    return false;
}

TEST(HistoricalSightings, YallopAgreesWithMostRecords) {
    int agreeing = 0;
    std::string disagreements;
    for (const auto& r : kRecords) {
        Program p;
        p.settings.criterion = CriterionNumber(CriterionId::Yallop);
        p.settings.yallopTime = 1;  // Yallop's best time
        p.settings.topocentric = 1;
        test::SetUpEvening(p, r.place, r.year, r.month, r.day);
        const Verdict v = JudgeCrescent(p, kSummaryPageCall);
        const bool ok = Agrees(r.observed, v);
        agreeing += ok;
        char line[200];
        std::snprintf(line, sizeof line, "%04d-%02d-%02d %-48s verdict %d q %+.3f %s\n", r.year, r.month, r.day,
                      r.where, VerdictNumber(v), static_cast<double>(static_cast<long double>(p.crescent.YallopQ)),
                      ok ? "agrees" : "DISAGREES");
        std::fputs(line, stdout);
        if (!ok) disagreements += line;
    }
    // Nine of the twelve agree (the other three are discussed at the end of this file).
    EXPECT_GE(agreeing, 9) << disagreements;
}

}  // namespace
}  // namespace hilalix

// The three records Yallop's test does not reproduce are all
// record-class sightings by expert observers well below the usual limit:
//  - 1990-02-25, O'Meara's naked-eye sighting of a 15.5-hour Moon from a
//    mountain site: q about -0.34, category F ("below the Danjon limit") in
//    Yallop's own scale, one of the youngest naked-eye crescents on record.
//  - 2002-10-06, Tucson, a Moon of about 14 hours (the earliest sighting of
//    that month worldwide, by an observer who searches with binoculars and
//    telescopes): q about -0.38.
//  - 2004-01-22, Kerman, a Moon of about 16.5 hours from a high, dry site
//    chosen for that purpose: q about -0.37.
// Yallop's limits were fitted to typical first sightings, so crescents that
// exceptional eyes, optics and skies pick out below them are expected misses.
