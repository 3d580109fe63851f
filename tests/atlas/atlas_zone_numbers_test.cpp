// The shipped atlas against the time-zone database, place by place: each
// zone number is the standard offset of the place's own zone under the
// current rules (the smaller of its January and July offsets this year), and
// the clocks the program puts in force for those dates agree with it.
#include <gtest/gtest.h>

#include <cctz/time_zone.h>

#include <chrono>
#include <cmath>
#include <ctime>

#include "atlas/atlas.hpp"
#include "atlas/zone_names_file.hpp"
#include "common/files.hpp"
#include "state/program.hpp"
#include "support/test_program.hpp"
#include "support/time_zone_database.hpp"
#include "time/local_time.hpp"
#include "time/place_zone.hpp"

namespace hilalix {
namespace {

Atlas ShippedAtlas() {
    Atlas atlas;
    const auto towns = ReadWholeFile((test::SourceDataDirectory() / "TOWNS.DAT").string());
    const auto zones = ReadWholeFile((test::SourceDataDirectory() / "TOWNZONE.TXT").string());
    EXPECT_TRUE(towns && zones);
    if (!towns || !zones) return atlas;
    EXPECT_FALSE(ParseAtlasFile(atlas, *towns).damaged);
    EXPECT_FALSE(ApplyZoneNamesFile(atlas, *zones).damaged);
    return atlas;
}

int ThisYear() {
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    return utc.tm_year + 1900;
}

// Straight from the database, without the program's own reading of it.
double OffsetHours(const cctz::time_zone& zone, int year, int month) {
    const auto instant = cctz::convert(cctz::civil_second(year, month, 15, 12, 0, 0), cctz::utc_time_zone());
    return zone.lookup(instant).offset / 3600.0;
}

TEST(ShippedAtlas, EveryZoneNumberIsTheStandardOffsetOfItsZoneNow) {
    HX_SKIP_WITHOUT_TZDATA();
    const Atlas atlas = ShippedAtlas();
    ASSERT_GT(atlas.placeCount, 600);
    const int year = ThisYear();
    int named = 0;
    for (int i = 1; i <= atlas.placeCount; ++i) {
        const AtlasRecord& r = atlas.AtlasTable[i];
        SCOPED_TRACE(r.name + " " + r.zoneName);
        ASSERT_FALSE(r.zoneName.empty());
        cctz::time_zone zone;
        ASSERT_TRUE(cctz::load_time_zone(r.zoneName, &zone));
        ++named;
        const double january = OffsetHours(zone, year, 1), july = OffsetHours(zone, year, 7);
        const double standard = std::fmin(january, july);
        EXPECT_EQ(r.zone / 15.0, standard);
        EXPECT_EQ(r.summerTime == 1, january != july);

        // The clocks in force on those days: the standard zone, and the summer hour on top.
        for (const int month : {1, 7}) {
            test::HeadlessProgram h;
            Place& place = h.p.CurrentPlace;
            place.name = r.name;
            LoadPlaceFields(r, place);
            h.p.settings.timeMode = 0;
            h.p.time.CurrentDateTime = DateTime{static_cast<std::int16_t>(year), static_cast<std::int16_t>(month), 15, 12, 0, 0};
            ConvertEnteredTime(h.p);
            const double offset = month == 1 ? january : july;
            EXPECT_EQ(static_cast<double>(h.p.CurrentPlace.zone / 15.0L), standard) << "month " << month;
            EXPECT_EQ(h.p.time.SummerTimeInForce, offset > standard ? 1 : 0) << "month " << month;
            EXPECT_EQ(static_cast<double>(PlaceOwnZone(h.p) / 15.0L), r.zone / 15.0) << "month " << month;
        }
    }
    EXPECT_EQ(named, atlas.placeCount);
}

}  // namespace
}  // namespace hilalix
