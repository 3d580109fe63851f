// The four summary pages as a user reads them, against texts recorded from
// an earlier build (tests/summary/golden/): places north and south, with and
// without summer time, polar day and night, evenings around new moons, and
// the criteria of every kind. Faster code must not change a single character.
//
// The pages are kept as their text (one file per place, every row with its
// trailing blanks cut), so a failure shows the rows that differ. To record
// them again on purpose, after a change meant to alter what the pages show,
// run this test with HILALIX_RECORD_GOLDEN=1 in the environment and review
// the difference of the recorded files before committing it.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "crescent/criteria.hpp"
#include "summary_support.hpp"  // first: its page type names a member Verdict
#include "support/criterion_numbers.hpp"
#include "support/golden_file.hpp"

namespace hilalix::test {
namespace {

using enum CriterionId;

const std::filesystem::path kGoldenDirectory = std::filesystem::path(__FILE__).parent_path() / "golden";

std::string FileNameOf(const TestPlace& place) {
    std::string name = "summary_pages_";
    for (const char* c = place.name; *c; ++c) name += *c == ' ' ? '_' : static_cast<char>(std::tolower(*c));
    return name + ".txt";
}

TEST(RecordedSummaryPages, EveningsAroundNewMoons) {
    const TestPlace places[] = {kMakkah, kGreenwich, kLondon, kTromso,
                                {"CAPE TOWN", -33.9249L, 18.4241L, 2.0L, 25, false}};
    struct Instant {
        int year, month, day, hour, minute;
    };
    const Instant instants[] = {{2024, 3, 11, 19, 0}, {2023, 6, 19, 21, 30}, {2022, 12, 24, 16, 0},
                                {2003, 12, 24, 18, 0}, {1650, 5, 2, 20, 0}};
    struct Criterion {
        CriterionId criterion;
        int yallopTime;
    };
    const Criterion criteria[] = {{Yallop, 5},          {Yallop, 1}, {Yallop, 0}, {Babylonian, 5}, {IbnTariq, 5},
                                  {Maunder, 5},         {IlyasB, 5}, {Rgo67, 5},  {Saao, 5},       {Shaukat, 5},
                                  {YallopPublished, 5}, {Odeh, 5},   {Mabims, 5}, {Turkey2016, 5}, {UmmAlQura, 5}};
    for (const TestPlace& place : places) {
        std::string text;
        for (const Instant& t : instants) {
            bool firstCriterion = true;
            for (const Criterion& c : criteria) {
                for (int page = firstCriterion ? 1 : 2; page <= 4; ++page) {
                    HeadlessProgram h;
                    ScratchDirectory dir;
                    h.p.settings.criterion = CriterionSetting(c.criterion);
                    h.p.settings.yallopTime = static_cast<std::uint8_t>(c.yallopTime);
                    h.p.summary.page = static_cast<std::uint8_t>(page);
                    const SummaryPage summary = OpenSummaryAt(h.p, place, t.year, t.month, t.day, t.hour, t.minute, 0);
                    DrawSummary(h.p, summary);
                    char line[160];
                    std::snprintf(line, sizeof line, "%s %04d-%02d-%02d %02d:%02d criterion %d/%d page %d", place.name,
                                  t.year, t.month, t.day, t.hour, t.minute, CriterionNumber(c.criterion), c.yallopTime,
                                  page);
                    text += ScreenRecord(line, h.screen);
                }
                firstCriterion = false;
            }
        }
        EXPECT_TRUE(MatchesGoldenFile(text, kGoldenDirectory / FileNameOf(place)));
    }
}

}  // namespace
}  // namespace hilalix::test
